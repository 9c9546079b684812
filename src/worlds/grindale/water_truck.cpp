/*
 * Answers taps on a truck's spray and on its hatch, two components that share no state. The spray
 * switches sound and particles at once and hands the ripples to a delayed task, which the next tap
 * replaces. The hatch notes its start and end angles on a tap, and `Update` then turns it frame by
 * frame until it clears `isAnimating`.
 */
#include "worlds/grindale/water_truck.h"

#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::Grindale {
namespace {

constexpr float kRippleDelay = 0.8f;  // seconds
constexpr char kVisible[] = "visible";

}  // namespace

void WaterTruck::Describe(Schema<WaterTruck>& schema) {
  schema.Field("waterParticles", &WaterTruck::waterParticles);
  schema.Field("waterRippleParticles", &WaterTruck::waterRippleParticles);
  schema.Field("RippleAnimator", &WaterTruck::RippleAnimator);
}

void WaterTruck::OnCreated() {
  TappableInteractable::OnCreated();
  audioAsset = GetComponent<Vantel::Audio::AudioSourceAsset>();
}

void WaterTruck::OnTapped() {
  TappableInteractable::OnTapped();
  isPlaying = !isPlaying;
  // Drops a ripple change that is still waiting. With taps at 0 and 0.5 s, the change due at 0.8 s
  // never comes and the later one comes at 1.3 s.
  rippling.Stop();
  if (isPlaying) {
    if (audioAsset) {
      audioAsset->Play(HatchOpenID);
      waterLoopAudioId = audioAsset->Play(WaterSprayID);
    }
    if (waterParticles) waterParticles->Play();
  } else {
    if (audioAsset) {
      audioAsset->Play(HatchCloseID);
      audioAsset->Stop(std::exchange(waterLoopAudioId, ""));
    }
    if (waterParticles) waterParticles->Stop();
  }
  rippling = StartTask(EnableRipple(isPlaying));
}

Task WaterTruck::EnableRipple(bool display) {
  co_await Seconds(kRippleDelay);
  if (RippleAnimator) RippleAnimator->SetBool(kVisible, display);
  if (!waterRippleParticles) co_return;
  if (display) {
    waterRippleParticles->Play();
  } else {
    waterRippleParticles->Stop();
  }
}

void WaterTruckHatch::Describe(Schema<WaterTruckHatch>& schema) {
  schema.Field("hatch", &WaterTruckHatch::hatch);
  schema.Field("animationTime", &WaterTruckHatch::animationTime);
  schema.Field("closedHatchAngle", &WaterTruckHatch::closedHatchAngle);
  schema.Field("openHatchAngle", &WaterTruckHatch::openHatchAngle);
}

void WaterTruckHatch::OnTapped() {
  TappableInteractable::OnTapped();
  if (!hatch) return;
  isOpen = !isOpen;
  currentTime = 0;
  // The x and y read here are written back throughout the swing, so other turns of the hatch
  // meanwhile are lost.
  hatchRotation = hatch->LocalEuler();
  startAngle = hatchRotation.z;
  endAngle = isOpen ? openHatchAngle : closedHatchAngle;
  isAnimating = true;
}

void WaterTruckHatch::Update() {
  if (!isAnimating || !hatch) return;
  // A time of 0 or less counts as finished, which avoids a division by zero. Halfway from 90 to
  // -60 the hatch stands at 15.
  const float fraction = animationTime > 0 ? std::min(currentTime / animationTime, 1.f) : 1;
  hatch->SetLocalEuler({hatchRotation.x, hatchRotation.y, LerpAngle(startAngle, endAngle, fraction)});
  currentTime += Time::Delta();
  if (currentTime > animationTime) {
    hatch->SetLocalEuler({hatchRotation.x, hatchRotation.y, endAngle});
    isAnimating = false;
  }
}

}  // namespace Vantel::Playset::Grindale
