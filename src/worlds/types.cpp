/*
 * Passes one type list through the Add function of every world included above, so that a single
 * call gathers them all. Which types go in is left to each world: the forest's function, for one,
 * adds its monoliths, rewards, river props and leaves. A new world needs both its include and its
 * call here.
 */
#include "worlds/types.h"

#include "worlds/bodkin_tower/bodkin_tower_types.h"
#include "worlds/carnival/carnival_types.h"
#include "worlds/cobbleton/cobbleton_types.h"
#include "worlds/delphy_castle/delphy_castle_types.h"
#include "worlds/grindale/grindale_types.h"
#include "worlds/ice_palace/ice_palace_types.h"
#include "worlds/kairu_castle/kairu_castle_types.h"
#include "worlds/kit/kit_types.h"
#include "worlds/lorelles_castle/lorelles_castle_types.h"
#include "worlds/lunavale/lunavale_types.h"
#include "worlds/seravins_castle/seravins_castle_types.h"
#include "worlds/sunmarrow/sunmarrow_types.h"
#include "worlds/thornwick/thornwick_types.h"
#include "worlds/vexors_lair/vexors_lair_types.h"
#include "worlds/wrennas_castle/wrennas_castle_types.h"

void AddWorldTypes(TypeList& types) {
  AddKitTypes(types);
  AddCarnivalTypes(types);
  AddIcePalaceTypes(types);
  AddCobbletonTypes(types);
  AddGrindaleTypes(types);
  AddLorellesCastleTypes(types);
  AddBodkinTowerTypes(types);
  AddSunmarrowTypes(types);
  AddWrennasCastleTypes(types);
  AddVexorsLairTypes(types);
  AddKairuCastleTypes(types);
  AddDelphyCastleTypes(types);
  AddSeravinsCastleTypes(types);
  AddThornwickTypes(types);
  AddLunavaleTypes(types);
}
