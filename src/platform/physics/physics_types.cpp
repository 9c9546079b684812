/*
 * Adds the collider, body and joint types to a type list, with Joint ahead of the three joints
 * derived from it.
 */
#include "platform/physics/physics_types.h"

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"

inline namespace Engine {

void AddPhysicsTypes(TypeList& types) {
  types.Add<Collider, FittedCollider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
  types.Add<Rigidbody, Joint, HingeJoint, BallJoint, SpringJoint>();
}

}  // namespace Engine
