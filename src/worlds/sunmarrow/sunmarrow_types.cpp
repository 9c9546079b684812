/*
 * Registers the savanna's components, and the settings types listed with them, in the type list
 * that the caller passes in; it creates no objects itself.
 */
#include "worlds/sunmarrow/sunmarrow_types.h"

#include "platform/scene/schema.h"
#include "worlds/sunmarrow/cemetery.h"
#include "worlds/sunmarrow/fruit_game.h"
#include "worlds/sunmarrow/hanging_fruit.h"
#include "worlds/sunmarrow/river.h"
#include "worlds/sunmarrow/savanna_props.h"

void AddSunmarrowTypes(TypeList& types) {
  using namespace Vantel::Playset::Sunmarrow;
  types.Add<BonePileSettings, SampleSettings, LatchSettings>();
  types.Add<CemetaryBonePile, CemetarySkull, CemetaryGeyser, CemetaryMusicSlot, CemetaryMusicController>();
  // The fruits and the controllers that look them up are registered together, as are the outlines
  // and their manager below.
  types.Add<HiddenFruit, FruitGameController, HangingFruit, HangingFruitController>();
  types.Add<RiverStickerOutline, RiverStickerOutlineManager>();
  types.Add<ObutoController, TavuroPainting, SkyScroll, ZebraController>();
}
