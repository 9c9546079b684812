/*
 * Finds stickers in a region in two ways. `TriggerableInteractable` waits for the physics
 * callbacks and reports each entry and exit once, while `StickerDetectionBox` asks for the overlap
 * anew in every frame and keeps no memory of the last. Both use `StickerOf` to drop colliders
 * without a `StickerController`.
 */
#include "playset/interactables/sticker_volumes.h"

#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/playset_interaction.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset {
namespace {

constexpr size_t maxStickers = 32;

Ref<StickerController> StickerOf(const Ref<Collider>& collider) {
  return collider ? collider->GetComponent<StickerController>() : nullptr;
}

}  // namespace

void TriggerableInteractable::OnTriggerEnter(const Ref<Collider>& other) {
  if (const Ref<StickerController> sticker = StickerOf(other)) OnStickerTriggerBegin(sticker);
}

void TriggerableInteractable::OnTriggerExit(const Ref<Collider>& other) {
  if (const Ref<StickerController> sticker = StickerOf(other)) OnStickerTriggerEnd(sticker);
}

void StickerDetectionBox::Describe(Schema<StickerDetectionBox>& schema) {
  schema.Field("halfExtents", &StickerDetectionBox::halfExtents);
  schema.Field("stickerDetectionListener", &StickerDetectionBox::stickerDetectionListener);
}

void StickerDetectionBox::Update() {
  if (!stickerDetectionListener) return;
  const Transform& box = *GetTransform();
  // A mirrored object has a negative scale, and `abs` keeps the box's size positive: a half extent
  // of 1 at scale -2 gives 2.
  std::vector<Ref<Collider>> inside = Physics::OverlapBox(box.Position(), halfExtents * glm::abs(box.WorldScale()),
                                                          box.Rotation(), LayerMaskIds::LayerMask::STICKER);
  // `min` lets the list shrink but never grow. The cut comes before the sticker check, so other
  // colliders count towards the 32.
  inside.resize(std::min(inside.size(), maxStickers));
  for (const Ref<Collider>& collider : inside) {
    if (const Ref<StickerController> sticker = StickerOf(collider)) stickerDetectionListener->StickerDetected(sticker);
  }
}

}  // namespace Vantel::Playset
