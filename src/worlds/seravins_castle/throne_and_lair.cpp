/*
 * Drives two tap effects, the throne room's swap and the lair's lightning. The throne works
 * through coroutines: a tap starts one for the statues and one for the room, which run side by
 * side, and the flag that drops further taps falls when the room's one ends. The lair works the
 * other way round: a tap only refills timers and fires the bolts, and Update moves the glow, the
 * cave and its eyes from those timers each frame. Each bolt runs its own coroutine over its line's
 * points.
 */
#include "worlds/seravins_castle/throne_and_lair.h"

#include <cmath>

#include "platform/base/time.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::SeravinCastle {

namespace {

const PropertyId positionId = "_Position", percentageId = "_Percentage", radiusId = "_Radius";
const PropertyId sliceAmountID = "_SliceAmount", alphaBlendID = "_AlphaBlend";
const PropertyId caveEffectPropertyId = "_EffectT", colorId = "_Color";

constexpr float kTau = 2 * kPi;

// Gives null for a missing object or renderer. The setters below accept null, so an effect goes on
// without the part that is not there.
Shared<Material> OwnMaterialOf(const Ref<SceneObject>& object) {
  if (!object) return nullptr;
  const Ref<Renderer> renderer = object->GetComponent<Renderer>();
  return renderer ? renderer->OwnMaterial() : nullptr;
}

Shared<Material> OwnMaterialOf(const Ref<Renderer>& renderer) { return renderer ? renderer->OwnMaterial() : nullptr; }

void SetFloatIfAny(const Shared<Material>& material, PropertyId id, float value) {
  if (material) material->SetFloat(id, value);
}

// The colour is set to white outright, so whatever tint the material had is replaced and only the
// alpha varies.
void SetAlpha(const Shared<Material>& material, float alpha) {
  if (material) material->SetColor(colorId, Color(1, 1, 1, alpha));
}

void PlayIfSet(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Play();
}

void PlayIfSet(const Ref<AudioSource>& source) {
  if (source) source->Play();
}

}  // namespace

void SwapSettings::Describe(Schema<SwapSettings>& schema) {
  schema.Field("curve", &SwapSettings::curve);
  schema.Field("outroCurve", &SwapSettings::outroCurve);
  schema.Field("initialRadius", &SwapSettings::initialRadius);
  schema.Field("outroRadius", &SwapSettings::outroRadius);
  schema.Field("animationTime", &SwapSettings::animationTime);
  schema.Field("fadeOutTime", &SwapSettings::fadeOutTime);
}

void MaterialSettings::Describe(Schema<MaterialSettings>& schema) {
  schema.Field("roomNormalUnlit", &MaterialSettings::roomNormalUnlit);
  schema.Field("roomRedUnlit", &MaterialSettings::roomRedUnlit);
  schema.Field("roomAnimated", &MaterialSettings::roomAnimated);
}

void ThroneTextureSwap::Describe(Schema<ThroneTextureSwap>& schema) {
  schema.Field("elephanteStatue", &ThroneTextureSwap::elephanteStatue);
  schema.Field("snakeStatue", &ThroneTextureSwap::snakeStatue);
  schema.Field("roomTag", &ThroneTextureSwap::roomTag);
  schema.Field("transitionTime", &ThroneTextureSwap::transitionTime);
  schema.Field("explosionParticleSystem", &ThroneTextureSwap::explosionParticleSystem);
  schema.Field("showCurve", &ThroneTextureSwap::showCurve);
  schema.Field("swapSettings", &ThroneTextureSwap::swapSettings);
  schema.Field("materialSettings", &ThroneTextureSwap::materialSettings);
}

// Its own creation, in place of the tappable's: the throne has no hint.
void ThroneTextureSwap::OnCreated() {
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  // Without a tag the list stays empty: the statues still swap, but the room keeps its materials.
  if (!roomTag.empty()) taggedItems = FindObjectsWithTag(roomTag);
  elephantMat = OwnMaterialOf(elephanteStatue);
  snakeMat = OwnMaterialOf(snakeStatue);
}

