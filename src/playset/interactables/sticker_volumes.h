#pragma once

#include "core/events/event_slot.h"
#include "platform/physics/contacts.h"
#include "platform/physics/physics.h"
#include "playset/interactables/interactable.h"

namespace Vantel::Playset {

class StickerController;

/// Reports the stickers that enter and leave the trigger collider of its object.
class TriggerableInteractable : public Component, public ITriggerListener {
 public:
  EventSlot<Ref<StickerController>> onStickerTriggerBegin, onStickerTriggerEnd;

 protected:
  virtual void OnStickerTriggerBegin(const Ref<StickerController>& sticker) { onStickerTriggerBegin.Trigger(sticker); }
  virtual void OnStickerTriggerEnd(const Ref<StickerController>& sticker) { onStickerTriggerEnd.Trigger(sticker); }

 private:
  void OnTriggerEnter(const Ref<Collider>& other) final;
  void OnTriggerExit(const Ref<Collider>& other) final;
};

class IStickerDetectorListener {
 public:
  virtual ~IStickerDetectorListener() = default;
  virtual void StickerDetected(const Ref<StickerController>& sticker) = 0;
};

/// Tells a listener, in every frame, of each sticker inside a box around its object.
class StickerDetectionBox final : public Component, public IInteractable {
 public:
  static void Describe(Schema<StickerDetectionBox>& schema);

  void OnAwake() override {}
  void OnStart() override {}

 private:
  void Update() override;

  Vec3 halfExtents{1};
  Ref<IStickerDetectorListener> stickerDetectionListener;
};

}  // namespace Vantel::Playset
