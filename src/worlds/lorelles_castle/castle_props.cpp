/*
 * Animates props in answer to taps, stickers and a lid. The handlers set state and start effects,
 * and the Update methods work out the pose of the frame from that state. ChestSlot and
 * SlotBounceInteractable shape a sticker through its TransformController while they hold it, and
 * set its scale back to 1 when it leaves. SlotBounceInteractable also starts a Wobbler at each
 * bounce, and Wobbler and Oven share Squash.
 */
#include "worlds/lorelles_castle/castle_props.h"

#include <algorithm>

#include "platform/base/time.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_transform_controller.h"

namespace Vantel::Playset::LorellesCastle {
namespace {

void PlayIfSet(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Play();
}

void StopIfSet(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Stop();
}

/// The squash of a wobble at a value of its curve: 1 at 0.5, wider and shorter above it.
Vec3 Squash(float curveValue, float scaleOffset) {
  // With a scale offset of 0.2, a curve value of 1 gives s = 1 - 0.2 + 0.4 = 1.2 and a scale of
  // (1.2, 0.8, 1.2); a value of 0 gives (0.8, 1.2, 0.8).
  const float s = 1 - scaleOffset + 2 * curveValue * scaleOffset;
  return {s, 2 - s, s};
}

}  // namespace

void ChestSlot::Describe(Schema<ChestSlot>& schema) {
  schema.Field("coinParticles", &ChestSlot::coinParticles);
  schema.Field("doorContainer", &ChestSlot::doorContainer);
  schema.Field("targetHeight", &ChestSlot::targetHeight);
}

void ChestSlot::Start() {
  if (!doorContainer) return;
  doorContainer->Opening().AddListener({this, &ChestSlot::ChestOpening});
  doorContainer->Closing().AddListener({this, &ChestSlot::ChestClosing});
}

void ChestSlot::OnDestroyed() {
  if (!doorContainer) return;
  doorContainer->Opening().RemoveListener({this, &ChestSlot::ChestOpening});
  doorContainer->Closing().RemoveListener({this, &ChestSlot::ChestClosing});
}

void ChestSlot::ChestOpening() { PlayIfSet(coinParticles); }

void ChestSlot::ChestClosing() { StopIfSet(coinParticles); }

void ChestSlot::OnStickerPlaced(const Ref<SceneObject>& sticker) {
  DefaultSlotInteractable::OnStickerPlaced(sticker);
  stickerController = sticker->GetComponent<StickerController>();
  stickerHeight = stickerController ? stickerController->GetHeight() : 1;
  // Update divides by this height, so zero or less is replaced by 1.
  if (stickerHeight <= 0) stickerHeight = 1;
}

void ChestSlot::OnStickerRemoved() {
  // The sticker would keep the chest's scale and perhaps a disabled collider if they were not put
  // back before the reference is dropped.
  if (stickerController) {
    stickerController->TransformController().SetInteractableScale(Vec3(1));
    stickerController->SetMeshColliderEnabled(true);
  }
  DefaultSlotInteractable::OnStickerRemoved();
  stickerController = nullptr;
}

void ChestSlot::Update() {
  if (!doorContainer) return;
  if (!stickerController) {
    // A closed chest takes nothing in: the sticker would vanish as it lands.
    SetColliderEnabled(doorContainer->CurrentState() != DoorContainer::State::Closed);
    return;
  }
  // The size is 0 with the lid shut and 1 with it fully open. Halfway, with a target height of 1
  // and a sticker height of 2, the height mixes to 1.5 and the size is 0.5 * 1.5 / 2 = 0.375.
  const float a = Clamp01(doorContainer->CalculateDoorT());
  const float size = a * Lerp(targetHeight, stickerHeight, a) / stickerHeight;
  stickerController->TransformController().SetInteractableScale(Vec3(size));
  stickerController->SetMeshColliderEnabled(doorContainer->CurrentState() == DoorContainer::State::Open);
}

void Wobbler::Describe(Schema<Wobbler>& schema) {
  schema.Field("curve", &Wobbler::curve);
  schema.Field("thisTransform", &Wobbler::thisTransform);
  schema.Field("scaleOffset", &Wobbler::scaleOffset);
  schema.Field("wobbleSpeed", &Wobbler::wobbleSpeed);
}

void Wobbler::Wobble() {
  wobbling = true;
  wobbleT = 0;
}

void Wobbler::Update() {
  if (!wobbling) return;
  wobbleT += Time::Delta() * wobbleSpeed;
  if (wobbleT >= 1) {
    // Stopped exactly at 1, because the shape set now is the one that stays; the curve has to end
    // at 0.5 to leave the rest shape.
    wobbleT = 1;
    wobbling = false;
  }
  if (thisTransform) thisTransform->SetLocalScale(Squash(curve.Evaluate(wobbleT), scaleOffset));
}

void SlotBounceInteractable::Describe(Schema<SlotBounceInteractable>& schema) {
  schema.Field("bouncingObject", &SlotBounceInteractable::bouncingObject);
  schema.Field("bounceCurve", &SlotBounceInteractable::bounceCurve);
  schema.Field("speed", &SlotBounceInteractable::speed);
  schema.Field("maxVerticalDistortion", &SlotBounceInteractable::maxVerticalDistortion);
  schema.Field("minVerticalDistortion", &SlotBounceInteractable::minVerticalDistortion);
  schema.Field("maxHorizontalDistortion", &SlotBounceInteractable::maxHorizontalDistortion);
  schema.Field("minHorizontalDistotion", &SlotBounceInteractable::minHorizontalDistotion);
}

float SlotBounceInteractable::MapValue(float value, float oldMin, float oldMax, float newMin, float newMax) {
  // For example 0.25 out of 0..1, mapped onto -0.5..0.5, is 0.25 * 1 / 1 - 0.5 = -0.25. The old
  // range is the divisor and must not be empty; Map checks that first.
  return (value - oldMin) * (newMax - newMin) / (oldMax - oldMin) + newMin;
}

float SlotBounceInteractable::GetMinCurveValue(const Curve& curve) {
  // Looks at the keys alone. Map does not clamp, so a curve that swung past its keys would exceed
  // the distortion limits.
  const auto& keys = curve.Keys();
  if (keys.empty()) return 0;
  return std::ranges::min_element(keys, {}, &Curve::Key::value)->value;
}

float SlotBounceInteractable::GetMaxCurveValue(const Curve& curve) {
  const auto& keys = curve.Keys();
  if (keys.empty()) return 0;
  return std::ranges::max_element(keys, {}, &Curve::Key::value)->value;
}

void SlotBounceInteractable::OnCreated() { audioAsset = GetComponent<Vantel::Audio::AudioSourceAsset>(); }

void SlotBounceInteractable::Start() {
  minCurveValue = GetMinCurveValue(bounceCurve);
  maxCurveValue = GetMaxCurveValue(bounceCurve);
  if (minCurveValue == maxCurveValue) {
    Log::Error("The bounce curve of \"{}\" is flat, so its sticker keeps its shape.", Object()->Name());
  }
  ListenToSlot();
}

// The slot beside it may be created after it, so it is looked up once both are there.
void SlotBounceInteractable::ListenToSlot() {
  // Both OnAwake and Start come here; once the slot is found, a later call returns, so the
  // listeners are added once.
  if (trigger) return;
  trigger = GetComponent<DefaultSlotInteractable>();
  if (!trigger) return;
  trigger->StickerPlaced().AddListener({this, &SlotBounceInteractable::OnStickerPlaced});
  trigger->StickerRemoved().AddListener({this, &SlotBounceInteractable::OnStickerRemoved});
}

void SlotBounceInteractable::OnDestroyed() {
  if (!trigger) return;
  trigger->StickerPlaced().RemoveListener({this, &SlotBounceInteractable::OnStickerPlaced});
  trigger->StickerRemoved().RemoveListener({this, &SlotBounceInteractable::OnStickerRemoved});
}

void SlotBounceInteractable::OnStickerPlaced(Ref<SceneObject> sticker) {
  if (stickerController) return;
  stickerController = sticker->GetComponent<StickerController>();
  // Zero makes the next Update start a bounce, with its wobble and sound.
  time = 0;
  // Taken from this component's own transform, not the sticker's; the bounce is added to this
  // pose.
  basePosition = GetTransform()->LocalPosition();
  baseScale = GetTransform()->LocalScale();
}

void SlotBounceInteractable::OnStickerRemoved() {
  if (stickerController) {
    // Back to neutral, or the sticker would carry the pose of its last bounce away with it.
    stickerController->TransformController().SetInteractableOffset(Vec3(0));
    stickerController->TransformController().SetInteractableScale(Vec3(1));
  }
  stickerController = nullptr;
}

float SlotBounceInteractable::Map(float value, float newMin, float newMax) const {
  // A flat curve gives no range to map from: the sticker keeps its shape.
  if (maxCurveValue == minCurveValue) return 0;
  return MapValue(value, minCurveValue, maxCurveValue, newMin, newMax);
}

void SlotBounceInteractable::UpdateYPosition(float offset) {
  stickerController->TransformController().SetInteractableOffset(basePosition + Vec3(0, offset, 0));
}

void SlotBounceInteractable::UpdateScale(float offset) {
  // Width and height work against each other. With a base scale of 1 and limits of 0.25 and 0.5,
  // the lowest curve value gives x = 1.25 and y = 0.5, the highest x = 0.75 and y = 1.5. The depth
  // keeps its base scale.
  stickerController->TransformController().SetInteractableScale(
      {baseScale.x - Map(offset, -minHorizontalDistotion, maxHorizontalDistortion),
       baseScale.y + Map(offset, -minVerticalDistortion, maxVerticalDistortion), baseScale.z});
}

void SlotBounceInteractable::Update() {
  if (!stickerController) return;
  if (time == 0) {
    if (bouncingObject) bouncingObject->Wobble();
    if (audioAsset) audioAsset->Play(BounceSFXId);
  }
  const float a = bounceCurve.Evaluate(time);
  UpdateYPosition(a);
  UpdateScale(a);
  time += Time::Delta() * speed;
  // Set to exactly 0 and not reduced by 1, since the test above looks for 0 to start the next
  // bounce; the part beyond 1 is dropped.
  if (time >= 1) time = 0;
}

void Oven::Describe(Schema<Oven>& schema) {
  schema.Field("onAnimation", &Oven::onAnimation);
  schema.Field("ovenOnTransform", &Oven::ovenOnTransform);
  schema.Field("scaleOffset", &Oven::scaleOffset);
  schema.Field("wobbleSpeed", &Oven::wobbleSpeed);
  schema.Field("steamParticles", &Oven::steamParticles);
  schema.Field("fireParticles", &Oven::fireParticles);
}

void Oven::Start() {
  PoseCycleInteractable::Start();
  audioSource = GetComponent<Vantel::Audio::AudioSourceAsset>();
}

void Oven::StopLoop() {
  // An empty ID stands for no loop, so a second call does nothing.
  if (audioSource && !loopInstanceID.empty()) audioSource->Stop(loopInstanceID);
  loopInstanceID.clear();
}

void Oven::OnTapped() {
  PoseCycleInteractable::OnTapped();
  if (currentSceneObjectIndex == 1) {
    StopLoop();
    if (audioSource) {
      loopInstanceID = audioSource->Play("oven_loop");
      audioSource->Play("oven_start");
    }
    on = true;
    wobbleT = 0;
    PlayIfSet(steamParticles);
    PlayIfSet(fireParticles);
    turningOff = false;
  } else {
    StopLoop();
    if (audioSource) audioSource->Play("oven_stop");
    // The flag "on" stays true, so that Update can finish the pulse before it clears both.
    turningOff = true;
    StopIfSet(steamParticles);
    StopIfSet(fireParticles);
  }
}

void Oven::Update() {
  if (!on) return;
  wobbleT += Time::Delta() * wobbleSpeed;
  if (wobbleT >= 1) {
    if (turningOff) {
      on = turningOff = false;
      wobbleT = 0;
    } else {
      // The remainder is kept, so the pulses follow evenly: 0.95 plus a step of 0.1 goes on at
      // 0.05.
      wobbleT -= 1;
    }
  }
  // This runs in the last frame too: wobbleT is 0 then, so the curve's value at 0 decides the
  // shape the stove is left in.
  if (ovenOnTransform) ovenOnTransform->SetLocalScale(Squash(onAnimation.Evaluate(wobbleT), scaleOffset));
}

void Oven::OnDestroyed() { StopLoop(); }

void PedestalTilt::Describe(Schema<PedestalTilt>& schema) {
  schema.Field("pedestal", &PedestalTilt::pedestal);
  schema.Field("tiltCurveX", &PedestalTilt::tiltCurveX);
  schema.Field("tiltCurveZ", &PedestalTilt::tiltCurveZ);
  schema.Field("tiltTime", &PedestalTilt::tiltTime);
  schema.Field("tiltMultiplier", &PedestalTilt::tiltMultiplier);
}

void PedestalTilt::OnTapped() {
  // A tap in the middle would take the tilted pose as the base, and the pedestal would not come
  // back to where it stood.
  if (isWobbling) return;
  isWobbling = true;
  currentTime = 0;
  TappableInteractable::OnTapped();
  PlayOwnSound(*this, PedestalSound);
  if (pedestal) baseRotation = pedestal->LocalEuler();
}

void PedestalTilt::Update() {
  if (!isWobbling) return;
  if (!pedestal) {
    // Without a pedestal the tilt ends here, so that the next tap is taken again.
    isWobbling = false;
    return;
  }
  // Half of the default 1.5 seconds gives u = 0.5; a curve value of 0.2 there tilts by 0.2 * 75 =
  // 15 degrees from the base. The tilt time has to be above zero.
  const float u = currentTime / tiltTime;
  const float degrees = static_cast<float>(tiltMultiplier);
  pedestal->SetLocalEuler({tiltCurveX.Evaluate(u) * degrees + baseRotation.x, baseRotation.y,
                           tiltCurveZ.Evaluate(u) * degrees + baseRotation.z});
  currentTime += Time::Delta();
  if (currentTime >= tiltTime) {
    // Set outright, so that the pedestal ends in its base pose whatever the curves give at their
    // end.
    pedestal->SetLocalEuler(baseRotation);
    isWobbling = false;
  }
}

void Banner::Describe(Schema<Banner>& schema) {
  schema.Field("particles1", &Banner::particles1);
  schema.Field("particles2", &Banner::particles2);
}

void Banner::OnTapped() {
  TappableInteractable::OnTapped();
  // Either particle system may be left unset.
  PlayIfSet(particles1);
  PlayIfSet(particles2);
}

void Barrel::Describe(Schema<Barrel>& schema) {
  schema.Field("particles", &Barrel::particles);
  schema.Field("particles2", &Barrel::particles2);
}

void Barrel::OnTapped() {
  TappableInteractable::OnTapped();
  PlayIfSet(particles);
  PlayIfSet(particles2);
}

}  // namespace Vantel::Playset::LorellesCastle
