/*
 * Keeps track of which sticker sits in a slot, and tells listeners and hints when that changes.
 * `SlotInteractable` ignores a placing while it is occupied and a removal while it is empty, and
 * also empties itself when its sticker raises `onRemoved`. `DefaultSlotInteractable` makes no such
 * checks and simply takes the latest call. Both update their sticker and collider before they
 * raise an event, so listeners find the slot in its new state.
 */
#include "playset/interactables/slot_interactable.h"

#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset {

// The angles are added axis by axis, in degrees: a slot turned to y = 90 with a `rotation` of y =
// 30 gives y = 120.
Vec3 SlotBase::GetRotation() const { return GetTransform()->Euler() + rotation; }

// The walk ends at the object without a parent; a slot that is itself a root gives just its own
// name.
std::string SlotBase::GetSlotID() const {
  std::string id = Object()->Name();
  for (Ref<SceneObject> above = Object()->Parent(); above; above = above->Parent()) id += ">" + above->Name();
  return id;
}

void SlotBase::SetColliderEnabled(bool value) {
  if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(value);
}

void SlotInteractable::Describe(Schema<SlotInteractable>& schema) {
  schema.Field("Offset", &SlotInteractable::offset);
  schema.Field("EulerAngles", &SlotInteractable::rotation);
  schema.Field("Scale", &SlotInteractable::scale);
  schema.Field("highlightSceneObject", &SlotInteractable::highlight);
}

void SlotInteractable::ResetSlotHighlight(bool value) {
  if (highlight) highlight->ResetSlotTrigger();
}

Ref<Collider> SlotInteractable::CollisionMesh() const { return GetComponent<Collider>(); }

void SlotInteractable::OnStickerLoadedInSlot(const Ref<SceneObject>& sticker) {
  Attach(*sticker);
  onStickerLoadedInSlot.Trigger(placedSticker);
}

void SlotInteractable::OnStickerPlaced(const Ref<SceneObject>& sticker) {
  // A second `Attach` would add `OnThrownAway` again and lose hold of the sticker already here.
  if (IsOccupied()) return;
  Attach(*sticker);
  onStickerPlaced.Trigger(placedSticker);
}

void SlotInteractable::OnStickerRemoved() {
  if (!IsOccupied()) return;
  // The field is cleared first, so `IsOccupied` is already false for listeners. The sticker's
  // event is left as well, or throwing it away later would empty a slot that it no longer sits in.
  std::exchange(placedSticker, nullptr)->onRemoved.Remove({this, &SlotInteractable::OnThrownAway});
  SetColliderEnabled(true);
  onStickerRemoved.Trigger();
}

// Loading and placing share this step and differ only in the event raised after it. The sticker
// must carry a `StickerController`, which is used without a check.
void SlotInteractable::Attach(const SceneObject& sticker) {
  placedSticker = sticker.GetComponent<StickerController>();
  placedSticker->onRemoved.Add({this, &SlotInteractable::OnThrownAway});
  SetColliderEnabled(false);
  if (highlight) highlight->OnStickerPlaced();
}

void DefaultSlotInteractable::Describe(Schema<DefaultSlotInteractable>& schema) {
  schema.Field("offset", &DefaultSlotInteractable::offset);
  schema.Field("rotation", &DefaultSlotInteractable::rotation);
  schema.Field("scale", &DefaultSlotInteractable::scale);
  schema.Field("collisionMesh", &DefaultSlotInteractable::collisionMesh);
}

void DefaultSlotInteractable::OnStickerPlaced(const Ref<SceneObject>& sticker) {
  placedSticker = sticker;
  // This points into the sticker's controller, so it is set and cleared together with
  // `placedSticker`.
  transformController = &sticker->GetComponent<StickerController>()->TransformController();
  SetColliderEnabled(false);
  onStickerPlaced.Trigger(sticker);
}

void DefaultSlotInteractable::OnStickerRemoved() {
  placedSticker = nullptr;
  transformController = nullptr;
  SetColliderEnabled(true);
  onStickerRemoved.Trigger();
}

void DefaultSlotInteractableHighlight::Describe(Schema<DefaultSlotInteractableHighlight>& schema) {
  schema.Field("triggers", &DefaultSlotInteractableHighlight::triggers);
}

void DefaultSlotInteractableHighlight::Start() {
  // A restored sticker hides the hint too, because `DefaultSlotInteractable` passes loading on to
  // `OnStickerPlaced`.
  for (const auto& slot : triggers) slot->StickerPlaced().AddListener({this, [this] { Object()->SetActive(false); }});
}

}  // namespace Vantel::Playset
