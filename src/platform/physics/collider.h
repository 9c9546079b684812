#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/physics/physics_component.h"
#include "platform/scene/layers.h"

inline namespace Engine {

class ColliderProxy;
class Mesh;
class Rigidbody;
struct ShapeForm;

/// A volume that rays hit and bodies meet. It belongs to the nearest `Rigidbody` on or above its object; without one it
/// is an obstacle that moves only by its transform. `SetEnabled` switches it.
class Collider : public PhysicsComponent<Collider> {
 public:
  static void Describe(Schema<Collider>& schema);
  ~Collider() override;

  /// Also while it is switched off.
  Bounds WorldBounds() const;
  Ref<Rigidbody> AttachedBody() const;
  /// Whether the two may collide or trigger each other.
  bool Meets(const Collider& other) const;
  void Ignore(Collider& other, bool ignore);

  /// For the physics world: its shape and place, brought up to date.
  ColliderProxy& Proxy() const;

  /// A trigger stops nothing, and reports what enters and leaves it.
  bool isTrigger = false;
  /// The layers whose colliders it meets. Queries pay no heed to it.
  LayerMask collidesWith = LayerMask::All();
  /// Two surfaces meet with the greater bounce and the mean friction.
  float bounce = 0, friction = 0.6f;

 protected:
  Collider();

  /// Its form at a scale, which may be negative.
  virtual ShapeForm Shape(const Vec3& scale) const = 0;
  virtual Vec3 Center() const { return {}; }

 private:
  std::unique_ptr<ColliderProxy> proxy;
  std::vector<Ref<Collider>> ignored;
};

/// A simple shape. The measures that it is not given come, when they are first needed, from its object's cut-out or
/// mesh; without one, from those of the descendants; without any, from a unit cube.
class FittedCollider : public Collider {
 public:
  static void Describe(Schema<FittedCollider>& schema);

  /// In the object's own space. Left out, it is the middle of the art, or the origin when the size is given.
  Vec3 Center() const override;
  void SetCenter(const Vec3& value) { center = value; }

 protected:
  const Bounds& ArtBounds() const;
  virtual bool HasOwnSize() const = 0;

 private:
  std::optional<Vec3> center;
  mutable std::optional<Bounds> artBounds;
};

class BoxCollider final : public FittedCollider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  Vec3 Size() const { return size ? *size : ArtBounds().Size(); }
  void SetSize(const Vec3& value) { size = value; }

 private:
  ShapeForm Shape(const Vec3& scale) const override;
  bool HasOwnSize() const override { return size.has_value(); }

  std::optional<Vec3> size;
};

/// It stays round, and follows the largest of the three scales.
class SphereCollider final : public FittedCollider {
 public:
  static void Describe(Schema<SphereCollider>& schema);

  float Radius() const;
  void SetRadius(float value) { radius = value; }

 private:
  ShapeForm Shape(const Vec3& scale) const override;
  bool HasOwnSize() const override { return radius.has_value(); }

  std::optional<float> radius;
};

/// It stands along its object's y axis.
class CapsuleCollider final : public FittedCollider {
 public:
  static void Describe(Schema<CapsuleCollider>& schema);

  /// The height runs from tip to tip.
  std::optional<float> radius, height;

 private:
  ShapeForm Shape(const Vec3& scale) const override;
  bool HasOwnSize() const override { return radius && height; }
};

/// The triangles of a mesh. Two concave meshes never meet each other.
class MeshCollider final : public Collider {
 public:
  static void Describe(Schema<MeshCollider>& schema);

  /// Left out, the one that its object draws. Later changes to a mesh's data are not followed.
  Shared<Mesh> mesh;
  /// Uses the hull around the mesh, as it always does on a body that is not kinematic.
  bool convex = false;

 private:
  ShapeForm Shape(const Vec3& scale) const override;
};

}  // namespace Engine
