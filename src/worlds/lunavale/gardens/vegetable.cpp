/*
 * Grows a vegetable through its stages and tells its garden by events. Grow and a restoring garden
 * both go through SetGrowthLevel, which swaps the view, plays the effects and raises the events; a
 * tap arrives at Trigger and is passed on as Collected. The vegetable never removes itself: its
 * listeners do that.
 */
#include "worlds/lunavale/gardens/vegetable.h"

#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "playset/interactables/triggerable_effects.h"
#include "playset/interactables/triggerable_motions.h"

namespace Vantel::Playset::Lunavale {

namespace {

constexpr float kGrownViewScale = 1.6f;

}  // namespace

void Vegetable::Describe(Schema<Vegetable>& schema) {
  schema.Field("growthStagePrefabs", &Vegetable::growthStagePrefabs);
  schema.Field("finalStagePrefabs", &Vegetable::finalStagePrefabs);
  schema.Field("growthParticles", &Vegetable::growthParticles);
  schema.Field("audioSource", &Vegetable::audioSource);
  schema.Field("stickerID", &Vegetable::stickerID);
}

void Vegetable::Start() {
  // A vegetable that was restored fully grown before its start keeps its taps.
  if (!IsFullyGrown()) SetTapsEnabled(false);
  std::string stages;
  for (const Shared<Template>& stage : growthStagePrefabs) stages += " " + stage->Name();
  Log::Info("***Spawned Vegetable: {}{}", Object()->Name(), stages);
}

void Vegetable::SetGrowthLevel(int level, bool triggerAudio) {
  if (level < 0) return;
  // The first growth has no earlier time to wait for, so a stored level can be set right after
  // planting.
  if (lastGrowth && Time::Now() - *lastGrowth < growthCooldown) return;

  growthStageIndex = level;
  if (view) Destroy(view);
  view = nullptr;
  Log::Info("***SetGrowthLevel: {} {}", Object()->Name(), level);

  const Transform& place = *GetTransform();
  // Levels below the stage count show a stage. With three stages, 0 to 2 show one and 3 is fully
  // grown, four waterings from the sprout at -1.
  if (level < FullGrowth()) {
    view = Instantiate(growthStagePrefabs[level], place.Position(), place.Rotation(), Object());
  } else if (stickerID.empty() && !finalStagePrefabs.empty()) {
    const auto& look = finalStagePrefabs[Random().Range(0, static_cast<int>(finalStagePrefabs.size()))];
    view = Instantiate(look, place.Position(), place.Rotation(), Object());
  }

  lastGrowth = Time::Now();
  if (triggerAudio && audioSource) audioSource->Play(fmt::format("grow-phase-{}", level + 1));
  if (level < static_cast<int>(growthParticles.size()) && growthParticles[level]) growthParticles[level]->Trigger();

  // Only the exact level counts: a caller passing a higher one would get neither the event nor the
  // taps.
  if (level == FullGrowth()) {
    fullyGrown.Trigger();
    SetTapsEnabled(true);
    if (view) view->GetTransform()->SetLocalScale(Vec3(kGrownViewScale));
  }
  // Raised after `fullyGrown`, whose listener may already have marked this vegetable for
  // destruction.
  leveledUp.Trigger(level);
}

void Vegetable::Grow() {
  if (!IsFullyGrown()) SetGrowthLevel(growthStageIndex + 1, true);
}

void Vegetable::Trigger() {
  Log::Info("Vegetable::Trigger");
  // `leaving` stops a second tap from collecting it again.
  if (IsFullyGrown() && !leaving) Collect();
}

void Vegetable::Collect() {
  Log::Info("Vegetable::Collect");
  collected.Trigger();
}

void Vegetable::Reset() {
  if (view) Destroy(view);
  view = nullptr;
  growthStageIndex = -1;
}

void Vegetable::SetTapsEnabled(bool enabled) const {
  for (const Ref<TappableInteractable>& trigger : triggers) {
    if (!trigger) continue;
    if (const auto collider = trigger->GetComponent<Collider>()) collider->SetEnabled(enabled);
  }
}

void VegetableCart::Describe(Schema<VegetableCart>& schema) {
  schema.Field("triggerableSquash", &VegetableCart::triggerableSquash);
  schema.Field("dropPositions", &VegetableCart::dropPositions);
}

void VegetableCart::DroppedIntoCart() {
  if (triggerableSquash) triggerableSquash->Trigger();
}

}  // namespace Vantel::Playset::Lunavale
