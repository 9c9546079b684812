#pragma once

#include "platform/math/math.h"
#include "platform/physics/physics_component.h"

inline namespace Engine {

enum class ForceMode {
  Force,           // acts for the next fixed step
  Acceleration,    // the same, whatever the mass
  Impulse,         // changes the velocity at once
  VelocityChange,  // the same, whatever the mass
};

/// Lets physics move its object, with the colliders on and below it. Setting the transform puts the body there.
/// When it is switched off it leaves the world, and forgets its velocities, forces and contacts.
class Rigidbody final : public PhysicsComponent<Rigidbody> {
 public:
  static void Describe(Schema<Rigidbody>& schema);

  /// Switched on, and not kinematic.
  bool IsDynamic() const { return IsActiveAndEnabled() && !isKinematic; }

  // These do nothing unless it is dynamic. All vectors are in the world.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode = ForceMode::Force);
  /// The torque is in radians, by the left-hand rule.
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  /// Stops it dead, and drops the forces that have not acted yet.
  void Halt();

  Vec3 velocity;
  Vec3 angularVelocity;  // radians a second
  float mass = 1;        // above 0
  /// The share of its speed and of its spin that it loses in a second, roughly.
  float drag = 0, angularDrag = 0.05f;
  bool useGravity = true;
  /// A kinematic body follows its transform and pushes others. It has no velocities of its own.
  bool isKinematic = false;
  /// Keeps a fast body from passing through thin things.
  bool continuous = false;
  /// 1 for each world axis that it cannot move along, or turn about.
  Vec3 freezePosition, freezeRotation;

 private:
  friend class Solid;

  /// What the next step adds, as impulses.
  struct Pushes {
    Vec3 linear;
    Vec3 offCenter;  // the sum of those that were given at a point
    Vec3 angular;    // about the world's origin
    Vec3 spin;       // of the angular velocity itself
  };

  void OnDisabled() override;

  Vec3 AsImpulse(const Vec3& force, ForceMode mode) const;

  Pushes pushes;
};

}  // namespace Engine
