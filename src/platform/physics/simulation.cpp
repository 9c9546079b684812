/*
 * Mirrors the scene's solid colliders and dynamic bodies into a Bullet world, steps it, and writes
 * the results back. Simulate sorts the dynamic bodies and hands them to a Simulation that lives
 * only while there are some. Its Step reads components into solids, drops stale contacts, builds
 * constraints, runs Bullet and writes the bodies back. Meanwhile Bullet calls MayCollide and
 * OnContact, which find colliders through the user pointers of shapes; OnContact fills the shared
 * list of touches, which Simulate empties into its result.
 */
#include "platform/physics/simulation.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <map>

#include "platform/base/time.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_proxy.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/solid.h"

inline namespace Engine {
namespace {

constexpr int kSolverIterations = 20;
/// Slower things do not bounce, so that they come to rest.
constexpr float kSlowestBounce = 1;
constexpr int kPoolSize = 256;

/// What Bullet's callbacks, which take no context, have seen in this step.
std::vector<Touch> touches;

Collider* ColliderOf(const btCollisionShape* shape) { return static_cast<Collider*>(shape->getUserPointer()); }

/// A triangle is wrapped inside its mesh.
Collider& ColliderOf(const btCollisionObjectWrapper* wrapper) {
  // The triangle that Bullet tests has no user pointer, so the search climbs to the mesh, whose
  // shape carries the collider.
  Collider* collider = ColliderOf(wrapper->getCollisionShape());
  return collider ? *collider : ColliderOf(wrapper->m_parent);
}

// Looks one way only, for a joint on the first body's object, so MayCollide asks twice with the
// bodies swapped.
bool IsJoinedTo(const Ref<Rigidbody>& body, const Ref<Rigidbody>& other) {
  return body && other && std::ranges::any_of(Joint::All(), [&](const Joint* joint) {
           return joint->connectedBody == other && joint->Object() == body->Object();
         });
}

// Bullet asks this about the children of compounds. Assemble wraps even a single collider in a
// compound, so that pairs with a dynamic body come by here.
bool MayCollide(const btCollisionShape* firstShape, const btCollisionShape* secondShape) {
  const Collider *first = ColliderOf(firstShape), *second = ColliderOf(secondShape);
  if (!first || !second) return true;
  const Ref<Rigidbody> a = first->AttachedBody(), b = second->AttachedBody();
  return first->Meets(*second) && !IsJoinedTo(a, b) && !IsJoinedTo(b, a);
}

Vec3 VelocityAt(const btCollisionObjectWrapper* wrapper, const btVector3& point) {
  const btRigidBody& body = *btRigidBody::upcast(wrapper->getCollisionObject());
  return FromBullet(body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()));
}

// Bullet calls this only if one side has the flag that SetShape gives to dynamic solids. Frictions
// of 0.2 and 0.6 give 0.4, while bounces of 0 and 0.5 give 0.5. The velocities are read before the
// solver changes them, so they tell how hard the two met.
bool OnContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int, const btCollisionObjectWrapper* b,
               int, int) {
  Collider &first = ColliderOf(a), &second = ColliderOf(b);
  contact.m_combinedFriction = (first.friction + second.friction) / 2;
  contact.m_combinedRestitution = std::max(first.bounce, second.bounce);
  const btVector3& point = contact.getPositionWorldOnB();
  touches.push_back({&first, &second, FromBullet(point), FromBullet(contact.m_normalWorldOnB),
                     VelocityAt(b, point) - VelocityAt(a, point)});
  return true;
}

int DepthOf(const Rigidbody* body) {
  int depth = 0;
  for (Ref<SceneObject> object = body->Object(); object; object = object->Parent()) ++depth;
  return depth;
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return pools;
}

// ReadObstacle sets the velocities itself and leaves the old and new pose equal. Bullet's own
// version works velocities out from those two poses, so it would find zero, and moving obstacles
// would stop pushing.
class World final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 private:
  /// Obstacles are given their velocities for a whole step, however it is cut up.
  void saveKinematicState(btScalar) override {}
};

class Simulation {
 public:
  Simulation() {
    gContactAddedCallback = OnContact;
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = MayCollide;
    world.getSolverInfo().m_numIterations = kSolverIterations;
    world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
  }

