/*
 * Puts the layer setup and the tappable, slot and triggerable types, with their highlights and the
 * sticker detection box, on the type list that the caller hands in.
 */
#include "playset/stickers/sticker_types.h"

#include "platform/scene/schema.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/sticker_volumes.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/stickers/playset_interaction.h"

void AddStickerTypes(TypeList& types) {
  using namespace Vantel::Playset;
  types.Add<InteractableLayersSetup>();
  types.Add<TappableInteractable, TappableInteractableHighlight, TriggerableObject>();
  types.Add<SlotInteractable, SlotInteractableHighlight, DefaultSlotInteractable, DefaultSlotInteractableHighlight>();
  types.Add<TriggerableInteractable, StickerDetectionBox>();
}
