/*
 * Adds the castle's lamps and props to the caller's type list, so a new castle component needs its
 * entry here.
 */
#include "worlds/lorelles_castle/lorelles_castle_types.h"

#include "platform/scene/schema.h"
#include "worlds/lorelles_castle/castle_props.h"
#include "worlds/lorelles_castle/room_lamps.h"

void AddLorellesCastleTypes(TypeList& types) {
  using namespace Vantel::Playset::LorellesCastle;
  types.Add<ColorLightLorellesRoom, ChestSlot, SlotBounceInteractable, Wobbler>();
  types.Add<Oven, PedestalTilt, Banner, Barrel>();
}
