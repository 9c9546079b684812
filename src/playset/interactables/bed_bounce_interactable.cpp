/*
 * Moves and stretches a sticker along a curve for as long as it lies in the slot. Start finds the
 * curve's range and listens to the slot; placing a sticker sets stickerController and removing it
 * clears it, and Update does nothing while it is null. Each pass of time from 0 to 1 is one
 * bounce.
 */
#include "playset/interactables/bed_bounce_interactable.h"

#include "platform/scene/schema.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/wobbles.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset {

void BedBounceInteractable::Describe(Schema<BedBounceInteractable>& schema) {
  schema.Field("bouncingObject", &BedBounceInteractable::bouncingObject);
  schema.Field("bounceCurve", &BedBounceInteractable::bounceCurve);
  schema.Field("speed", &BedBounceInteractable::speed);
  schema.Field("maxVerticalDistortion", &BedBounceInteractable::maxVerticalDistortion);
  schema.Field("minVerticalDistortion", &BedBounceInteractable::minVerticalDistortion);
  schema.Field("maxHorizontalDistortion", &BedBounceInteractable::maxHorizontalDistortion);
  schema.Field("minHorizontalDistotion", &BedBounceInteractable::minHorizontalDistotion);
}

void BedBounceInteractable::Start() {
  const Ref<DefaultSlotInteractable> slot = GetComponent<DefaultSlotInteractable>();
  // Without a slot, a bouncing object or curve keys nothing is listened to, so Update stays idle.
  // The test must come first, as the minimum of an empty list is undefined.
  if (!slot || !bouncingObject || bounceCurve.Keys().empty()) return;
  // The range comes from the values at the keys alone, not from what the curve reaches between
  // them.
  minCurveValue = std::ranges::min(bounceCurve.Keys(), {}, &Curve::Key::value).value;
  maxCurveValue = std::ranges::max(bounceCurve.Keys(), {}, &Curve::Key::value).value;
  slot->StickerPlaced().AddListener({this, &BedBounceInteractable::OnStickerPlaced});
  slot->StickerRemoved().AddListener({this, [this] { stickerController = nullptr; }});
}

void BedBounceInteractable::OnStickerPlaced(Ref<SceneObject> sticker) {
  // While one sticker bounces, another one placed does not take over.
  if (stickerController) return;
  stickerController = sticker->GetComponent<StickerController>();
  time = 0;
  // Taken from this object, not from the sticker, at the moment of placing.
  basePosition = GetTransform()->LocalPosition();
  baseScale = GetTransform()->LocalScale();
}

void BedBounceInteractable::Update() {
  if (!stickerController) return;
  // Exactly 0 marks the start of a bounce, which is why the end of Update resets time to 0 and
  // does not carry the remainder over.
  if (time == 0) {
    bouncingObject->Wobble();
    PlayOwnSound(*this, "bounce");
  }

  const float height = bounceCurve.Evaluate(time);
  const float share = InverseLerp(minCurveValue, maxCurveValue, height);
  // Width runs against height. With the default fields the top adds 0.5 to the height and takes
  // 0.25 from the width, the bottom does the reverse, and halfway both are 0.
  const Vec3 distortion(-Lerp(-minHorizontalDistotion, maxHorizontalDistortion, share),
                        Lerp(-minVerticalDistortion, maxVerticalDistortion, share), 0);
  stickerController->TransformController().SetInteractableOffset(basePosition + kUp * height);
  stickerController->TransformController().SetInteractableScale(baseScale + distortion);

  time += Time::Delta() * speed;
  if (time >= 1) time = 0;
}

}  // namespace Vantel::Playset