// Puts the scene in the state that isEvil = false stands for, whichever statue was left active in
// the scene.
void ThroneTextureSwap::Start() {
  if (elephanteStatue) elephanteStatue->SetActive(true);
  if (snakeStatue) snakeStatue->SetActive(false);
  roomMaterials.clear();
  SetRoomMaterial(materialSettings.roomNormalUnlit);
}

// The coroutines use this object's fields after each wait, so they must not outlive it.
void ThroneTextureSwap::OnDestroyed() { StopAllTasks(); }

// A null material leaves the room as it is, rather than stripping the renderers of theirs.
void ThroneTextureSwap::SetRoomMaterial(const Shared<Material>& material) {
  if (!material) return;
  for (const Ref<SceneObject>& item : taggedItems) {
    if (const Ref<Renderer> renderer = item ? item->GetComponent<Renderer>() : nullptr) renderer->SetMaterial(material);
  }
}

// The flag goes up before either coroutine starts and is cleared by the background one. By default
// that takes 1 + 2 = 3 seconds, by which time the two statue phases of 1 second each are over;
// longer statue phases need a longer background to stay covered.
void ThroneTextureSwap::OnTapped() {
  if (isPlaying) return;
  isPlaying = true;
  if (isEvil) {
    StartTask(DisplayElephant());
    StartTask(AnimateBGOutro(1));
  } else {
    StartTask(DisplaySnake());
    StartTask(AnimateBGIntro(1));
  }
  TappableInteractable::OnTapped();
}

// The parent's position, or the throne's own when it has no parent. The animations ask again each
// frame, so the circle follows a throne that moves.
Vec4 ThroneTextureSwap::Centre() const {
  const Ref<SceneObject> parent = Object()->Parent();
  return {parent ? parent->GetTransform()->Position() : GetTransform()->Position(), 0};
}

// Puts the animated look on the tagged renderers and collects the materials that SetMaterialProps
// then drives. The list is emptied first, so materials of an earlier swap are not driven again.
void ThroneTextureSwap::PrepareMaterials() {
  roomMaterials.clear();
  for (const Ref<SceneObject>& item : taggedItems) {
    const Ref<Renderer> renderer = item ? item->GetComponent<Renderer>() : nullptr;
    if (!renderer || !materialSettings.roomAnimated) continue;
    // Must come before OwnMaterial, so that the material collected is the animated one and not the
    // look it replaces.
    renderer->SetMaterial(materialSettings.roomAnimated);
    roomMaterials.push_back(renderer->OwnMaterial());
  }
  // isEvil still holds the old side here, as it changes only when the animation ends. The circle
  // therefore starts at 70 when leaving evil and at 0 when leaving good, and holds there through
  // the delay.
  SetMaterialProps(Centre(), 1, isEvil ? MaxRadius : 0);
}

void ThroneTextureSwap::SetMaterialProps(const Vec4& position, float percentage, float radius) {
  for (const Shared<Material>& material : roomMaterials) {
    material->SetVector(positionId, position);
    material->SetFloat(percentageId, percentage);
    material->SetFloat(radiusId, radius);
  }
}

Task ThroneTextureSwap::AnimateBGIntro(float delay) {
  PrepareMaterials();
  co_await Seconds(delay);
  for (float t = 0; t < swapSettings.animationTime; t += Time::Delta()) {
    // The curve scales the full radius: a value of 0.5 draws a circle of 0.5 * 70 = 35.
    SetMaterialProps(Centre(), 1, swapSettings.curve.Evaluate(t / swapSettings.animationTime) * MaxRadius);
    co_await NextFrame();
  }
  // Once the circle is full, the plain red look takes over and the animated materials are let go.
  // The next tap is accepted only after this, so it cannot meet a half-finished room.
  SetRoomMaterial(materialSettings.roomRedUnlit);
  roomMaterials.clear();
  isPlaying = false;
  isEvil = true;
}

