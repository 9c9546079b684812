/*
 * Drives the castle's bedroom and hall props. Most of them subscribe to a slot or a tappable part
 * when they are created or started, and unsubscribe when destroyed. Their handlers change a little
 * state and play effects; gradual changes then run either in a coroutine, as for the beds and the
 * torch, or in Update, as for the breathing sticker, the wheel and the candle halos. Glows and
 * colours are written as properties of materials that the props get from their renderers with
 * OwnMaterial. The mirror is a flipped camera whose picture the glass shows.
 */
#include "worlds/delphy_castle/bedroom_props.h"

#include <cmath>
#include <numbers>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/texture.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"

using Vantel::Playset::SlotInteractable;
using Vantel::Playset::StickerController;

namespace {

const PropertyId kBedColorId = "_BedColor", kFadeId = "_Fade", kLightLevelId = "_LightLevel";
// One full turn in radians, so that a phase of 0..1 covers one period of a sine.
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

void DelphysBed::Describe(Schema<DelphysBed>& schema) {
  schema.Field("bedTransform", &DelphysBed::bedTransform);
  schema.Field("featherParticles", &DelphysBed::featherParticles);
  schema.Field("snoringParticles", &DelphysBed::snoringParticles);
  schema.Field("audioAsset", &DelphysBed::audioAsset);
  schema.Field("squashAmount", &DelphysBed::squashAmount);
  schema.Field("squashTime", &DelphysBed::squashTime);
  schema.Field("squashCurve", &DelphysBed::squashCurve);
  schema.Field("breathingSpeed", &DelphysBed::breathingSpeed);
  schema.Field("breathingScaleRange", &DelphysBed::breathingScaleRange);
}

void DelphysBed::OnCreated() {
  slot = GetComponent<SlotInteractable>();
  if (!slot) {
    Log::Error("{}: the bed needs a slot on its own object", Object()->Path());
    return;
  }
  slot->StickerLoadedInSlot().AddListener({this, &DelphysBed::OnStickerLoadedInSlot});
  slot->StickerPlaced().AddListener({this, &DelphysBed::OnStickerPlaced});
  slot->StickerRemoved().AddListener({this, &DelphysBed::OnStickerRemoved});
}

void DelphysBed::OnEnabled() {
  // The rest pose is read on the first enabling only. Read again while a sticker lies in the bed,
  // the squashed pose would pass for the rest pose and each later squash would go deeper.
  if (std::exchange(enabledOnce, true)) return;
  originalBedScale = bedTransform->LocalScale().z;
  originalStickerY = GetTransform()->LocalPosition().y;
}

void DelphysBed::OnDestroyed() {
  StopAllTasks();
  // Without a slot nothing was subscribed in OnCreated, so there is nothing to remove.
  if (!slot) return;
  slot->StickerLoadedInSlot().RemoveListener({this, &DelphysBed::OnStickerLoadedInSlot});
  slot->StickerPlaced().RemoveListener({this, &DelphysBed::OnStickerPlaced});
  slot->StickerRemoved().RemoveListener({this, &DelphysBed::OnStickerRemoved});
}

void DelphysBed::OnSticker(const Ref<StickerController>& placed, bool playPlacementAudio) {
  sticker = placed;
  // The sine starts at 0, so the sticker begins at its normal size and does not jump.
  breathingTime = 0;
  const Ref<Transform> snore = snoringParticles->GetTransform();
  Vec3 above = snore->LocalPosition();
  // Puts the snoring one full sticker height above the bed's rest height: with a rest y of 0.5 and
  // a half height of 0.4, at y 1.3.
  above.y = originalStickerY + 2 * sticker->TransformController().halfHeight;
  snore->SetLocalPosition(above);
  // A squash still running from an earlier change would write the same scale and position as the
  // new one.
  StopAllTasks();
  // Both targets derive from the rest pose, not the current one. At 0.85, a bed of z scale 2 and
  // height 1 goes to 1.7 and 0.85.
  StartTask(SquishBed(originalBedScale * squashAmount, squashAmount * originalStickerY));
  if (playPlacementAudio) audioAsset->Play(BedAudioId);
  // The id is kept so that OnStickerRemoved can stop this very loop.
  snoringLoopId = audioAsset->Play(SnoringAudioId);
  featherParticles->Play();
  snoringParticles->Play();
}

void DelphysBed::OnStickerRemoved() {
  // Cleared first, since Update breathes for as long as a sticker is held.
  sticker = nullptr;
  StopAllTasks();
  StartTask(SquishBed(originalBedScale, originalStickerY));
  snoringParticles->Stop();
  audioAsset->Stop(snoringLoopId);
  // The empty bed shows its hint again, as it did before the first sleeper.
  slot->ResetSlotHighlight();
}

Task DelphysBed::SquishBed(float targetZScale, float targetYValue) {
  // Starting from the present pose lets a squash that was cut short by a new one carry on without
  // a jump.
  const Vec3 startScale = bedTransform->LocalScale();
  const Vec3 startPosition = GetTransform()->LocalPosition();
  const Vec3 endScale{startScale.x, startScale.y, targetZScale};
  const Vec3 endPosition{startPosition.x, targetYValue, startPosition.z};
  for (float time = 0; time < squashTime; time += Time::Delta()) {
    const float amount = squashCurve.Evaluate(time / squashTime);
    bedTransform->SetLocalScale(Lerp(startScale, endScale, amount));
    GetTransform()->SetLocalPosition(Lerp(startPosition, endPosition, amount));
    co_await NextFrame();
  }
  // The end goes through the curve as well, so a curve that does not finish at 1 settles where it
  // points and not at the target. With a squash time of 0 this is the only step.
  const float amount = squashCurve.Evaluate(1);
  bedTransform->SetLocalScale(Lerp(startScale, endScale, amount));
  GetTransform()->SetLocalPosition(Lerp(startPosition, endPosition, amount));
}

void DelphysBed::Update() {
  if (!sticker) return;
  // With a range of 0.05 the scale swings between 0.95 and 1.05.
  const float breath = std::sin(breathingTime) * breathingScaleRange;
  stickerScale = Vec3(1 + breath);
  sticker->TransformController().SetInteractableScale(stickerScale);
  breathingTime += Time::Delta() * breathingSpeed;
}

namespace Vantel::Playset::DelphyCastle {

void FairyBed::Describe(Schema<FairyBed>& schema) {
  schema.Field("bedColors", &FairyBed::bedColors);
  schema.Field("bedRenderer", &FairyBed::bedRenderer);
  schema.Field("audioAsset", &FairyBed::audioAsset);
  schema.Field("particles", &FairyBed::particles);
  schema.Field("timeToChangeColor", &FairyBed::timeToChangeColor);
}

void FairyBed::OnEnabled() {
  // The material is fetched once and kept, so enabling the bed again changes nothing.
  if (bedMaterial) return;
  bedMaterial = bedRenderer->OwnMaterial();
}

void FairyBed::OnTapped() {
  TappableInteractable::OnTapped();
  // Also keeps the remainder below from dividing by zero.
  if (bedColors.empty()) return;
  // A quick second tap replaces the fade under way; two at once would fight over the colour.
  colorChangeRoutine.Stop();
  // The index starts at 0, so the first tap shows the second colour; with three colours the order
  // is 1, 2, 0. A single colour just fades to itself.
  colorIndex = (colorIndex + 1) % static_cast<int>(bedColors.size());
  colorChangeRoutine = StartTask(ChangeColor(bedColors[colorIndex]));
  if (particles) particles->Play();
  if (audioAsset) audioAsset->Play(AudioId);
}

Task FairyBed::ChangeColor(Color target) {
  // Read from the material rather than from the list, so a fade that was interrupted goes on from
  // the blend on show.
  const Color old = bedMaterial->GetColor(kBedColorId);
  for (float time = 0; time < timeToChangeColor; time += Time::Delta()) {
    bedMaterial->SetColor(kBedColorId, Lerp(old, target, time / timeToChangeColor));
    co_await NextFrame();
  }
  bedMaterial->SetColor(kBedColorId, target);
}

void SpinningWheel::Describe(Schema<SpinningWheel>& schema) {
  schema.Field("trigger", &SpinningWheel::trigger);
  schema.Field("wheelTransform", &SpinningWheel::wheelTransform);
  schema.Field("spinningWheelRenderers", &SpinningWheel::spinningWheelRenderers);
  schema.Field("glowRenderer", &SpinningWheel::glowRenderer);
  schema.Field("pointGlowRenderer", &SpinningWheel::pointGlowRenderer);
  schema.Field("hellFireParticleSystem", &SpinningWheel::hellFireParticleSystem);
  schema.Field("wheelSpeedMax", &SpinningWheel::wheelSpeedMax);
  schema.Field("wheelSlowDown", &SpinningWheel::wheelSlowDown);
  schema.Field("wheelTapSpeed", &SpinningWheel::wheelTapSpeed);
  schema.Field("pointPulseMin", &SpinningWheel::pointPulseMin);
  schema.Field("pointPulseSpeed", &SpinningWheel::pointPulseSpeed);
  schema.Field("pitchOffset", &SpinningWheel::pitchOffset);
  schema.Field("audioLoop", &SpinningWheel::audioLoop);
  schema.Field("audioOnTap", &SpinningWheel::audioOnTap);
}

void SpinningWheel::OnStart() {
  // A second start would subscribe the tap twice and add the materials again.
  if (std::exchange(started, true)) return;
  trigger->Tapped().AddListener({this, &SpinningWheel::OnTap});
  glowMaterial = glowRenderer->OwnMaterial();
  pointGlowMaterial = pointGlowRenderer->OwnMaterial();
  for (const Ref<Renderer>& renderer : spinningWheelRenderers)
    spinningWheelMaterials.push_back(renderer->OwnMaterial());
  pointGlowTransform = pointGlowRenderer->GetTransform();
  pointInitialScale = pointGlowTransform->LocalScale();
}

void SpinningWheel::OnDestroyed() {
  // The listener exists only once OnStart has run.
  if (started && trigger) trigger->Tapped().RemoveListener({this, &SpinningWheel::OnTap});
}

void SpinningWheel::OnTap() {
  // Uses the speed before this tap's push, so a tap on a still wheel sounds at pitch 1. At half
  // the top speed an offset of 0.1 gives 1.05.
  audioOnTap->pitch = 1 + pitchOffset * rotateSpeed / wheelSpeedMax;
  audioOnTap->PlayOneShot();
  rotateSpeed += wheelTapSpeed;
}

void SpinningWheel::Update() {
  // The materials and the glow's transform are set in OnStart and are null before it.
  if (!started) return;
  const float delta = Time::Delta();
  // Applies both the slowing and the top speed. OnTap adds without a limit, so several taps within
  // one frame can pass the maximum until this line cuts them back.
  rotateSpeed = std::clamp(rotateSpeed - wheelSlowDown * delta, 0.0f, wheelSpeedMax);
  wheelTransform->Rotate({rotateSpeed, 0, 0});

  // The glow trails the speed: a frame of 0.02 s closes 2% of the gap, so a sudden push brightens
  // the wheel gradually.
  fadeLevel = Lerp(fadeLevel, rotateSpeed / wheelSpeedMax, delta);
  glowMaterial->SetFloat(kFadeId, fadeLevel);

  pointPulsePhase = Repeat(pointPulsePhase + pointPulseSpeed * delta, 1);
  // The sine spans -1 to 1, which makes `pointPulseMin` the middle of the pulse: at 0.5 the pulse
  // runs from 0 to 1.
  const float pulse = pointPulseMin + (1 - pointPulseMin) * std::sin(kTurn * pointPulsePhase);
  pointGlowMaterial->SetFloat(kFadeId, pulse * fadeLevel);
  pointGlowTransform->SetLocalScale(pulse * pointInitialScale);

  for (const Shared<Material>& material : spinningWheelMaterials) material->SetFloat(kFadeId, fadeLevel);

  // Judged by the speed and not by the trailing glow, so the fire answers a tap at once. The
  // IsPlaying tests make Play and Stop act only when the half-speed mark is crossed.
  if (rotateSpeed >= wheelSpeedMax * 0.5f) {
    if (!hellFireParticleSystem->IsPlaying()) hellFireParticleSystem->Play();
  } else if (hellFireParticleSystem->IsPlaying()) {
    hellFireParticleSystem->Stop();
  }
  audioLoop->volume = rotateSpeed / wheelSpeedMax;
}

void CandleFlame::Describe(Schema<CandleFlame>& schema) { schema.Field("haloRenderer", &CandleFlame::haloRenderer); }

void CandleFlame::Init() {
  isPlaying = true;
  // A random start keeps the candles from pulsing in step. Update wraps the phase to 0..1, so only
  // its fraction counts: 2.75 acts as 0.75.
  haloPulsePhase = Random().Value() * 4;
  haloTransform = haloRenderer->GetTransform();
  flameRenderer = GetComponent<Renderer>();
  animator = GetComponent<Animator>();
  if (animator) animator->SetFloat("InitialOffset", Random().Value());
}

void CandleFlame::SetShown(bool shown) {
  if (flameRenderer) flameRenderer->SetEnabled(shown);
  if (haloRenderer) haloRenderer->SetEnabled(shown);
}

void CandleFlame::Play() {
  isPlaying = true;
  SetShown(true);
}

void CandleFlame::Stop() {
  isPlaying = false;
  SetShown(false);
}

void CandleFlame::Update() {
  // `haloTransform` is null until Init has run, so a flame does nothing before its candelabra
  // starts it.
  if (!isPlaying || !haloTransform) return;
  haloPulsePhase = Repeat(haloPulsePhase + Time::Delta(), 1);
  // At an amount of 0.03 the halo's width and height vary between 0.97 and 1.03.
  const float pulse = 1 + pulseAMount * std::sin(kTurn * haloPulsePhase);
  haloTransform->SetLocalScale({pulse, pulse, 1});
}

void Candelabra::Describe(Schema<Candelabra>& schema) {
  schema.Field("candleFlames", &Candelabra::candleFlames);
  schema.Field("trigger", &Candelabra::trigger);
  schema.Field("isActive", &Candelabra::isActive);
}

void Candelabra::OnStart() {
  if (audioSource) return;
  for (const Ref<CandleFlame>& flame : candleFlames) {
    // Init must precede Play, as it finds the flame renderer that Play switches on.
    flame->Init();
    if (isActive) flame->Play();
  }
  trigger->Tapped().AddListener({this, &Candelabra::OnTapped});
  audioSource = GetComponent<AudioSourceAsset>();
}

void Candelabra::OnDestroyed() {
  if (trigger) trigger->Tapped().RemoveListener({this, &Candelabra::OnTapped});
}

void Candelabra::OnTapped() {
  // Flipped first, because the flames and the sound below both follow the new state.
  isActive = !isActive;
  for (const Ref<CandleFlame>& flame : candleFlames) isActive ? flame->Play() : flame->Stop();
  if (audioSource) audioSource->Play(isActive ? sfxOnId : sfxOffId);
}

void TorchLight::Describe(Schema<TorchLight>& schema) {
  schema.Field("roomTag", &TorchLight::roomTag);
  schema.Field("fireParticleSystem", &TorchLight::fireParticleSystem);
  schema.Field("fireAudioLoop", &TorchLight::fireAudioLoop);
  schema.Field("oneShotAudioSource", &TorchLight::oneShotAudioSource);
}

void TorchLight::OnCreated() {
  // The torch lights whatever carries its room's tag; objects without a renderer are logged and
  // left out.
  for (const Ref<SceneObject>& object : FindObjectsWithTag(roomTag)) {
    if (const Ref<Renderer> renderer = object->GetComponent<Renderer>()) {
      renderers.push_back(renderer);
    } else {
      Log::Error("\"{}\" is tagged \"{}\" but has nothing for the torch to light.", object->Name(), roomTag);
    }
  }
  // Inactive children are searched too, so a tappable part that is switched off at creation is
  // still found.
  trigger = Object()->GetComponentInChildren<TappableInteractable>(Inactive::Include);
  if (!trigger) {
    Log::Error("{}: the torch needs a tappable part among its children", Object()->Path());
    return;
  }
  trigger->Tapped().AddListener({this, &TorchLight::OnTapped});
}

void TorchLight::OnDestroyed() {
  StopAllTasks();
  if (trigger) trigger->Tapped().RemoveListener({this, &TorchLight::OnTapped});
}

void TorchLight::OnTapped() {
  isActive = !isActive;
  if (isActive) {
    fireParticleSystem->Play();
    oneShotAudioSource->Play(audioStartId);
  } else {
    fireParticleSystem->Stop();
    oneShotAudioSource->Play(audioStopId);
  }
  // At most one fade may run, since each writes `lightPhase` and the loop's volume.
  StopAllTasks();
  StartTask(FadeLight());
}

Task TorchLight::FadeLight() {
  const float target = isActive ? 1 : 0;
  // Starting from the current level avoids a jump when a tap cuts a fade short. Put out at level
  // 0.5, the torch fades from 0.5 to 0, still over the full 0.3 s.
  const float start = lightPhase;
  // The crackle has to start before the fade in to be heard rising; its counterpart below stops it
  // only after the fade out has brought the volume to 0.
  if (isActive && !fireAudioLoop->IsPlaying()) fireAudioLoop->Play();
  const auto light = [this](float level) {
    lightPhase = level;
    for (const Ref<Renderer>& renderer : renderers)
      if (renderer) renderer->OwnMaterial()->SetFloat(kLightLevelId, lightPhase);
    fireAudioLoop->volume = lightPhase;
  };
  for (float time = 0; time < FadeTime; time += Time::Delta()) {
    light(Lerp(start, target, time / FadeTime));
    co_await NextFrame();
  }
  // The loop ends just short of the target, so the exact level is set here.
  light(target);
  if (!isActive && fireAudioLoop->IsPlaying()) fireAudioLoop->Stop();
}

void MirrorCamera::OnStart() {
  const Ref<Camera> camera = GetComponent<Camera>();
  // Drops a projection set earlier, so that the flip below starts from the camera's own and is not
  // applied on top of another flip.
  camera->SetProjection(std::nullopt);
  // The scale stands on the right and so acts on view space before projecting: a point at x 2 is
  // drawn as if it were at x -2.
  camera->SetProjection(camera->Projection() * glm::scale(Mat4(1), Vec3(-1, 1, 1)));
}

void MirrorGlass::Describe(Schema<MirrorGlass>& schema) {
  schema.Field("mirrorCamera", &MirrorGlass::mirrorCamera);
  schema.Field("resolution", &MirrorGlass::resolution);
}

void MirrorGlass::OnCreated() {
  // One target is shared by both sides: the camera draws into it and the glass shows it as its
  // main texture.
  const Shared<RenderTarget> picture = RenderTarget::Create(resolution.x, resolution.y);
  mirrorCamera->target = picture;
  GetComponent<Renderer>()->OwnMaterial()->SetMainTexture(picture);
}

}  // namespace Vantel::Playset::DelphyCastle
