/*
 * Tests boxes, planes and view volumes against each other and against rays. `Plane::Through` picks
 * the offset that makes `DistanceTo` 0 at the given point, and `Raycast` divides by how fast that
 * distance changes along the ray. `Frustum` draws six planes from a matrix once and then tests
 * boxes against them.
 */
#include "platform/math/geometry.h"

inline namespace Engine {

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(const Vec3& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 size;
  // A box of 2 by 4 by 6 turned a quarter about z comes out as 4 by 2 by 6.
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * Size()[axis];
  return Around(matrix * Vec4(Center(), 1), size);
}

Plane Plane::Through(const Vec3& point, const Vec3& normal) {
  const Vec3 unit = Normalized(normal);
  return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = glm::dot(ray.direction, normal);
  if (std::abs(approach) < 1e-6f) return std::nullopt;
  const float distance = -DistanceTo(ray.origin) / approach;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    sides[2 * axis] = rows[3] + rows[axis];
    sides[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  return std::ranges::all_of(sides, [&](const Vec4& side) {
    // The second term is the box's reach towards the side, so a negative sum puts the whole box
    // outside. The sides are not of unit length, but that scales both terms alike and keeps the
    // sign.
    return glm::dot(side, Vec4(box.Center(), 1)) + glm::dot(glm::abs(Vec3(side)), box.Extents()) >= 0;
  });
}

}  // namespace Engine
