/*
 * Builds the Bullet constraint for each kind of joint. Constrain finds the joint's present pose
 * and its rest pose, expresses them in the frames of the two bodies, and hands both to the
 * concrete type's Join. The rest is recorded on the first call and reused afterwards. The
 * constraint refers to both bodies, which must outlive it.
 */
#include "platform/physics/joint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

using SixAxes = btGeneric6DofSpring2Constraint;

/// Its axes 0 to 2 move, and 3 to 5 turn.
constexpr int kTurnAboutX = 3;
// In degrees, and far beyond any real swing or twist, so a missing limit never binds.
constexpr float kNoLimit = 1e4f;

/// A lower limit above the upper one means none.
void Free(SixAxes& joint, int axis) { joint.setLimit(axis, 1, -1); }

void AddSpring(SixAxes& joint, int axis, float stiffness, float damping) {
  // A damper alone also needs the spring switched on, or Bullet would ignore it.
  joint.enableSpring(axis, stiffness > 0 || damping > 0);
  joint.setStiffness(axis, stiffness);
  joint.setDamping(axis, damping);
}

}  // namespace

void Joint::Describe(Schema<Joint>& schema) {
  schema.Field("connectedBody", &Joint::connectedBody);
  schema.Field("anchor", &Joint::anchor);
}

std::unique_ptr<btTypedConstraint> Joint::Constrain(btRigidBody& own, btRigidBody* connected) {
  const Ref<SceneObject> holder = connectedBody ? connectedBody->Object() : Owner().Parent();
  const Transform* space = holder ? holder->GetTransform().Get() : nullptr;
  const Vec3 position = GetTransform()->TransformPoint(anchor);
  // Turns the frame's x axis onto the joint's axis, as the hinge frees x and the ball joint twists
  // about it.
  const Quat rotation = GetTransform()->Rotation() * FromToRotation(kRight, Axis());
  // Stored relative to the holder so that it follows along: with an unturned, unscaled holder at x
  // = 5 and an anchor at 6, the rest is 1, and moving the holder to 7 puts the target at 8.
  if (!rest) {
    rest = space ? Rest{space->InverseTransformPoint(position), glm::conjugate(space->Rotation()) * rotation}
                 : Rest{position, rotation};
  }
  const btTransform target = space ? ToBullet(space->TransformPoint(rest->position), space->Rotation() * rest->rotation)
                                   : ToBullet(rest->position, rest->rotation);

  // The fixed body stands in for a holder that physics does not move. The target still follows
  // that holder's transform.
  btRigidBody& other = connected ? *connected : btTypedConstraint::getFixedBody();
  return Join({own, own.getWorldTransform().inverseTimes(ToBullet(position, rotation))},
              {other, other.getWorldTransform().inverseTimes(target)});
}

void HingeJoint::Describe(Schema<HingeJoint>& schema) {
  schema.Field("axis", &HingeJoint::axis);
  schema.Field("limits", &HingeJoint::limits);
  schema.Field("spring", &HingeJoint::spring);
  schema.Field("damper", &HingeJoint::damper);
}

std::unique_ptr<btTypedConstraint> HingeJoint::Join(const End& own, const End& other) const {
  auto joint = std::make_unique<SixAxes>(own.body, other.body, own.frame, other.frame);
  // Equal limits lock an axis, so all six are locked before the turn about x is released or
  // limited.
  for (int index = 0; index < 6; ++index) joint->setLimit(index, 0, 0);
  Free(*joint, kTurnAboutX);
  if (limits) joint->setLimit(kTurnAboutX, glm::radians(limits->x), glm::radians(limits->y));
  AddSpring(*joint, kTurnAboutX, spring, damper);
  return joint;
}

void BallJoint::Describe(Schema<BallJoint>& schema) {
  schema.Field("swingLimit", &BallJoint::swingLimit);
  schema.Field("twistLimit", &BallJoint::twistLimit);
}

std::unique_ptr<btTypedConstraint> BallJoint::Join(const End& own, const End& other) const {
  auto joint = std::make_unique<btConeTwistConstraint>(own.body, other.body, own.frame, other.frame);
  const float swing = glm::radians(swingLimit.value_or(kNoLimit));
  joint->setLimit(swing, swing, glm::radians(twistLimit.value_or(kNoLimit)));
  return joint;
}

void SpringJoint::Describe(Schema<SpringJoint>& schema) {
  schema.Field("spring", &SpringJoint::spring);
  schema.Field("damper", &SpringJoint::damper);
}

std::unique_ptr<btTypedConstraint> SpringJoint::Join(const End& own, const End& other) const {
  // The other body comes first because Bullet measures the offset along the first body's axes, so
  // the springs do not turn with the own body.
  auto joint = std::make_unique<SixAxes>(other.body, own.body, other.frame, own.frame);
  for (int index = 0; index < 6; ++index) Free(*joint, index);
  for (int index = 0; index < kTurnAboutX; ++index) AddSpring(*joint, index, spring, damper);
  return joint;
}

}  // namespace Engine
