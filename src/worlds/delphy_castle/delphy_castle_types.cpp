/*
 * Adds the castle's component types to the given list: one call for the dining hall, one for the
 * fire circle and the orbs, and one for the remaining props.
 */
#include "worlds/delphy_castle/delphy_castle_types.h"

#include "platform/scene/schema.h"
#include "worlds/delphy_castle/bedroom_props.h"
#include "worlds/delphy_castle/food_fight.h"
#include "worlds/delphy_castle/magic.h"

void AddDelphyCastleTypes(TypeList& types) {
  using namespace Vantel::Playset::DelphyCastle;
  types.Add<FoodFightController, FoodLauncher, ThrowableFood, DiningTableSlotController>();
  types.Add<HellFireInteractable, MagicOrb, StairsOrb, SittingRoomMagicOrbEffect, FireplaceBackWall>();
  types.Add<DelphysBed, FairyBed, SpinningWheel, Candelabra, CandleFlame, TorchLight, MirrorCamera, MirrorGlass>();
}
