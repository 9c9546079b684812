#pragma once

#include "platform/math/color.h"
#include "platform/math/math.h"

inline namespace Engine {

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Vec2 uv1;
  Color color;
  Pixel texel{255, 255, 255, 255};  // what a shader's `Texel()` gives where no texture is read
};

}  // namespace Engine
