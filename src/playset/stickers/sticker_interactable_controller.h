#pragma once

#include "platform/base/task.h"
#include "platform/scene/scene_object.h"

inline namespace Engine {
class Collider;
}

namespace Vantel::Playset {

class ISlotInteractable;
class StickerController;

/// Puts a sticker into a slot and takes it out again, and keeps the slot's id in the save.
class StickerInteractableController final {
 public:
  explicit StickerInteractableController(StickerController& sticker) : sticker(sticker) {}

  bool IsInInteractable() const { return isInInteractable; }
  /// The slot that it snapped to last, if any.
  Ref<ISlotInteractable> SlotInteractable() const;
  Ref<Collider> GetCollisionMesh() const;

  /// The slot is not told yet. A sticker that is in a slot stays in that one, and an object without a slot is ignored.
  void SnapToInteractable(const Ref<SceneObject>& interactable, bool playSound);
  /// Tells the slot that the sticker was let go in it.
  void RestOnInteractable();
  /// The slot hears of it even if the sticker only passed over.
  void RemoveFromInteractable();
  /// For a restored sticker. The slot is told a frame later, when every prop has started.
  void LoadInInteractable(const Ref<SceneObject>& slot);

 private:
  static Task InitSlotNextFrame(Ref<StickerController> sticker, Ref<SceneObject> slotObject);

  StickerController& sticker;
  bool isInInteractable = false;
  Ref<SceneObject> currentInteractable;
};

}  // namespace Vantel::Playset
