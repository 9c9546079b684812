#pragma once

#include "journey/target.h"

namespace Journey {

/// Whether the screen shows each sticker of the target in view with its own painting on its face: where the painting
/// is coloured, well inside the figure and away from its borders, the screen must mostly show that colour. A sticker
/// of which too little is in sight to tell is passed over, but at least one must be judged.
Status CheckPaintedFaces(const Target& target);

}  // namespace Journey
