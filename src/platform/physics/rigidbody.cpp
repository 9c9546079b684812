/*
 * Gathers forces and torques on a dynamic body and ignores them on any other. Instant linear
 * pushes change the velocity at once, while the rest add up in `pushes`. Switching the body off
 * clears both velocities and whatever was gathered.
 */
#include "platform/physics/rigidbody.h"

#include "platform/base/time.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

bool ActsAtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }
float Duration(ForceMode mode) { return ActsAtOnce(mode) ? 1 : Time::kFixedDelta; }

}  // namespace

void Rigidbody::Describe(Schema<Rigidbody>& schema) {
  schema.Field("velocity", &Rigidbody::velocity);
  schema.Field("angularVelocity", &Rigidbody::angularVelocity);
  schema.Field("mass", &Rigidbody::mass);
  schema.Field("drag", &Rigidbody::drag);
  schema.Field("angularDrag", &Rigidbody::angularDrag);
  schema.Field("useGravity", &Rigidbody::useGravity);
  schema.Field("isKinematic", &Rigidbody::isKinematic);
  schema.Field("continuous", &Rigidbody::continuous);
  schema.Field("freezePosition", &Rigidbody::freezePosition);
  schema.Field("freezeRotation", &Rigidbody::freezeRotation);
}

Vec3 Rigidbody::AsImpulse(const Vec3& force, ForceMode mode) const {
  // A VelocityChange of 3 on a mass of 2 gives an impulse of 6, which AddForce divides by the mass
  // again to get 3.
  return force * Duration(mode) * (IgnoresMass(mode) ? mass : 1);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!IsDynamic()) return;
  if (ActsAtOnce(mode)) {
    velocity += AsImpulse(force, mode) / mass;
  } else {
    pushes.linear += AsImpulse(force, mode);
  }
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode) {
  if (!IsDynamic()) return;
  AddForce(force, mode);
  pushes.offCenter += AsImpulse(force, mode);
  // The lever arm starts at the origin, not the centre of mass. As offCenter sums the same
  // impulses, the turn about a centre c is this sum minus c × offCenter.
  pushes.angular += glm::cross(point, AsImpulse(force, mode));
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  // Modes that ignore mass add to a separate sum, as theirs is a change of angular velocity and
  // not an angular impulse.
  if (IsDynamic()) (IgnoresMass(mode) ? pushes.spin : pushes.angular) += torque * Duration(mode);
}

void Rigidbody::Halt() {
  velocity = angularVelocity = {};
  pushes = {};
}

void Rigidbody::OnDisabled() {
  PhysicsComponent::OnDisabled();
  Halt();
}

}  // namespace Engine