Task ThroneTextureSwap::AnimateBGOutro(float delay) {
  PrepareMaterials();
  co_await Seconds(delay);
  for (float t = 0; t < swapSettings.fadeOutTime; t += Time::Delta()) {
    const float a = swapSettings.outroCurve.Evaluate(t / swapSettings.fadeOutTime);
    // The radius shrinks only if outroCurve falls, from 1 at the start to 0 at the end. With both
    // radii at 70, a start at 1 carries on from where PrepareMaterials set the circle.
    SetMaterialProps(Centre(), 1, a * swapSettings.outroRadius);
    SetFloatIfAny(elephantMat, alphaBlendID, a);
    co_await NextFrame();
  }
  SetRoomMaterial(materialSettings.roomNormalUnlit);
  roomMaterials.clear();
  isPlaying = false;
  isEvil = false;
}

// Runs in two phases of transitionTime each: the elephant is sliced away from 0 to 5, the statues
// change places under the burst, then the snake is put together from 5 back to 0.
Task ThroneTextureSwap::DisplaySnake() {
  if (audioSourceAsset) audioSourceAsset->Play(statueEvilSFX);
  for (float t = 0; t < transitionTime; t += Time::Delta()) {
    const float c = showCurve.Evaluate(t / transitionTime);
    SetFloatIfAny(elephantMat, sliceAmountID, 5 * c);
    SetFloatIfAny(elephantMat, alphaBlendID, c);
    co_await NextFrame();
  }
  // The loop ends before the curve is read at 1, so the end values are set by hand. They also
  // cover a transitionTime of 0, where the loop is skipped and nothing is divided.
  SetFloatIfAny(elephantMat, alphaBlendID, 1);
  SetFloatIfAny(elephantMat, sliceAmountID, 5);
  if (elephanteStatue) elephanteStatue->SetActive(false);
  if (snakeStatue) snakeStatue->SetActive(true);
  PlayIfSet(explosionParticleSystem);
  co_await NextFrame();
  for (float t = 0; t < transitionTime; t += Time::Delta()) {
    // The same curve run backwards: a value of 0.25 gives 5 - 1.25 = 3.75, and 1 gives a whole
    // statue.
    SetFloatIfAny(snakeMat, sliceAmountID, 5 - 5 * showCurve.Evaluate(t / transitionTime));
    co_await NextFrame();
  }
  SetFloatIfAny(snakeMat, sliceAmountID, 0);
}

Task ThroneTextureSwap::DisplayElephant() {
  if (audioSourceAsset) audioSourceAsset->Play(statueGoodSFX);
  for (float t = 0; t < transitionTime; t += Time::Delta()) {
    SetFloatIfAny(snakeMat, sliceAmountID, 5 * showCurve.Evaluate(t / transitionTime));
    co_await NextFrame();
  }
  // The snake is left at 5, so it is still fully sliced when DisplaySnake next shows it.
  SetFloatIfAny(snakeMat, sliceAmountID, 5);
  if (snakeStatue) snakeStatue->SetActive(false);
  if (elephanteStatue) elephanteStatue->SetActive(true);
  co_await NextFrame();
  PlayIfSet(explosionParticleSystem);
  for (float t = 0; t < transitionTime; t += Time::Delta()) {
    SetFloatIfAny(elephantMat, sliceAmountID, 5 - 5 * showCurve.Evaluate(t / transitionTime));
    SetFloatIfAny(elephantMat, alphaBlendID, 5 - t);
    co_await NextFrame();
  }
  SetFloatIfAny(elephantMat, alphaBlendID, 1);
  SetFloatIfAny(elephantMat, sliceAmountID, 0);
}

