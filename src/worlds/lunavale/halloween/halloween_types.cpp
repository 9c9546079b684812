/*
 * Hands three component types to the caller's list in one call, where a further Halloween
 * component would be added.
 */
#include "worlds/lunavale/halloween/halloween_types.h"

#include "platform/scene/schema.h"
#include "worlds/lunavale/halloween/candy_hunt.h"
#include "worlds/lunavale/halloween/halloween_clock.h"

void AddHalloweenTypes(TypeList& types) {
  using namespace Vantel::Playset::Lunavale;
  types.Add<CandyHuntUI, CandyHuntController, HalloweenClock>();
}
