/*
 * Fills one type list with the sticker, prop and scene types, in that order.
 */
#include "playset/types.h"

#include "playset/interactables/prop_types.h"
#include "playset/scene/scene_types.h"
#include "playset/stickers/sticker_types.h"

void AddPlaysetTypes(TypeList& types) {
  AddStickerTypes(types);
  AddPropTypes(types);
  AddPlaysetSceneTypes(types);
}