void ForkLightning::Describe(Schema<ForkLightning>& schema) {
  schema.Field("widthAlongCurve", &ForkLightning::widthAlongCurve);
  schema.Field("sizeOverTime", &ForkLightning::sizeOverTime);
  schema.Field("horizontalMagnitude", &ForkLightning::horizontalMagnitude);
  schema.Field("phaseMod", &ForkLightning::phaseMod);
  schema.Field("phaseSpeed", &ForkLightning::phaseSpeed);
  schema.Field("duration", &ForkLightning::duration);
  schema.Field("effectIntensityVariation", &ForkLightning::effectIntensityVariation);
}

void ForkLightning::OnCreated() {
  lineRenderer = GetComponent<LineRenderer>();
  if (lineRenderer) {
    // Read before the first flicker, since the effect overwrites the line's width each frame and
    // would otherwise compound it.
    baseWidth = lineRenderer->width;
    lineRenderer->SetEnabled(false);
  }
  // A random start keeps bolts fired by the same tap from swaying in step.
  phase = Random().Value() * kTau;
}

void ForkLightning::OnDestroyed() { effectTask.Stop(); }

void ForkLightning::Play() {
  // A bolt played again starts over at full duration; two coroutines on one line would overwrite
  // each other's points and hide it early.
  effectTask.Stop();
  effectTask = StartTask(DoLightningEffect());
}

Task ForkLightning::DoLightningEffect() {
  float timeLeft = duration;
  float previousPhase = phase;
  if (lineRenderer) lineRenderer->SetEnabled(true);
  while (timeLeft > 0) {
    timeLeft = std::max(0.0f, timeLeft - Time::Delta());
    // Steps on by a random share of the top speed, so the flicker is uneven. At 4 turns a second
    // and 60 frames a second a step is at most 4 * 2π / 60, about 0.42 radians. Repeat keeps the
    // phase within one turn.
    phase = Repeat(previousPhase + phaseSpeed * kTau * Time::Delta() * Random().Value(), kTau);
    // Read by the time left, so the curve runs from 1 down to 0: a quarter of the way through, it
    // is read at 0.75.
    const float size = sizeOverTime.Evaluate(duration > 0 ? timeLeft / duration : 0);
    if (lineRenderer) {
      std::vector<Vec3>& points = lineRenderer->points;
      const auto count = static_cast<float>(points.size());
      for (size_t i = 0; i < points.size(); ++i) {
        // Divided by the count, not count - 1, so four points lie at 0, 0.25, 0.5 and 0.75 when
        // phaseMod is 1. phaseMod stretches the place where widthAlongCurve is read as well as the
        // sine.
        const float along = phaseMod * static_cast<float>(i) / count;
        // Only x is replaced; y and z keep the course of the bolt as it was laid out.
        points[i].x = std::sin(along * kTau + phase) * horizontalMagnitude * widthAlongCurve.Evaluate(along);
      }
      // The cosine swings the width about its size: with a base of 0.1, a size of 1 and a
      // variation of 0.1 it runs between 0.09 and 0.11.
      lineRenderer->width = baseWidth * (size + size * effectIntensityVariation * std::cos(phase));
    }
    previousPhase = phase;
    co_await NextFrame();
  }
  if (lineRenderer) lineRenderer->SetEnabled(false);
  effectTask = {};
}

void MoldricsLairController::Describe(Schema<MoldricsLairController>& schema) {
  schema.Field("hourGlassTappable", &MoldricsLairController::hourGlassTappable);
  schema.Field("lightningBallTappable", &MoldricsLairController::lightningBallTappable);
  schema.Field("sheetLightningAudio", &MoldricsLairController::sheetLightningAudio);
  schema.Field("forkLihtningAudio", &MoldricsLairController::forkLihtningAudio);
  schema.Field("caveAppearAudioSource", &MoldricsLairController::caveAppearAudioSource);
  schema.Field("sheetLightningParticles", &MoldricsLairController::sheetLightningParticles);
  schema.Field("sparkParticles", &MoldricsLairController::sparkParticles);
  schema.Field("forkLightningEffects", &MoldricsLairController::forkLightningEffects);
  schema.Field("forkLightningGlow", &MoldricsLairController::forkLightningGlow);
  schema.Field("ringGlow", &MoldricsLairController::ringGlow);
  schema.Field("grottomere", &MoldricsLairController::grottomere);
  schema.Field("grottomereEye", &MoldricsLairController::grottomereEye);
  schema.Field("caveEffectDuration", &MoldricsLairController::caveEffectDuration);
}

