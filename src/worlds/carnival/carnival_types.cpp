/*
 * Registers the carnival's component types with the list it is given, first those of the water
 * game, then the shooting gallery and its prizes, and last lets the lane add its own through
 * AddLaneTypes.
 */
#include "worlds/carnival/carnival_types.h"

#include "platform/scene/schema.h"
#include "worlds/carnival/gallery/blaster.h"
#include "worlds/carnival/gallery/conveyor_belt.h"
#include "worlds/carnival/lane/lane_types.h"
#include "worlds/carnival/prizes/gallery_prizes.h"
#include "worlds/carnival/prizes/midway_prizes.h"
#include "worlds/carnival/prizes/wall_slot_scaler.h"
#include "worlds/carnival/water/booth_game.h"

void AddCarnivalTypes(TypeList& types) {
  using namespace Vantel::Playset::BrambelCarnival;
  types.Add<GushwellWaterPistol, GushwellGameManager, GushwellDuck, GushwellPrize, GushwellLights>();
  types.Add<OrbquestBlaster, OrbquestDart, OrbquestTarget, ConveyorBeltController, OrbquestLightBase>();
  types.Add<PrizePin, SeaLionPrize, WallSlotScaler, BaseOrbquestPrize>();
  // The qualifier matters for PlanetPrize, since the lane has another class of that name in
  // Skitterball.
  types.Add<Orbquest::BananaPrize, Orbquest::PlanetPrize, Orbquest::SimplifiedCakePrize>();
  AddLaneTypes(types);
}
