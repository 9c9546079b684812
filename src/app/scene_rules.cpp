/*
 * Gathers the check functions of the playsets into one list, the general `CheckPlayset` first and
 * then those of single worlds. A world that is not listed here gets no check of its own, so new
 * rules need both their header and an entry.
 */
#include "app/scene_rules.h"

#include "playset/scene/playset_rules.h"
#include "worlds/bodkin_tower/bodkin_tower_rules.h"
#include "worlds/cobbleton/cobbleton_rules.h"
#include "worlds/delphy_castle/castle_rules.h"
#include "worlds/grindale/grindale_rules.h"
#include "worlds/lorelles_castle/castle_rules.h"
#include "worlds/seravins_castle/palace_rules.h"
#include "worlds/wrennas_castle/castle_rules.h"

std::vector<SceneRule> AllSceneRules() {
  return {Vantel::Playset::CheckPlayset,
          Vantel::Playset::Grindale::CheckRacingPlace,
          Vantel::Playset::Cobbleton::CheckSmallTown,
          Vantel::Playset::LorellesCastle::CheckLorellesCastle,
          Vantel::Playset::WrennasCastle::CheckWrennasCastle,
          Vantel::Playset::DelphyCastle::CheckDelphyCastle,
          Vantel::Playset::BodkinTower::CheckBodkinTower,
          Vantel::Playset::SeravinCastle::CheckSeravinsCastle};
}
