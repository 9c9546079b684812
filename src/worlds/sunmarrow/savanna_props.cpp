/*
 * Runs the savanna's props: a guardian that lifts a sticker, a painting that morphs at a tap, a
 * sky with two drifting layers and a zebra that picks its next animation by weight. They share no
 * state with one another. The guardian is driven by the events of its slot and goes through idle,
 * lift and descend, with a task closing the descent. The painting uses a flag and a task in a
 * similar way, while the sky and the zebra are stepped from their Update methods.
 */
#include "worlds/sunmarrow/savanna_props.h"

#include "core/utils/utils.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::Sunmarrow {
namespace {

const PropertyId kSwapAmount = "_SwapAmount";
// In these vectors x and y hold the tiling of a texture and z and w its offset, which is how
// ScrollLayer reads them.
const PropertyId kPatternTilingOffset = "_CloudPattern_ST";
const PropertyId kInterferenceTilingOffset = "_CloudInterference_ST";

void PlayIfSet(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Play();
}

void StopIfSet(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Stop();
}

}  // namespace

void ObutoController::Describe(Schema<ObutoController>& schema) {
  schema.Field("obutoAnimator", &ObutoController::obutoAnimator);
  schema.Field("obutoGodray", &ObutoController::obutoGodray);
  schema.Field("slotInteractable", &ObutoController::slotInteractable);
  schema.Field("birds", &ObutoController::birds);
  schema.Field("userDrawing", &ObutoController::userDrawing);
  schema.Field("stickerTiltOnLift", &ObutoController::stickerTiltOnLift);
  schema.Field("audioSourceAsset", &ObutoController::audioSourceAsset);
}

// The state is reset at each call, but the listeners are added just once, which the listening flag
// ensures.
void ObutoController::OnStart() {
  state = State::Idle;
  if (!slotInteractable || listening) return;
  slotInteractable->StickerLoadedInSlot().AddListener({this, &ObutoController::OnStickerLoadedInSlot});
  slotInteractable->StickerPlaced().AddListener({this, &ObutoController::OnStickerPlaced});
  slotInteractable->StickerRemoved().AddListener({this, &ObutoController::OnStickerRemoved});
  listening = true;
  slotCollider = slotInteractable->CollisionMesh();
  // The slot and the painting at the guardian's feet never push each other.
  const Ref<Collider> drawingCollider = userDrawing ? userDrawing->GetComponent<Collider>() : Ref<Collider>();
  if (drawingCollider && slotCollider) Physics::IgnoreCollision(*drawingCollider, *slotCollider);
}

void ObutoController::OnDestroyed() {
  if (slotInteractable && listening) {
    slotInteractable->StickerLoadedInSlot().RemoveListener({this, &ObutoController::OnStickerLoadedInSlot});
    slotInteractable->StickerPlaced().RemoveListener({this, &ObutoController::OnStickerPlaced});
    slotInteractable->StickerRemoved().RemoveListener({this, &ObutoController::OnStickerRemoved});
  }
  StopAllTasks();
}

void ObutoController::OnStickerPlaced(Ref<StickerController> sticker) {
  // Placing a sticker starts the lift only from idle, so a lift already begun by the loaded event
  // does not play its sounds and particles twice. The loaded event itself raises the sticker in
  // any state.
  if (state == State::Idle) RaiseSticker();
}

void ObutoController::RaiseSticker() {
  state = State::Lift;
  PlayIfSet(obutoGodray);
  if (audioSourceAsset) audioSourceAsset->Play(obutoLiftSfxID);
  PlayIfSet(birds);
  if (audioSourceAsset) {
    audioSourceAsset->Play(obutoBirdsSfxID);
    audioSourceAsset->Play(obutoGodraySfxID);
  }
  if (obutoAnimator) obutoAnimator->SetBool(obutoLiftAnimParam, true);
}

