#pragma once

#include "build/plan.h"

namespace AssetCompiler {

/// Plans the sprites, atlases, textures and template of one SVG. `place` is its resource path without an extension.
void PlanCutouts(Plan& plan, const Path& svgFile, const Place& place);

}  // namespace AssetCompiler
