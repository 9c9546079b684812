/*
 * Hands the castle's component types to the type list of the caller, the three for fireworks first
 * and then the eight for the other props.
 */
#include "worlds/kairu_castle/kairu_castle_types.h"

#include "platform/scene/schema.h"
#include "worlds/kairu_castle/castle_props.h"
#include "worlds/kairu_castle/fireworks.h"

void AddKairuCastleTypes(TypeList& types) {
  using namespace Vantel::Playset::KairuCastle;
  types.Add<FireworkInteractable, FireworkHeadPathFollower, ExteriorFireworks>();
  types.Add<ThroneSlotBannerReveal, PuppetShowInteractable, TeaRoomBanner, GongInteractable, LanternColor,
            SwingingLantern, VaseInteractable, ExteriorLightInteractable>();
}
