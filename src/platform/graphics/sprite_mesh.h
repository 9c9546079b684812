#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

inline namespace Engine {

class Picture;

/// Triangles that cover the pixels of a sprite that show. Areas of one colour or of an even gradient are kept apart,
/// because they can be drawn without reading a texture, which is several times quicker.
struct SpriteMesh {
  struct Corner {
    Vec2 place;   // in pixels from the sprite's bottom left
    Pixel color;  // of the picture there
  };
  struct Part {
    std::vector<Corner> corners;
    std::vector<std::uint16_t> triangles;
    float area = 0;  // in square pixels
  };

  /// The picture is the sprite's own rectangle of its atlas.
  static SpriteMesh Trace(const Picture& picture);

  bool IsEmpty() const { return detailed.triangles.empty() && plain.triangles.empty(); }

  Part detailed, plain;
};

}  // namespace Engine
