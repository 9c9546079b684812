/*
 * Adds the gardens' vegetables, cart, watering can and patches to the caller's type list, the
 * seasonal patches beside the bases they derive from.
 */
#include "worlds/lunavale/gardens/gardens_types.h"

#include "platform/scene/schema.h"
#include "worlds/lunavale/gardens/vegetable.h"
#include "worlds/lunavale/gardens/vegetable_patch.h"
#include "worlds/lunavale/gardens/watering_can.h"

void AddLunavaleGardensTypes(TypeList& types) {
  using namespace Vantel::Playset::Lunavale;
  types.Add<Vegetable, VegetableCart, WateringCan, WateringCanParticles>();
  types.Add<VegetablePatch, PackVegetablePatch, WWVegetablePatch, HalloweenVegetablePatch>();
}
