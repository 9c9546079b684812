/*
 * Adds the tower's props to a type list, with one call for the building site and one for the party
 * floor.
 */
#include "worlds/bodkin_tower/bodkin_tower_types.h"

#include "platform/scene/schema.h"
#include "worlds/bodkin_tower/party_props.h"
#include "worlds/bodkin_tower/site_props.h"

void AddBodkinTowerTypes(TypeList& types) {
  using namespace Vantel::Playset::BodkinTower;
  types.Add<TrainController, DiggerTruck, DiggerTruckBucket, BrickPile, AirConditioner>();
  types.Add<DJTable, DiscoBall, DiscoLighting, Balloon, ArcadeCabinet>();
}
