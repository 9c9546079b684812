/*
 * Adds component types from several namespaces to the caller's type list, which is why some are
 * written out with their full names.
 */
#include "worlds/kit/kit_types.h"

#include "platform/scene/schema.h"
#include "worlds/kit/object_pool.h"
#include "worlds/kit/package_on_device.h"
#include "worlds/kit/path_following_critter.h"
#include "worlds/kit/path_following_particle.h"
#include "worlds/kit/plane_touch_drag.h"
#include "worlds/kit/shadow_follower.h"

void AddKitTypes(TypeList& types) {
  using namespace Vantel::Playset::BrambelCarnival;
  // PlaneTouchDrag is abstract, so only a class derived from it can be put on an object.
  types.Add<PlaneTouchDrag, ObjectPool, PooledObject, SkitterBall::ShadowFollower>();
  types.Add<Vantel::Playset::NivraIcePalace::PathFollowingParticle>();
  types.Add<Vantel::Playset::WrennasCastle::PathFollowingCritter>();
  types.Add<Vantel::Playset::PackageOnDevice>();
}