  /// Parents must come before their children.
  void Step(const std::vector<Rigidbody*>& dynamic) {
    Read(dynamic);
    DropPartedContacts();
    const std::vector<std::unique_ptr<btTypedConstraint>> constraints = Constraints();
    // One fast continuous body cuts the step for the whole world. This must follow Read, which
    // gives the solids the speeds measured here.
    int steps = 1;
    for (const Rigidbody* body : dynamic) {
      if (body->continuous) steps = std::max(steps, SolidOf(*body).StepsToStayContinuous());
    }

    for (const auto& constraint : constraints) world.addConstraint(constraint.get());
    for (int step = 0; step < steps; ++step) world.stepSimulation(Time::kFixedDelta / steps, 0);
    // The world holds bare pointers, so the constraints must leave it before their owner is
    // destroyed on return.
    for (const auto& constraint : constraints) world.removeConstraint(constraint.get());

    for (Rigidbody* body : dynamic) SolidOf(*body).WriteBody(*body);
    for (const Touch& touch : touches) touching.emplace_back(touch.first, touch.second);
  }

 private:
  using Solids = std::map<std::uint64_t, Solid>;  // by activation

  Solid& SolidOf(const Rigidbody& body) { return bodies.at(body.Activation()); }

  /// Moves a solid over from the last step's, or makes it.
  Solid& Keep(Solids& solids, Solids& earlier, std::uint64_t activation) {
    // Extracting an unknown key gives an empty node, whose insertion does nothing, so try_emplace
    // then builds a new solid. A known one changes maps without changing its address.
    solids.insert(earlier.extract(activation));
    return solids.try_emplace(activation, world).first->second;
  }

  void Read(const std::vector<Rigidbody*>& dynamic) {
    // Solids that nothing claims below are destroyed with these locals, which takes them out of
    // the world.
    Solids earlierObstacles = std::exchange(obstacles, {}), earlierBodies = std::exchange(bodies, {});
    std::map<const Rigidbody*, std::vector<Collider*>> parts;
    for (Collider* collider : Collider::All()) {
      if (collider->isTrigger) continue;
      const ColliderProxy& proxy = collider->Proxy();
      if (!proxy.Shape()) continue;
      if (const Ref<Rigidbody> body = collider->AttachedBody(); body && body->IsDynamic()) {
        parts[body.Get()].push_back(collider);
      } else {
        Keep(obstacles, earlierObstacles, collider->Activation()).ReadObstacle(*collider, proxy, body != nullptr);
      }
    }
    for (Rigidbody* body : dynamic) Keep(bodies, earlierBodies, body->Activation()).ReadBody(*body, parts[body]);
  }

  /// Bullet would hold on to the contacts of a pair that has been told to pass through each other since.
  void DropPartedContacts() {
    const bool parted = std::ranges::any_of(std::exchange(touching, {}), [](const auto& pair) {
      return pair.first && pair.second && !pair.first->Meets(*pair.second);
    });
    // A manifold belongs to two solids, not to two colliders, so all are cleared. Contacts that
    // still hold are found again in the coming step.
    for (int index = 0; parted && index < dispatcher.getNumManifolds(); ++index) {
      dispatcher.getManifoldByIndexInternal(index)->clearManifold();
    }
  }

  /// Made anew for each step, so that a joint's fields and bodies can change at any time.
  std::vector<std::unique_ptr<btTypedConstraint>> Constraints() {
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    for (Joint* joint : Joint::All()) {
      const Ref<Rigidbody> own = joint->GetComponent<Rigidbody>(), other = joint->connectedBody;
      if (!own || !own->IsDynamic()) continue;
      btRigidBody* connected = other && other->IsDynamic() ? &SolidOf(*other).Native() : nullptr;
      constraints.push_back(joint->Constrain(SolidOf(*own).Native(), connected));
    }
    return constraints;
  }

  // The order matters: members are destroyed from last to first, so the solids can still leave the
  // world, and the world goes before the parts it points to.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  World world{&dispatcher, &broadphase, &solver, &configuration};
  Solids obstacles, bodies;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> touching;
};

std::optional<Simulation> simulation;

}  // namespace

std::vector<Touch> Simulate() {
  std::vector<Rigidbody*> dynamic;
  for (Rigidbody* body : Rigidbody::All()) body->IsDynamic() ? dynamic.push_back(body) : body->Halt();
  if (dynamic.empty()) {
    simulation.reset();
    return {};
  }
  // WriteBody sets poses in the world, and moving a parent afterwards would carry its child along.
  // A root has depth 1, its child 2.
  std::ranges::stable_sort(dynamic, {}, DepthOf);
  if (!simulation) simulation.emplace();
  simulation->Step(dynamic);
  return std::exchange(touches, {});
}

}  // namespace Engine
