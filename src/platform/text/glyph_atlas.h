#pragma once

#include <memory>

#include "platform/math/geometry.h"

inline namespace Engine {

class Texture;
class Typeface;

/// Keeps glyphs in a texture, each drawn for the size at which it is shown.
namespace GlyphAtlas {

struct Entry {
  std::shared_ptr<Texture> texture;
  Rect area;  // in pixels from the pen's place on the baseline
  Rect uvs;
};

/// The size of an em, and how far the strokes grow on every side, are in pixels. The entry holds until the next call.
const Entry& Find(const Typeface& face, unsigned glyph, int size, float spread);

}  // namespace GlyphAtlas
}  // namespace Engine
