#pragma once

#include <memory>
#include <optional>

#include "platform/math/geometry.h"
#include "platform/physics/shape_form.h"

class btCollisionShape;

inline namespace Engine {

/// A shape at a place in the world, which can be asked about without any simulation.
class ColliderProxy {
 public:
  struct Hit {
    float distance = 0;
    Vec3 normal;
  };

  void Update(const ShapeForm& newForm, const Vec3& newPosition, const Quat& newRotation);

  /// A new one whenever the form changes. Null for a mesh without triangles, and for anything scaled to nothing.
  const std::shared_ptr<btCollisionShape>& Shape() const { return shape; }
  const Vec3& Position() const { return position; }
  const Quat& Rotation() const { return rotation; }
  const Bounds& WorldBounds() const { return bounds; }

  std::optional<Hit> Raycast(const Ray& ray, float distance) const;
  /// Whether their boxes meet, which is quick to tell. `Overlaps` tells whether they themselves do.
  bool MayOverlap(const ColliderProxy& other) const;
  bool Overlaps(const ColliderProxy& other) const;

 private:
  std::optional<Hit> RaycastLocal(const Ray& ray, float distance) const;

  std::optional<ShapeForm> form;
  std::shared_ptr<btCollisionShape> shape;
  Vec3 position;
  Quat rotation;
  Bounds bounds;
};

}  // namespace Engine
