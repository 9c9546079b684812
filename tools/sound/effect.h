#pragma once

#include "sound/notation.h"
#include "sound/sound.h"

namespace AssetCompiler {

/// Makes the levelled mono sound of a recipe, in which each line is a layer. docs/sound.md describes the notation.
Sound RenderEffect(const Entry& recipe);

}  // namespace AssetCompiler
