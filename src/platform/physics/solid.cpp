/*
 * Keeps one Bullet body in step with either a dynamic Rigidbody and its colliders or a single
 * obstacle. The reading methods copy pose, shape and velocities in before a step, and WriteBody
 * copies the outcome back. Bullet places a body by its centre of mass, so ReadBody adds the offset
 * that Assemble found and WriteBody takes it off. The body is in the world exactly while shape is
 * set.
 */
#include "platform/physics/solid.h"

#include <btBulletDynamicsCommon.h>

#include "platform/base/time.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider_proxy.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

/// A collider that has shifted less than this on its body has only been rounded differently.
constexpr float kPoseNoise = 1e-3f;
constexpr float kSmallestSize = 0.05f;
// Bullet takes a mass of 0 to mean that a body cannot move.
constexpr float kSmallestMass = 1e-4f;
constexpr int kMostSteps = 64;

/// 1 on each axis that is free.
Vec3 Freedom(const Vec3& frozen) { return Vec3(glm::equal(frozen, Vec3())); }

// Dividing never reverses the velocity, however strong the drag: where drag times the step is 3, a
// quarter is left.
Vec3 Slowed(const Vec3& velocity, float drag) { return velocity / (1 + drag * Time::kFixedDelta); }

}  // namespace

Solid::Solid(btDynamicsWorld& world) : world(world), native(std::make_unique<btRigidBody>(0, nullptr, nullptr)) {
  native->setActivationState(DISABLE_DEACTIVATION);
  native->setFlags(native->getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

Solid::~Solid() {
  if (shape) world.removeRigidBody(native.get());
}

void Solid::SetShape(std::shared_ptr<btCollisionShape> value, bool dynamic) {
  if (shape) world.removeRigidBody(native.get());
  shape = std::move(value);
  native->setCollisionShape(shape.get());
  // These must be set before the body is added, since Bullet picks the collision group by them:
  // kinematic solids are not tested against each other. They also replace the static flag that a
  // mass of 0 gave.
  native->setCollisionFlags(dynamic ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK
                                    : btCollisionObject::CF_KINEMATIC_OBJECT);
  world.addRigidBody(native.get());
}

void Solid::ReadObstacle(Collider& collider, const ColliderProxy& proxy, bool onBody) {
  const btTransform pose = ToBullet(proxy.Position(), proxy.Rotation());
  btVector3 velocity(0, 0, 0), spin(0, 0, 0);
  // A new solid has no earlier pose to measure from. A collider without a body counts as standing
  // still, even when moved.
  if (shape && onBody) {
    btTransformUtil::calculateVelocity(native->getWorldTransform(), pose, Time::kFixedDelta, velocity, spin);
  }
  native->setWorldTransform(pose);
  native->setInterpolationWorldTransform(pose);
  native->setLinearVelocity(velocity);
  native->setAngularVelocity(spin);
  proxy.Shape()->setUserPointer(&collider);
  if (shape != proxy.Shape()) SetShape(proxy.Shape(), /*dynamic=*/false);
}

void Solid::ReadBody(Rigidbody& body, std::span<Collider* const> colliders) {
  const Vec3 position = body.GetTransform()->Position();
  const Quat rotation = body.GetTransform()->Rotation(), back = glm::conjugate(rotation);
  std::vector<Part> wanted;
  for (Collider* collider : colliders) {
    const ColliderProxy& proxy = collider->Proxy();
    proxy.Shape()->setUserPointer(collider);
    wanted.push_back({proxy.Shape(), back * (proxy.Position() - position), back * proxy.Rotation()});
  }
  // A body without colliders still needs its first, empty compound to enter the world. Later
  // rebuilds are avoided, as they drop contacts.
  if (!shape || !IsMadeOf(wanted)) Assemble(std::move(wanted));

  const float mass = std::max(body.mass, kSmallestMass);
  const Vec3 squared = size * size;
  const bool isBall = parts.size() == 1 && parts[0].shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
  // The bounds count as a solid box, unless a single sphere is all there is. Per unit of mass, a
  // size of 1, 2, 3 gives 13/12, 10/12, 5/12, and a ball of diameter 2 gives 0.4.
  const Vec3 inertia = isBall ? squared / 10.0f : (Vec3(squared.x + squared.y + squared.z) - squared) / 12.0f;
  native->setLinearFactor(ToBullet(Freedom(body.freezePosition)));
  native->setAngularFactor(ToBullet(Freedom(body.freezeRotation)));
  native->setMassProps(mass, ToBullet(inertia * mass));
  native->setGravity(ToBullet(body.useGravity ? Physics::Gravity() : Vec3()));
  native->setCenterOfMassTransform(ToBullet(position + rotation * centerOfMass, rotation));
  // Comes last, because it uses the mass, inertia, factors and centre set above.
  TakePushes(body);
}

void Solid::TakePushes(Rigidbody& body) {
  const Rigidbody::Pushes pushes = std::exchange(body.pushes, {});
  // Moves the moment from the world's origin to the centre of mass. An impulse (0, 1, 0) at (3, 0,
  // 0) has moment 3 about z; with the centre at (2, 0, 0), 2 is taken off and 1 is left.
  const Vec3 angular = pushes.angular - glm::cross(FromBullet(native->getCenterOfMassPosition()), pushes.offCenter);
  const Vec3 velocity = body.velocity + pushes.linear * native->getInvMass();
  const Vec3 spin =
      body.angularVelocity + pushes.spin + FromBullet(native->getInvInertiaTensorWorld() * ToBullet(angular));
  native->setLinearVelocity(ToBullet(Slowed(velocity, body.drag)) * native->getLinearFactor());
  native->setAngularVelocity(ToBullet(Slowed(spin, body.angularDrag)) * native->getAngularFactor());
}

void Solid::WriteBody(Rigidbody& body) const {
  const Quat rotation = glm::normalize(FromBullet(native->getOrientation()));
  body.GetTransform()->SetPosition(FromBullet(native->getCenterOfMassPosition()) - rotation * centerOfMass);
  body.GetTransform()->SetRotation(rotation);
  body.velocity = FromBullet(native->getLinearVelocity());
  body.angularVelocity = FromBullet(native->getAngularVelocity());
}

bool Solid::IsMadeOf(const std::vector<Part>& wanted) const {
  return std::ranges::equal(parts, wanted, [](const Part& a, const Part& b) {
    return a.shape == b.shape && glm::distance(a.position, b.position) < kPoseNoise &&
           glm::length(a.rotation - b.rotation) < kPoseNoise;
  });
}

void Solid::Assemble(std::vector<Part> wanted) {
  std::optional<Bounds> whole;
  for (const Part& part : wanted) {
    btVector3 min, max;
    part.shape->getAabb(ToBullet(part.position, part.rotation), min, max);
    if (!whole) whole = Bounds{FromBullet(min), FromBullet(max)};
    whole->Include(FromBullet(min));
    whole->Include(FromBullet(max));
  }
  centerOfMass = whole ? whole->Center() : Vec3();
  size = whole ? glm::max(whole->Size(), kSmallestSize) : Vec3(1);

  const auto compound = std::make_shared<btCompoundShape>();
  for (const Part& part : wanted) {
    compound->addChildShape(ToBullet(part.position - centerOfMass, part.rotation), part.shape.get());
  }
  SetShape(compound, /*dynamic=*/true);
  // The compound holds bare pointers to its children, which parts keeps alive. The old parts may
  // go only after the old compound.
  parts = std::move(wanted);
}

int Solid::StepsToStayContinuous() const {
  // It must not sink in as far as its middle, or it would be pushed out at the far side.
  const float stride = std::min({size.x, size.y, size.z}) / 3;
  // A least size of 0.3 gives a stride of 0.1, so a body that covers 0.45 in this step needs 5
  // parts.
  const float steps = native->getLinearVelocity().length() * Time::kFixedDelta / stride;
  return static_cast<int>(std::ceil(Clamp(steps, 1, kMostSteps)));
}

}  // namespace Engine