void MoldricsLairController::OnCreated() {
  for (const auto& tappable : {hourGlassTappable, lightningBallTappable})
    if (tappable) tappable->Tapped().AddListener({this, &MoldricsLairController::OnTap});
}

void MoldricsLairController::OnDestroyed() {
  // The same tappables and the same method as in OnCreated, so that no tap reaches a controller
  // that is gone.
  for (const auto& tappable : {hourGlassTappable, lightningBallTappable})
    if (tappable) tappable->Tapped().RemoveListener({this, &MoldricsLairController::OnTap});
  StopAllTasks();
}

void MoldricsLairController::Start() {
  forkLightningGlowMaterial = OwnMaterialOf(forkLightningGlow);
  ringGlowMaterial = OwnMaterialOf(ringGlow);
  caveMaterial = OwnMaterialOf(grottomere);
  caveEyeMaterial = OwnMaterialOf(grottomereEye);
}

void MoldricsLairController::OnTap() {
  // Both timers are set, not added to, so quick taps keep the cave for 4 seconds after the last
  // one instead of piling up.
  effectTimeLeft = caveEffectDuration;
  forkLightningGlowTimer = forkLightningGlowDuration;
  PlayIfSet(forkLihtningAudio);
  PlayIfSet(sparkParticles);
  for (const Ref<ForkLightning>& bolt : forkLightningEffects)
    if (bolt) bolt->Play();
  // effectT is still the value of the last Update, so the sound plays only when the cave was
  // wholly hidden; a tap while it shows or fades just extends it.
  if (effectT <= 0) PlayIfSet(caveAppearAudioSource);
}

void MoldricsLairController::Update() {
  const float dt = Time::Delta();
  effectTimeLeft = std::max(effectTimeLeft - dt, 0.0f);
  // At 0.8 a second the cave takes 1.25 seconds to appear, and as long to fade once the time left
  // reaches 0.
  effectT = Clamp01(effectT + (effectTimeLeft > 0 ? hourGlassEffectSpeed : -hourGlassEffectSpeed) * dt);
  SetFloatIfAny(caveMaterial, caveEffectPropertyId, effectT);
  SetAlpha(ringGlowMaterial, effectT);
  // The eyes wait for the cave to be complete, then open in 1 / 8 = 0.125 seconds. They start to
  // close as soon as effectT drops below 1, well ahead of the cave.
  caveEyeT = Clamp01(caveEyeT + (effectT >= 1 ? eyeAppearSpeed : -eyeAppearSpeed) * dt);
  SetAlpha(caveEyeMaterial, caveEyeT);

  sheetLightningTime -= dt;
  if (sheetLightningTime <= 0) {
    // The next flash comes 2 to 4 seconds on, counted afresh from this frame.
    sheetLightningTime = sheetLightningInterval + sheetLightningIntervalVariation * Random().Value();
    if (sheetLightningParticles) sheetLightningParticles->Emit(1);
    PlayIfSet(sheetLightningAudio);
  }

  // A negative frame time cannot wind the timer back up. From 0.8 the alpha falls in a straight
  // line: 0.4 left gives 0.5.
  forkLightningGlowTimer -= std::max(dt, 0.0f);
  // The timer runs on below 0; the glow stays out rather than taking a negative alpha.
  SetAlpha(forkLightningGlowMaterial, std::max(forkLightningGlowTimer / forkLightningGlowDuration, 0.0f));
}

}  // namespace Vantel::Playset::SeravinCastle
