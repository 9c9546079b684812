/*
 * Turns water hits and taps into motion. OnHit and OnTapped change only a little state, and Update
 * turns that into a rotation or a scale each frame. The duck keeps a push level that drains until
 * it is knocked over, and then holds until Reset. The prize adds two independent offsets, one from
 * a tap task and one from a pulse that hits keep going.
 */
#include "worlds/carnival/water/booth_targets.h"

#include "core/utils/utils.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival {

namespace {

constexpr float kPushBackKnockOverAngle = 50;
constexpr float kPushBackSpeed = 16;  // a second of water
constexpr float kTapPushAmount = 0.5f;
constexpr float kKnockedOverPushLevel = 1.5f;
constexpr float kReturnSpeed = 1.3f;  // a second

constexpr float kPulseScale = 0.05f;
constexpr float kPulsesPerSecond = 5;

}  // namespace

void GushwellDuck::Describe(Schema<GushwellDuck>& schema) {
  schema.Field("scoreParticles", &GushwellDuck::scoreParticles);
}

void GushwellDuck::OnAwake() {
  initialRotation = GetTransform()->Rotation();
  offsetRotation = initialRotation * AngleAxis(kPushBackKnockOverAngle, kRight);
}

void GushwellDuck::OnTapped() {
  if (knockedOver) return;
  TappableInteractable::OnTapped();
  GetComponent<AudioSource>()->Play();
  // Taps are capped at 1, and OnHit needs more than 1, so tapping alone cannot knock the duck
  // over.
  pushAmount = std::min(1.0f, pushAmount + kTapPushAmount);
}

void GushwellDuck::OnHit() {
  if (knockedOver) return;
  // Water outruns the drain in Update. With frames of 0.02 seconds a hit adds 0.32 and the drain
  // takes 0.026, so the level goes 0.32, 0.614, 0.908, 1.202 and the fourth hit tips it.
  pushAmount += kPushBackSpeed * Time::Delta();
  if (pushAmount <= 1) return;
  scoreParticles->Play();
  GetComponent<AudioSource>()->Play();
  knockedOver = true;
  pushAmount = kKnockedOverPushLevel;
}

void GushwellDuck::Update() {
  if (!knockedOver) pushAmount = std::max(pushAmount - kReturnSpeed * Time::Delta(), 0.0f);
  // The level is clamped to 1, so after Reset a duck at 1.5 stays down for about 0.5 / 1.3 = 0.38
  // seconds before it starts to rise.
  const float lean = SmoothStep(0, kKnockedOverPushLevel, Clamp01(pushAmount));
  // A weighted sum of two rotations is not of unit length in general, hence the normalizing.
  GetTransform()->SetRotation(glm::normalize(initialRotation * (1 - lean) + offsetRotation * lean));
}

void GushwellPrize::Describe(Schema<GushwellPrize>& schema) {
  schema.Field("tapAnimationCurve", &GushwellPrize::tapAnimationCurve);
  schema.Field("tapAnimationDuration", &GushwellPrize::tapAnimationDuration);
  schema.Field("tapAnimationScale", &GushwellPrize::tapAnimationScale);
  schema.Field("animationTransform", &GushwellPrize::animationTransform);
}

void GushwellPrize::OnTapped() {
  TappableInteractable::OnTapped();
  // The old task must stop first, or both would write tapScaleOffset.
  tapAnimationTask.Stop();
  GetComponent<AudioSource>()->Play();
  tapAnimationTask = StartTask(Utils::DoActionForDuration(tapAnimationDuration, [this](float progress) {
    tapScaleOffset = tapAnimationScale * tapAnimationCurve.Evaluate(progress);
  }));
}

void GushwellPrize::OnHit() {
  // A hit during a pulse only books another one, so the running pulse is not cut short.
  if (isHitAnimating) wasHitThisCycle = true;
  isHitAnimating = true;
}

void GushwellPrize::Update() {
  // The scale is written before the early return, so the final offset of 0 still reaches the
  // transform a frame after the pulse ends.
  animationTransform->SetLocalScale(Vec3(1 + hitScaleOffset + tapScaleOffset));
  if (!isHitAnimating) return;

  animationPhase += kPulsesPerSecond * Time::Delta();
  if (animationPhase > 1) {
    isHitAnimating = std::exchange(wasHitThisCycle, false);
    // A phase of 1.1 carries on at 0.1 if water hit during the cycle, which keeps the rhythm;
    // otherwise it rests at 0.
    animationPhase = isHitAnimating ? Repeat(animationPhase, 1) : 0;
  }
  // The offset is 0 at phase 0 and 1 and peaks at 0.05 at phase 0.5, so pulses join smoothly.
  hitScaleOffset = kPulseScale * (1 - std::cos(2 * kPi * animationPhase)) / 2;
}

}  // namespace Vantel::Playset::BrambelCarnival
