/*
 * Gathers the component types of the world's separate areas by passing one TypeList to each area's
 * own function, so a new area needs its call added here.
 */
#include "worlds/lunavale/lunavale_types.h"

#include "worlds/lunavale/gardens/gardens_types.h"
#include "worlds/lunavale/halloween/halloween_types.h"
#include "worlds/lunavale/kitchen/kitchen_types.h"
#include "worlds/lunavale/musicroom/musicroom_types.h"
#include "worlds/lunavale/park/park_types.h"
#include "worlds/lunavale/winter/winter_types.h"

void AddLunavaleTypes(TypeList& types) {
  AddParkTypes(types);
  AddWinterTypes(types);
  AddLunavaleGardensTypes(types);
  AddHalloweenTypes(types);
  AddMusicRoomTypes(types);
  AddKitchenTypes(types);
}
