#pragma once

#include "platform/assets/resources.h"
#include "platform/math/math.h"

inline namespace Engine {

class Mesh;

/// The form of a collider in world units, around its centre.
struct ShapeForm {
  enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

  Kind kind = Kind::Box;
  /// Half extents; for a mesh its scale, with signs.
  Vec3 measures;
  Shared<Mesh> mesh;
};

}  // namespace Engine
