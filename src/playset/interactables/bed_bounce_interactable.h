#pragma once

#include "platform/math/curve.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Vantel::Playset {

class BedWobbler;
class StickerController;

/// Bounces the sticker in the `DefaultSlotInteractable` of its object, with the sound "bounce": tall and thin at the
/// top, squat at the bottom. Its object's local position and scale are added to the sticker's.
class BedBounceInteractable final : public Component {
 public:
  static void Describe(Schema<BedBounceInteractable>& schema);

 private:
  void Start() override;
  void Update() override;
  void OnStickerPlaced(Ref<SceneObject> sticker);

  Ref<BedWobbler> bouncingObject;
  Curve bounceCurve;  // height, over 0..1
  float speed = 1;    // bounces a second
  float maxVerticalDistortion = 0.5f, minVerticalDistortion = 0.5f;
  float maxHorizontalDistortion = 0.25f, minHorizontalDistotion = 0.25f;

  Ref<StickerController> stickerController;
  float time = 0;
  Vec3 basePosition, baseScale;
  float minCurveValue = 0, maxCurveValue = 0;
};

}  // namespace Vantel::Playset
