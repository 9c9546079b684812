#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/math/math.h"

class btCollisionShape;
class btDynamicsWorld;
class btRigidBody;

inline namespace Engine {

class Collider;
class ColliderProxy;
class Rigidbody;

/// One rigid thing in the simulation: a dynamic body with its colliders, or a single collider that physics does not
/// move. Components hold the truth: a solid reads them before each step, and writes to them after it.
class Solid {
 public:
  explicit Solid(btDynamicsWorld& world);
  ~Solid();

  /// The proxy is the collider's, brought up to date for this step. One on a body that is not dynamic is given the
  /// velocity that takes it to its new place.
  void ReadObstacle(Collider& collider, const ColliderProxy& proxy, bool onBody);
  void ReadBody(Rigidbody& body, std::span<Collider* const> colliders);
  void WriteBody(Rigidbody& body) const;

  /// Into how many parts the coming step must be cut, for it not to pass through anything.
  int StepsToStayContinuous() const;
  btRigidBody& Native() const { return *native; }

 private:
  struct Part {
    std::shared_ptr<btCollisionShape> shape;
    Vec3 position;  // from the object, along its axes, in world units
    Quat rotation;
  };

  bool IsMadeOf(const std::vector<Part>& wanted) const;
  void Assemble(std::vector<Part> wanted);
  void SetShape(std::shared_ptr<btCollisionShape> value, bool dynamic);
  void TakePushes(Rigidbody& body);

  btDynamicsWorld& world;
  std::vector<Part> parts;
  std::shared_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> native;
  Vec3 centerOfMass;  // measured like a part's position
  Vec3 size;
};

}  // namespace Engine
