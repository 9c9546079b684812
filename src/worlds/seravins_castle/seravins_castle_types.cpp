/*
 * Hands the palace's component types to the type list in four calls. SwapSettings and
 * MaterialSettings are left out: they are plain structs that the throne holds as fields and names
 * in its own Describe.
 */
#include "worlds/seravins_castle/seravins_castle_types.h"

#include "platform/scene/schema.h"
#include "worlds/seravins_castle/bedroom.h"
#include "worlds/seravins_castle/dungeon.h"
#include "worlds/seravins_castle/kitchen.h"
#include "worlds/seravins_castle/throne_and_lair.h"

void AddSeravinsCastleTypes(TypeList& types) {
  using namespace Vantel::Playset::SeravinCastle;
  types.Add<ThroneTextureSwap, ForkLightning, MoldricsLairController>();
  types.Add<DungeonSecretDoor, MouseAgent, MouseInteractable, TreasureChest, GoldenPile>();
  types.Add<CentralOvenInteractable, OvenDoor, KitchenPotInteractable, KitchenUtensil, SinkTapInteractable>();
  types.Add<PillowSharedProperties, Pillow, MirrorVolume, BedroomMirror, Curtains, Lamp, TorchInteractable,
            HangingLight>();
}
