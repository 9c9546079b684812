#pragma once

#include "core/events/event_slot.h"
#include "platform/scene/component.h"
#include "playset/interactables/interactable.h"

namespace Vantel::Playset {

class StickerController;
class StickerTransformController;

/// What both kinds of slot share. While one is occupied its collider is off, so dragged stickers pass over it.
class SlotBase : public Component, public ISlotInteractable {
 public:
  Vec3 GetOffset() const override { return offset; }
  /// The slot's own, plus what the scene adds.
  Vec3 GetRotation() const override;
  Vec3 GetScale() const override { return scale; }
  /// The names from the slot up to its root: "Seat>Row>Stage".
  std::string GetSlotID() const final;

  IEventRegister<>& StickerRemoved() { return onStickerRemoved; }

 protected:
  void SetColliderEnabled(bool value);

  Vec3 offset, rotation, scale{1};
  EventSlot<> onStickerRemoved;
};

class ISlotInteractableHighlight {
 public:
  virtual ~ISlotInteractableHighlight() = default;
  virtual void OnStickerPlaced() = 0;
  virtual void ResetSlotTrigger() = 0;
};

/// A slot that a world listens to.
class SlotInteractable final : public SlotBase, public IInteractable {
 public:
  static void Describe(Schema<SlotInteractable>& schema);

  bool IsOccupied() const { return static_cast<bool>(placedSticker); }
  /// The hint does not come back by itself. The argument is not used.
  void ResetSlotHighlight(bool value = true);

  IEventRegister<Ref<StickerController>>& StickerPlaced() { return onStickerPlaced; }
  /// In place of `StickerPlaced`, for a sticker that is restored.
  IEventRegister<Ref<StickerController>>& StickerLoadedInSlot() { return onStickerLoadedInSlot; }
  IEventRegister<>& OnAwakened() { return onAwakened; }
  IEventRegister<>& OnStarted() { return onStarted; }

  Ref<Collider> CollisionMesh() const override;
  void OnStickerLoadedInSlot(const Ref<SceneObject>& sticker) override;
  void OnStickerPlaced(const Ref<SceneObject>& sticker) override;
  void OnStickerRemoved() override;
  void OnAwake() override { onAwakened.Trigger(); }
  void OnStart() override { onStarted.Trigger(); }

 private:
  void Attach(const SceneObject& sticker);
  void OnThrownAway(const std::string& stickerID, Ref<SceneObject> sticker) { OnStickerRemoved(); }

  Ref<ISlotInteractableHighlight> highlight;
  Ref<StickerController> placedSticker;
  EventSlot<Ref<StickerController>> onStickerPlaced, onStickerLoadedInSlot;
  EventSlot<> onAwakened, onStarted;
};

/// A hint that shows until a sticker is put into its slot.
class SlotInteractableHighlight final : public Component, public ISlotInteractableHighlight {
 public:
  void OnStickerPlaced() override { Object()->SetActive(false); }
  void ResetSlotTrigger() override { Object()->SetActive(true); }
};

/// A slot that a world derives from. It passes on every placing and removal, whether or not it is occupied.
class DefaultSlotInteractable : public SlotBase {
 public:
  static void Describe(Schema<DefaultSlotInteractable>& schema);

  bool IsOccupied() const { return static_cast<bool>(placedSticker); }
  IEventRegister<Ref<SceneObject>>& StickerPlaced() { return onStickerPlaced; }

  Ref<Collider> CollisionMesh() const final { return collisionMesh; }
  void OnStickerLoadedInSlot(const Ref<SceneObject>& sticker) final { OnStickerPlaced(sticker); }
  void OnStickerPlaced(const Ref<SceneObject>& sticker) override;
  void OnStickerRemoved() override;

 protected:
  Ref<SceneObject> placedSticker;
  Ref<StickerTransformController> transformController;

 private:
  Ref<Collider> collisionMesh;
  EventSlot<Ref<SceneObject>> onStickerPlaced;
};

/// A hint that shows until a sticker is first put into one of some slots.
class DefaultSlotInteractableHighlight final : public Component {
 public:
  static void Describe(Schema<DefaultSlotInteractableHighlight>& schema);

 private:
  void Start() override;

  std::vector<Ref<DefaultSlotInteractable>> triggers;
};

}  // namespace Vantel::Playset
