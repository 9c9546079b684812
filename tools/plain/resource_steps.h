#pragma once

#include "build/plan.h"

namespace AssetCompiler {

/// Plans every file under `resources/` and `packages/<package>/`. A file "NAME.link" holds the path of another file,
/// absolute or from the top of the sources, and counts as that file standing here under NAME.
void PlanResources(Plan& plan);

}  // namespace AssetCompiler
