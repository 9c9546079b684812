/*
 * Registers the ice palace's components with the given type list; the fountain is named in full
 * because it lives in another namespace.
 */
#include "worlds/ice_palace/ice_palace_types.h"

#include "platform/scene/schema.h"
#include "worlds/ice_palace/fountain.h"
#include "worlds/ice_palace/ice_props.h"
#include "worlds/ice_palace/room_effects.h"

void AddIcePalaceTypes(TypeList& types) {
  using namespace Vantel::Playset::NivraIcePalace;
  types.Add<Vantel::Playset::Interactables::NivraIcePalace::FountainInteractable>();
  types.Add<Chandelier, DoorParticles, IcicleMelt, IcyTextureSwap, SnowyStaircase>();
}
