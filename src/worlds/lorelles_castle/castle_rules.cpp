/*
 * Walks the scene's castle components kind by kind and reports each broken prop under its object's
 * path. One finding never ends the check, so a single run lists them all.
 */
#include "worlds/lorelles_castle/castle_rules.h"

#include "worlds/lorelles_castle/castle_props.h"
#include "worlds/lorelles_castle/room_lamps.h"

namespace Vantel::Playset::LorellesCastle {

void CheckLorellesCastle(SceneCheck& check) {
  for (const Ref<ColorLightLorellesRoom>& lamps : check.Components<ColorLightLorellesRoom>()) {
    // The counts must be equal, not just sufficient: three lamps with four pairs are refused as
    // well.
    if (lamps->lightColors.size() != lamps->lights.size()) {
      check.Report("{}: the room has {} lamps and {} colour pairs, and needs one pair for each lamp",
                   lamps->Object()->Path(), lamps->lights.size(), lamps->lightColors.size());
    }
  }
  for (const Ref<SlotBounceInteractable>& cushion : check.Components<SlotBounceInteractable>()) {
    // Equal lowest and highest values mean a flat curve, whatever its height.
    if (SlotBounceInteractable::GetMinCurveValue(cushion->bounceCurve) ==
        SlotBounceInteractable::GetMaxCurveValue(cushion->bounceCurve)) {
      check.Report("{}: the bounce curve needs two different values, or the sticker never leaves the cushion",
                   cushion->Object()->Path());
    }
    // The slot must be on the cushion's own object, because only that object is searched.
    if (!cushion->GetComponent<DefaultSlotInteractable>()) {
      check.Report("{}: the cushion needs a slot on its own object to bounce", cushion->Object()->Path());
    }
  }
  for (const Ref<Oven>& oven : check.Components<Oven>()) {
    // No looks or a single one is refused; two or more pass.
    if (oven->sceneObjects.size() < 2) {
      check.Report("{}: the stove needs two looks at least, as its second is \"on\"", oven->Object()->Path());
    }
  }
  for (const Ref<ChestSlot>& chest : check.Components<ChestSlot>()) {
    if (!chest->doorContainer)
      check.Report("{}: the chest's slot needs the lid that hides it", chest->Object()->Path());
  }
}

}  // namespace Vantel::Playset::LorellesCastle