void ObutoController::Update() {
  if (state != State::Lift || !slotInteractable) return;
  const Ref<Transform> slot = slotInteractable->GetTransform();
  // Each frame covers a share of the angle that is left, so the tilt starts quickly and eases out.
  // At 60 frames a second the share is 2 / 60, about 3 percent.
  slot->SetLocalRotation(Slerp(slot->LocalRotation(), FromEuler(stickerTiltOnLift), 2 * Time::Delta()));
}

void ObutoController::OnStickerRemoved() {
  state = State::Descend;
  // The slot's collider goes off before the descent begins and comes back on at the end of
  // DescendSticker.
  if (slotCollider) slotCollider->SetEnabled(false);
  if (obutoAnimator) obutoAnimator->SetBool(obutoLiftAnimParam, false);
  StopIfSet(obutoGodray);
  StopIfSet(birds);
  StartTask(DescendSticker());
}

// Waits out the length of the animator's state, then puts the slot back to its resting pose. The
// length is read once at the start; without an animator it is 0 and the pose is reset with no
// frame in between.
Task ObutoController::DescendSticker() {
  const float wait = obutoAnimator ? obutoAnimator->StateLength() : 0;
  for (float time = 0; time < wait; time += Time::Delta()) co_await NextFrame();
  if (slotInteractable) {
    const Ref<Transform> slot = slotInteractable->GetTransform();
    slot->SetLocalScale(Vec3(1));
    slot->SetLocalPosition({});
    slot->SetLocalRotation({});
  }
  // The slot has its resting pose and the state is idle before the collider returns, so a sticker
  // placed from then on can start a new lift.
  state = State::Idle;
  if (slotCollider) slotCollider->SetEnabled(true);
}

void TavuroPainting::Describe(Schema<TavuroPainting>& schema) {
  schema.Field("tavuroPainting", &TavuroPainting::tavuroPainting);
  schema.Field("tavuroPaintingTrail", &TavuroPainting::tavuroPaintingTrail);
}

void TavuroPainting::Start() {
  audioSourceAsset = GetComponent<AudioSourceAsset>();
  if (!tavuroPainting) return;
  tavuroPaintingMat = tavuroPainting->OwnMaterial();
  // The material is set to the little tavuro at the start, whatever value it was saved with.
  tavuroPaintingMat->SetFloat(kSwapAmount, 0);
}

float TavuroPainting::SwapAmount() const { return tavuroPaintingMat ? tavuroPaintingMat->GetFloat(kSwapAmount) : 0; }

void TavuroPainting::OnTapped() {
  // The base class hears of each tap, including those ignored below because a morph is still
  // running.
  TappableInteractable::OnTapped();
  if (isPlaying || !tavuroPaintingMat) return;
  isPlaying = true;
  const float swap = tavuroPaintingMat->GetFloat(kSwapAmount);
  PlayIfSet(tavuroPaintingTrail);
  // Taps are refused during a morph, so the value read here is a resting one. The exact comparison
  // relies on the morph back having ended with t = 1, which writes 1 - 1 = 0.
  const bool showsGrown = swap != 0;
  // The sound belongs to the picture shown at the moment of the tap, not to the one it morphs
  // into.
  if (audioSourceAsset) audioSourceAsset->Play(showsGrown ? sfxTavuroAdultID : sfxTavuroChildID);
  StartTask(Morph(!showsGrown));
}

Task TavuroPainting::Morph(bool toGrown) {
  // Over one second t drives the swap amount upwards towards the grown tavuro, or downwards as 1 -
  // t towards the little one.
  Task morph = Utils::DoActionForDuration(
      1, [this, toGrown](float t) { tavuroPaintingMat->SetFloat(kSwapAmount, toGrown ? t : 1 - t); });
  co_await morph;
  // Cleared only once the morph has finished, so two morphs cannot write the swap amount at the
  // same time.
  isPlaying = false;
}

void SkyScroll::Describe(Schema<SkyScroll>& schema) {
  schema.Field("patternScrollSpeed", &SkyScroll::patternScrollSpeed);
  schema.Field("interferenceScrollSpeed", &SkyScroll::interferenceScrollSpeed);
}

