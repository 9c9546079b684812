/*
 * Registers the kitchen's menu asset and components in the caller's TypeList through a single
 * call.
 */
#include "worlds/lunavale/kitchen/kitchen_types.h"

#include "platform/scene/schema.h"
#include "worlds/lunavale/kitchen/kitchen_controller.h"
#include "worlds/lunavale/kitchen/kitchen_objects.h"
#include "worlds/lunavale/kitchen/magic_mop.h"
#include "worlds/lunavale/kitchen/recipe_book.h"

void AddKitchenTypes(TypeList& types) {
  using namespace Vantel::Playset::Lunavale;
  // KitchenMenu has no include of its own here; it comes in through kitchen_objects.h.
  types.Add<KitchenMenu, KitchenController, KitchenRoomAddonController, IngredientObject, DishObject,
            KitchenPotInteractable, KitchenSlot, KitchenRecipeBookUI, DustyBookshelf, MagicMopController>();
}
