#pragma once

#include <array>
#include <optional>

#include "platform/math/math.h"

inline namespace Engine {

/// A rectangle by its bottom-left corner and its size.
struct Rect {
  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.0f; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 point) const { return point.x >= x && point.y >= y && point.x < Max().x && point.y < Max().y; }
  /// Empty when the two do not meet.
  Rect Intersection(const Rect& o) const { return Between(glm::max(Min(), o.Min()), glm::min(Max(), o.Max())); }
  Rect Union(const Rect& o) const { return Between(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  bool operator==(const Rect&) const = default;

  float x = 0, y = 0, width = 0, height = 0;
};

/// A box along the axes.
struct Bounds {
  static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec3 Center() const { return (min + max) / 2.0f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() / 2.0f; }
  Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
  bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
  bool Intersects(const Bounds& other) const;
  void Include(const Vec3& point);
  /// The smallest box that holds this one once it is transformed.
  Bounds Transformed(const Mat4& matrix) const;

  Vec3 min, max;
};

struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction{0, 0, 1};  // of unit length
};

struct Plane {
  static Plane Through(const Vec3& point, const Vec3& normal);

  /// Positive on the side that the normal points to.
  float DistanceTo(const Vec3& point) const { return glm::dot(normal, point) + offset; }
  Vec3 ClosestPoint(const Vec3& point) const { return point - normal * DistanceTo(point); }
  /// How far along the ray it is met; nothing when it lies behind or parallel.
  std::optional<float> Raycast(const Ray& ray) const;

  Vec3 normal{0, 1, 0};
  float offset = 0;
};

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// May be true for a box that lies just outside a corner; never false for one that is seen.
  bool Intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> sides;
};

}  // namespace Engine
