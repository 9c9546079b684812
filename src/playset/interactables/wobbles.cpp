/*
 * Makes objects wobble by writing their local scale frame by frame. CurveWobble holds the shared
 * state, a running flag and a position along a curve; taps or calls set that state, and Update
 * advances and applies it. ScaleWobble works apart from this, with a timed task and a fading sine
 * around the scale it found at creation.
 */
#include "playset/interactables/wobbles.h"

#include "core/utils/utils.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset {
namespace {

template <class Wobbler>
void DescribeWobble(Schema<Wobbler>& schema, std::string_view curveName) {
  schema.Field(curveName, &CurveWobble::curve);
  schema.Field("thisTransform", &CurveWobble::thisTransform);
  schema.Field("scaleOffset", &CurveWobble::scaleOffset);
  schema.Field("wobbleSpeed", &CurveWobble::wobbleSpeed);
}

}  // namespace

void CurveWobble::Apply() const {
  // With scaleOffset 0.1, a curve value of 1 gives a width of 1.1 and a height of 0.9; a value of
  // 0 gives the reverse.
  const float wide = 1 - scaleOffset + 2 * scaleOffset * curve.Evaluate(wobbleT);
  const glm::bvec3 kept(disableXWobble, disableYWobble, disableZWobble);
  // Axes marked as kept take the transform's present scale, so other code may set them.
  thisTransform->SetLocalScale(glm::mix(Vec3(wide, 2 - wide, wide), thisTransform->LocalScale(), kept));
}

void CurveWobble::RunOnce() {
  if (!wobbling) return;
  wobbleT += Time::Delta() * wobbleSpeed;
  wobbling = wobbleT < 1;
  // Also applied on the frame that ends the wobble, so that the last pose comes from the end of
  // the curve.
  Apply();
}

void WobbleOnTapInteractable::Describe(Schema<WobbleOnTapInteractable>& schema) {
  DescribeWobble(schema, "curve");
  schema.Field("disableXWobble", &CurveWobble::disableXWobble);
  schema.Field("disableYWobble", &CurveWobble::disableYWobble);
  schema.Field("disableZWobble", &CurveWobble::disableZWobble);
}

void WobbleOnTapInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  wobbling = true;
  wobbleT = 0;
}

void ConstantWobbleOnTapInteractable::Describe(Schema<ConstantWobbleOnTapInteractable>& schema) {
  DescribeWobble(schema, "onAnimation");
}

void ConstantWobbleOnTapInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  // A tap at rest starts the wobble, a tap while it runs asks for a stop, and a further tap before
  // the cycle ends withdraws that request.
  turningOff = wobbling && !turningOff;
  wobbling = true;
}

void ConstantWobbleOnTapInteractable::Update() {
  if (!wobbling) return;
  wobbleT += Time::Delta() * wobbleSpeed;
  if (wobbleT >= 1) {
    wobbling = !std::exchange(turningOff, false);
    // The surplus is carried into the next cycle, 1.03 becoming 0.03, to keep the rhythm even. On
    // stopping, 0 leaves the object in the curve's first pose and ready for the next start.
    wobbleT = wobbling ? wobbleT - 1 : 0;
  }
  Apply();
}

void BedWobbler::Describe(Schema<BedWobbler>& schema) { DescribeWobble(schema, "curve"); }

void BedWobbler::Wobble() {
  wobbling = true;
  wobbleT = 0;
}

void ScaleWobble::Describe(Schema<ScaleWobble>& schema) {
  schema.Field("wobbleTransform", &ScaleWobble::wobbleTransform);
  schema.Field("wobbleAmount", &ScaleWobble::wobbleAmount);
  schema.Field("wobbleCount", &ScaleWobble::wobbleCount);
  schema.Field("wobbleDuration", &ScaleWobble::wobbleDuration);
  schema.Field("triggers", &ScaleWobble::triggers);
  schema.Field("hasAudio", &ScaleWobble::hasAudio);
  schema.Method("DoWobble", &ScaleWobble::DoWobble);
}

void ScaleWobble::OnCreated() {
  if (!wobbleTransform) return;
  initialScale = wobbleTransform->LocalScale();
  ListenToTaps(triggers, {this, &ScaleWobble::DoWobble});
}

void ScaleWobble::DoWobble() {
  if (!wobbleTransform) return;
  // Two running tasks would both write the scale. Starting over is smooth to repeat because
  // initialScale was taken at creation, not in mid-wobble.
  wobbling.Stop();
  if (const Ref<AudioSource> source = GetComponent<AudioSource>(); source && hasAudio) source->Play();
  onWobble.Trigger(this);
  wobbling = StartTask(Utils::DoActionForDuration(wobbleDuration, [this](float progress) {
    // The fade falls from 1 to 0, so the wobble ends at the resting scale whatever the count. With
    // 4 half swings, the first peak comes at progress 0.125.
    const float swing = std::sin(progress * wobbleCount * kPi) * SmoothStep(1, 0, progress);
    wobbleTransform->SetLocalScale(initialScale * (1.0f + swing * wobbleAmount));
  }));
}

}  // namespace Vantel::Playset
