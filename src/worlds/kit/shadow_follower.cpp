/*
 * Copies the target's position plus the offset: a target at (2, 0, 5) with an offset of (0, 0.1,
 * 0) puts it at (2, 0.1, 5). The target has to be set before SetActive or LateUpdate runs.
 */
#include "worlds/kit/shadow_follower.h"

#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival::SkitterBall {

void ShadowFollower::Describe(Schema<ShadowFollower>& schema) {
  schema.Field("target", &ShadowFollower::target);
  schema.Field("offset", &ShadowFollower::offset);
}

void ShadowFollower::SetActive(bool active) {
  UpdatePosition();
  Object()->SetActive(active);
}

void ShadowFollower::UpdatePosition() { GetTransform()->SetPosition(target->Position() + offset); }

}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
