/*
 * Runs a fountain's tap effect: a surface pulse that fades in `Update`, and trails that fly as
 * tasks. All trail pairs are made once in `OnCreated` and reused; a tap looks for a pair whose
 * `isPlaying` is false and starts `MagicEffect` on it. The task holds the pair until its trails
 * have faded, and the two bursts at the top are shared by all pairs.
 */
#include "worlds/ice_palace/fountain.h"

#include "platform/base/time.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::Interactables::NivraIcePalace {

namespace {

const PropertyId kCrossFadeId = "_CrossFade";

}  // namespace

void FountainInteractable::Describe(Schema<FountainInteractable>& schema) {
  schema.Field("trigger", &FountainInteractable::trigger);
  schema.Field("magicBurstA", &FountainInteractable::magicBurstA);
  schema.Field("magicBurstB", &FountainInteractable::magicBurstB);
  schema.Field("pulseSpeed", &FountainInteractable::pulseSpeed);
  schema.Field("trailTemplate", &FountainInteractable::trailTemplate);
  schema.Field("magicTrailRadius", &FountainInteractable::magicTrailRadius);
  schema.Field("magicTrailHeight", &FountainInteractable::magicTrailHeight);
  schema.Field("rotationSpeed", &FountainInteractable::rotationSpeed);
  schema.Field("trailSpeed", &FountainInteractable::trailSpeed);
  schema.Field("trailRotations", &FountainInteractable::trailRotations);
  schema.Field("trailInitialRadius", &FountainInteractable::trailInitialRadius);
  schema.Field("trailInitialOffsetY", &FountainInteractable::trailInitialOffsetY);
  schema.Field("trailYTravelDistanceY", &FountainInteractable::trailYTravelDistanceY);
}

void FountainInteractable::OnCreated() {
  fountainMaterial = GetComponent<Renderer>()->OwnMaterial();
  audioSource = GetComponent<AudioSourceAsset>();
  trigger->Tapped().AddListener({this, &FountainInteractable::OnTapped});
  for (MagicTrail& pair : magicTrails) {
    const Ref<SceneObject> a = Instantiate(trailTemplate, Object()), b = Instantiate(trailTemplate, Object());
    pair.trailRendererA = a->GetComponentInChildren<TrailRenderer>();
    pair.trailRendererB = b->GetComponentInChildren<TrailRenderer>();
    pair.transformA = a->GetTransform();
    pair.transformB = b->GetTransform();
  }
  // Every trail comes from the same template, so the first one's lifetime serves for all. The
  // template needs a trail renderer on itself or on a child.
  trailTimeWait = magicTrails.front().trailRendererA->lifetime;
  magicBurstA->GetTransform()->SetLocalPosition(Top());
  magicBurstB->GetTransform()->SetLocalPosition(Top());
}

void FountainInteractable::OnDestroyed() {
  if (trigger) trigger->Tapped().RemoveListener({this, &FountainInteractable::OnTapped});
  StopAllTasks();
}

void FountainInteractable::Update() {
  // Falls at a steady rate and stops at 0. At the default speed of 0.5 a full pulse lasts 2 s, and
  // a tap during it starts again from 1.
  texturePulseLevel = std::max(texturePulseLevel - Time::Delta() * pulseSpeed, 0.0f);
  fountainMaterial->SetFloat(kCrossFadeId, texturePulseLevel);
}

void FountainInteractable::OnTapped() {
  texturePulseLevel = 1;
  // Takes the first free pair. When all are flying, the loop ends without starting anything.
  for (int index = 0; index < kTrailPairs; ++index) {
    if (magicTrails[index].isPlaying) continue;
    StartTask(MagicEffect(index));
    return;
  }
}

Task FountainInteractable::MagicEffect(int trailIndex) {
  // The reference stays valid across the waits because the array is a member of fixed size, and
  // `OnDestroyed` stops the tasks.
  MagicTrail& pair = magicTrails[trailIndex];
  pair.isPlaying = true;
  pair.transformA->SetLocalPosition({trailInitialRadius, trailInitialOffsetY, 0});
  pair.transformB->SetLocalPosition({-trailInitialRadius, trailInitialOffsetY, 0});
  // Clearing comes after the move back to the basin; otherwise a reused trail would draw a streak
  // down from the top, where its last flight ended.
  pair.trailRendererA->Clear();
  pair.trailRendererB->Clear();
  audioSource->Play(onTapSoundID);
  // `effect` is progress, not seconds: at the default speed of 0.5 the flight takes 2 s.
  for (float effect = 0; effect < 1; effect += Time::Delta() * trailSpeed) {
    const float radius = magicTrailRadius.Evaluate(effect) * trailInitialRadius;
    const float y = trailInitialOffsetY + magicTrailHeight.Evaluate(effect) * trailYTravelDistanceY;
    // Both trails get the same turn from mirrored points, so they stay opposite each other. With
    // one rotation, a curve value of 0.25 turns them by 90 degrees.
    const Quat turn = AngleAxis(rotationSpeed.Evaluate(effect) * trailRotations * 360, kUp);
    pair.transformA->SetLocalPosition(turn * Vec3(radius, y, 0));
    pair.transformB->SetLocalPosition(turn * Vec3(-radius, y, 0));
    co_await NextFrame();
  }
  // The loop ends before drawing progress 1, so the trails are put exactly where the bursts are.
  pair.transformA->SetLocalPosition(Top());
  pair.transformB->SetLocalPosition(Top());
  magicBurstA->Play();
  magicBurstB->Play();
  // The pair stays taken while its trails fade, because a new tap would clear them at once.
  co_await Seconds(trailTimeWait);
  pair.isPlaying = false;
}

}  // namespace Vantel::Playset::Interactables::NivraIcePalace
