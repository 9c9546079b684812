#pragma once

#include "platform/graphics/picture.h"

namespace AssetCompiler {

/// The fill regions of a page, from its `PageDrawing::Shapes` and its line art. The background is white, and each piece
/// of a shape that the ink leaves connected has a flat colour of its own. Regions meet under the lines, so that a fill
/// leaves no fringe. Throws when there is no region, or more than the colours can tell apart.
Picture FillRegions(const Picture& shapes, const Picture& lineArt);

}  // namespace AssetCompiler
