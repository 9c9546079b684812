#pragma once

#include "build/plan.h"

namespace AssetCompiler {

/// Plans the pictures, mesh and voice lines of every page. Sources with a `catalogue.json` at their top also get the
/// manifests, the order and unlock lists, and the default unlocks.
void PlanPages(Plan& plan);

}  // namespace AssetCompiler
