/*
 * Seats a sticker in a slot and takes it out again, keeping pose, slot and save unit in agreement.
 * Snapping changes the pose and the parent but not the save; RestOnInteractable then tells the
 * slot and records it. A restore goes through LoadInInteractable instead, and
 * RemoveFromInteractable undoes the pose and clears the slot id.
 */
#include "playset/stickers/sticker_interactable_controller.h"

#include "content/data/user_images.h"
#include "core/audio/audio_service_interface.h"
#include "platform/scene/transform.h"
#include "playset/interactables/interactable.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset {

// currentInteractable is kept after a removal, so a result here does not prove that the sticker is
// seated. isInInteractable tells that.
Ref<ISlotInteractable> StickerInteractableController::SlotInteractable() const {
  return currentInteractable ? currentInteractable->GetComponent<ISlotInteractable>() : nullptr;
}

Ref<Collider> StickerInteractableController::GetCollisionMesh() const { return SlotInteractable()->CollisionMesh(); }

void StickerInteractableController::SnapToInteractable(const Ref<SceneObject>& interactable, bool playSound) {
  const Ref<ISlotInteractable> slot = interactable->GetComponent<ISlotInteractable>();
  // A seated sticker ignores further snaps, so it has to be removed before it can change slots.
  if (isInInteractable || !slot) return;
  currentInteractable = interactable;
  isInInteractable = true;

  StickerTransformController& pose = sticker.TransformController();
  pose.SetPosition(interactable->GetTransform()->Position());
  pose.SetInteractableOffset(slot->GetOffset());
  pose.SetInteractableRotation(slot->GetRotation());
  pose.SetInteractableScale(slot->GetScale());
  if (playSound) PlaySystemSFX(SystemSFX::Sticker_Place_Interactable);
  pose.SetScaleCorrectParent(interactable->GetTransform());
  pose.IsUsingExactPositioning = true;
  // Applied last, once position, offset, rotation, scale, parent and exact positioning are all
  // set.
  pose.UpdateTransform();
}

void StickerInteractableController::RestOnInteractable() {
  const Ref<ISlotInteractable> slot = SlotInteractable();
  if (slot) slot->OnStickerPlaced(sticker.Object());

  Data::PlaysetSaveUnit& unit = *sticker.SaveData();
  unit.slotID = slot ? slot->GetSlotID() : "";
  unit.facingDirection = sticker.FlipController().CurrentDirection();
  // A position on a parent means nothing without it.
  if (std::exchange(unit.parentInstanceID, std::nullopt)) unit.position.reset();
}

void StickerInteractableController::RemoveFromInteractable() {
  // Clearing the flag in the test makes a second call do nothing, so the slot is told of a removal
  // once.
  if (!std::exchange(isInInteractable, false)) return;
  StickerTransformController& pose = sticker.TransformController();
  pose.SetScaleCorrectParent(nullptr);
  if (const Ref<ISlotInteractable> slot = SlotInteractable()) slot->OnStickerRemoved();

  pose.SetInteractableOffset({});
  pose.SetInteractableRotation({});
  pose.SetInteractableScale(Vec3(1));
  pose.IsUsingExactPositioning = false;
  PlaySystemSFX(SystemSFX::Sticker_Pickup_Interactable);

  // Should the playset be saved before it is put down, a unit with neither a slot nor a position would be lost.
  Data::PlaysetSaveUnit& unit = *sticker.SaveData();
  // The position can be missing because RestOnInteractable resets it for a prop that came off a
  // parent. A position that is still there is kept.
  if (!std::exchange(unit.slotID, "").empty() && !unit.position) unit.position = sticker.GetTransform()->Position();
}

void StickerInteractableController::LoadInInteractable(const Ref<SceneObject>& slot) {
  SnapToInteractable(slot, /*playSound=*/false);
  // The sticker may lie in a slot that is hidden for now, where it could run no task of its own.
  Data::RoutineRunner::Instance()->StartTask(InitSlotNextFrame(&sticker, slot));
  sticker.SaveData()->slotID = SlotInteractable() ? SlotInteractable()->GetSlotID() : "";
}

Task StickerInteractableController::InitSlotNextFrame(Ref<StickerController> sticker, Ref<SceneObject> slotObject) {
  co_await NextFrame();
  // In the frame between, the sticker or the slot may have been destroyed, or the sticker picked
  // up again.
  if (!sticker || !slotObject || !sticker->InteractableController().IsInInteractable()) co_return;
  slotObject->GetComponent<ISlotInteractable>()->OnStickerLoadedInSlot(sticker->Object());
}

}  // namespace Vantel::Playset
