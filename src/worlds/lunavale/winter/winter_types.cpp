/*
 * Adds the winter pack's types to the caller's list in a single call, so that they are all
 * registered together.
 */
#include "worlds/lunavale/winter/winter_types.h"

#include "platform/scene/schema.h"
#include "worlds/lunavale/winter/costume.h"
#include "worlds/lunavale/winter/present_hunt.h"
#include "worlds/lunavale/winter/snowman_sack.h"

void AddWinterTypes(TypeList& types) {
  using namespace Vantel::Playset::Lunavale;
  types.Add<GiftBox, GiftSpot, NutcrackerInteractable, PoofFX, SnowmanEquipInteraction, SnowmanHuntSpawner>();
}