Vec4 ScrollLayer(Vec4 tilingOffset, const Vec2& speed, float delta) {
  // With a tiling of 2, an offset of 1.9, a speed of 0.5 and a frame of 0.4 seconds, the sum 2.1
  // wraps to 0.1. Wrapping keeps the offset small, so it does not lose precision over a long
  // session.
  tilingOffset.z = Utils::Loop(tilingOffset.z + speed.x * delta, tilingOffset.x);
  tilingOffset.w = Utils::Loop(tilingOffset.w + speed.y * delta, tilingOffset.y);
  return tilingOffset;
}

void SkyScroll::Start() {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  material = renderer->OwnMaterial();
  // The offsets set in the material are the starting point. From here on the members hold the
  // running values, and Update writes them to the material without reading it again.
  patternTilingOffset = material->GetVector(kPatternTilingOffset);
  interferenceTilingOffset = material->GetVector(kInterferenceTilingOffset);
}

void SkyScroll::Update() {
  // Without a renderer Start leaves the material empty, and the sky simply stands still.
  if (!material) return;
  patternTilingOffset = ScrollLayer(patternTilingOffset, patternScrollSpeed, Time::Delta());
  interferenceTilingOffset = ScrollLayer(interferenceTilingOffset, interferenceScrollSpeed, Time::Delta());
  material->SetVector(kPatternTilingOffset, patternTilingOffset);
  material->SetVector(kInterferenceTilingOffset, interferenceTilingOffset);
}

void ZebraController::AnimationProbabilitySettings::Describe(Schema<AnimationProbabilitySettings>& schema) {
  schema.Field("animationState", &AnimationProbabilitySettings::animationState);
  schema.Field("probability", &AnimationProbabilitySettings::probability);
}

void ZebraController::Describe(Schema<ZebraController>& schema) {
  schema.Field("zebraAnimator", &ZebraController::zebraAnimator);
  schema.Field("animationProbabilitySettings", &ZebraController::animationProbabilitySettings);
}

void ZebraController::OnStart() {
  // Starting again from 0 keeps the sum right if OnStart is called more than once.
  animationProbabilitySum = 0;
  for (const AnimationProbabilitySettings& entry : animationProbabilitySettings)
    animationProbabilitySum += entry.probability;
  RandomizeState();
  started = true;
}

// Walks the running sum of the weights until it reaches the draw. With weights of 3 and 1 a draw
// of 2.5 takes the first entry and 3.5 the second, so the weights need not add up to 1. An empty
// list leaves the state as it was.
void ZebraController::RandomizeState() {
  const float draw = Random().Range(0.0f, animationProbabilitySum);
  float sum = 0;
  for (const AnimationProbabilitySettings& entry : animationProbabilitySettings) {
    sum += entry.probability;
    // The weights are added in the same order as in OnStart, so the last running sum matches the
    // upper bound of the draw and some entry is found.
    if (sum >= draw) {
      state = entry.animationState;
      return;
    }
  }
}

void ZebraController::UpdateZebraAnimation() {
  if (!zebraAnimator) return;
  // The parameter ends up true only for Drink; None and Idle both leave it false.
  zebraAnimator->SetBool(zebraDrinkingAnimParam, false);
  if (state == ZebraState::Drink || state == ZebraState::Idle) {
    zebraAnimator->SetBool(zebraDrinkingAnimParam, state == ZebraState::Drink);
  }
}

void ZebraController::Update() {
  if (!started || !zebraAnimator) return;
  // A normalized time of 1 means one full pass of the animation. During a transition no new state
  // is drawn, so a blend under way is left to finish.
  if (zebraAnimator->NormalizedTime() >= 1 && !zebraAnimator->IsInTransition()) {
    RandomizeState();
    UpdateZebraAnimation();
  }
}

}  // namespace Vantel::Playset::Sunmarrow
