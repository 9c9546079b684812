#pragma once

#include <memory>
#include <optional>

#include "platform/math/math.h"
#include "platform/physics/physics_component.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

inline namespace Engine {

class Rigidbody;

/// Ties its object's `Rigidbody` to another body, or without one to its place in its parent. How the two stand at the
/// first step is the joint's rest. Joined bodies pass through each other.
class Joint : public PhysicsComponent<Joint> {
 public:
  static void Describe(Schema<Joint>& schema);

  /// For the simulation: what holds the two during the coming step. `connected` is null when physics does not move it.
  std::unique_ptr<btTypedConstraint> Constrain(btRigidBody& own, btRigidBody* connected);

  Ref<Rigidbody> connectedBody;
  /// In the object's own space.
  Vec3 anchor;

 protected:
  /// A body, and the joint as seen from its centre of mass.
  struct End {
    btRigidBody& body;
    const btTransform& frame;
  };

  /// The x axis of the frames, in the object's own space.
  virtual Vec3 Axis() const { return kRight; }
  virtual std::unique_ptr<btTypedConstraint> Join(const End& own, const End& other) const = 0;

 private:
  /// In the space of what it is tied to.
  struct Rest {
    Vec3 position;
    Quat rotation;
  };

  std::optional<Rest> rest;
};

/// Turns about one axis, like a door or a sign.
class HingeJoint final : public Joint {
 public:
  static void Describe(Schema<HingeJoint>& schema);

  Vec3 axis = kForward;
  /// The least and the greatest angle from its rest.
  std::optional<Vec2> limits;
  /// The torque that turns it back to its rest for each radian, and that slows it for each radian a second.
  float spring = 0, damper = 0;

 private:
  Vec3 Axis() const override { return axis; }
  std::unique_ptr<btTypedConstraint> Join(const End& own, const End& other) const override;
};

/// Turns every way about its anchor, like a fruit on its stalk.
class BallJoint final : public Joint {
 public:
  static void Describe(Schema<BallJoint>& schema);

  /// How far its y axis may swing from its rest, and how far it may twist about it.
  std::optional<float> swingLimit, twistLimit;

 private:
  Vec3 Axis() const override { return kUp; }
  std::unique_ptr<btTypedConstraint> Join(const End& own, const End& other) const override;
};

/// Pulls its anchor back to its rest.
class SpringJoint final : public Joint {
 public:
  static void Describe(Schema<SpringJoint>& schema);

  /// The force for each unit of distance, and against each unit of speed.
  float spring = 10, damper = 0.2f;

 private:
  std::unique_ptr<btTypedConstraint> Join(const End& own, const End& other) const override;
};

}  // namespace Engine
