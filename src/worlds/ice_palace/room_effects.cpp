/*
 * Spreads frost and snow over a room by writing shader properties into the materials of every
 * renderer that carries the room's tag. Both components gather those materials once, when first
 * enabled, and then animate them in a task, with `isAnimating` dropping triggers until it is done.
 * A sticker placed in the slot starts the frost, and a tap on one of the triggers starts the snow.
 * The two write different properties, so they don't overwrite each other's values.
 */
#include "worlds/ice_palace/room_effects.h"

#include "platform/base/time.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::NivraIcePalace {

namespace {

const PropertyId kPositionId = "_Position", kPercentageId = "_Percentage", kRadiusId = "_Radius";
const PropertyId kSnowLevelId = "_SnowLevel", kSnowDirectionId = "_SnowDirection";

/// Each tagged renderer's own copies of its materials, so that the effect ends with the room.
std::vector<Shared<Material>> GatherRoomMaterials(std::string_view roomTag) {
  std::vector<Shared<Material>> materials;
  for (const Ref<SceneObject>& object : FindObjectsWithTag(roomTag)) {
    const Ref<Renderer> renderer = object->GetComponent<Renderer>();
    // A tagged object without a renderer is logged and left out; the rest of the room still gets
    // the effect.
    if (!renderer) {
      Log::Error("\"{}\" is tagged \"{}\" but has no mesh renderer.", object->Name(), roomTag);
      continue;
    }
    for (size_t slot = 0; slot < renderer->MaterialCount(); ++slot) materials.push_back(renderer->OwnMaterial(slot));
  }
  return materials;
}

}  // namespace

void IcyTextureSwap::Describe(Schema<IcyTextureSwap>& schema) {
  schema.Field("roomTag", &IcyTextureSwap::roomTag);
  schema.Field("animationTime", &IcyTextureSwap::animationTime);
  schema.Field("curve", &IcyTextureSwap::curve);
  schema.Field("fadeOutTime", &IcyTextureSwap::fadeOutTime);
  schema.Field("floorParticles", &IcyTextureSwap::floorParticles);
  schema.Field("snowParticles", &IcyTextureSwap::snowParticles);
  schema.Method("AddSlotListener", &IcyTextureSwap::AddSlotListener);
}

void IcyTextureSwap::OnCreated() {
  audioAsset = GetComponent<AudioSourceAsset>();
  // The method is called by name, so this string must match the one registered in `Describe`.
  // Stickers placed before the delay is over start no frost.
  Invoke("AddSlotListener", 2);
}

void IcyTextureSwap::OnEnabled() {
  // Later enabling keeps the first list, so objects tagged afterwards are not affected.
  if (gathered) return;
  gathered = true;
  roomMaterials = GatherRoomMaterials(roomTag);
  // Radius 0 at full percentage is the state from which `Frost` starts growing.
  SetMaterialProps(Origin(), 1, 0);
}

void IcyTextureSwap::AddSlotListener() {
  if (listening) return;
  listening = true;
  GetComponent<DefaultSlotInteractable>()->StickerPlaced().AddListener({this, &IcyTextureSwap::OnStickerPlaced});
}

void IcyTextureSwap::OnDestroyed() {
  // The delayed call may still be pending, in which case no listener was added and there is none
  // to remove.
  CancelInvoke("AddSlotListener");
  if (const auto slot = GetComponent<DefaultSlotInteractable>(); listening && slot)
    slot->StickerPlaced().RemoveListener({this, &IcyTextureSwap::OnStickerPlaced});
  StopAllTasks();
}

void IcyTextureSwap::SetMaterialProps(const Vec4& position, float percentage, float radius) {
  for (const auto& material : roomMaterials) {
    material->SetVector(kPositionId, position);
    material->SetFloat(kPercentageId, percentage);
    material->SetFloat(kRadiusId, radius);
  }
}

// Gives the parent's world position, or the component's own when it has no parent. `Frost` asks
// again every frame, so the centre follows a parent that moves.
Vec4 IcyTextureSwap::Origin() const {
  const Ref<SceneObject> parent = Object()->Parent();
  return {parent ? parent->GetTransform()->Position() : GetTransform()->Position(), 0};
}

void IcyTextureSwap::OnStickerPlaced(Ref<SceneObject> sticker) {
  if (isAnimating) return;
  audioAsset->Play(SoundId);
  floorParticles->Play();
  snowParticles->Play();
  StartTask(Frost());
}

// Grows the radius at full percentage, then fades the percentage at the radius reached. `radius`
// is declared outside the loops because the fade still needs the last value.
Task IcyTextureSwap::Frost() {
  isAnimating = true;
  float radius = 0;
  // An earlier run leaves a wide radius at a percentage near 0, so both are reset before the
  // growth begins.
  SetMaterialProps(Origin(), 1, radius);
  for (float time = 0; time < animationTime; time += Time::Delta()) {
    // The curve shapes the growth: a value of 0.5 gives half of `MaxRadius`, whatever the time.
    radius = curve.Evaluate(time / animationTime) * MaxRadius;
    SetMaterialProps(Origin(), 1, radius);
    co_await NextFrame();
  }
  for (float time = 0; time < fadeOutTime; time += Time::Delta()) {
    // A quarter of the way through the fade the percentage is 0.75.
    SetMaterialProps(Origin(), 1 - time / fadeOutTime, radius);
    co_await NextFrame();
  }
  isAnimating = false;
}

void SnowyStaircase::Describe(Schema<SnowyStaircase>& schema) {
  schema.Field("triggers", &SnowyStaircase::triggers);
  schema.Field("particles", &SnowyStaircase::particles);
  schema.Field("roomTag", &SnowyStaircase::roomTag);
  schema.Field("timeToAppear", &SnowyStaircase::timeToAppear);
  schema.Field("timeToWait", &SnowyStaircase::timeToWait);
  schema.Field("timeToFadeOut", &SnowyStaircase::timeToFadeOut);
  schema.Field("curve", &SnowyStaircase::curve);
}

void SnowyStaircase::OnCreated() {
  audioAsset = GetComponent<AudioSourceAsset>();
  for (const auto& trigger : triggers) trigger->Tapped().AddListener({this, &SnowyStaircase::OnTapped});
}

void SnowyStaircase::OnEnabled() {
  if (gathered) return;
  gathered = true;
  roomMaterials = GatherRoomMaterials(roomTag);
}

void SnowyStaircase::OnDestroyed() {
  StopAllTasks();
  // A trigger may already be gone when the staircase is destroyed, so each is checked.
  for (const auto& trigger : triggers)
    if (trigger) trigger->Tapped().RemoveListener({this, &SnowyStaircase::OnTapped});
}

// The direction is written along with every level. Until the first tap the materials keep the
// values they came with.
void SnowyStaircase::SetMaterialProperties(float level) {
  for (const auto& material : roomMaterials) {
    material->SetVector(kSnowDirectionId, SnowDirection);
    material->SetFloat(kSnowLevelId, level);
  }
}

void SnowyStaircase::OnTapped() {
  if (isAnimating) return;
  audioAsset->Play(SoundId);
  for (const auto& follower : particles) follower->Play();
  StartTask(Snow());
}

// The level runs downwards as the snow appears and upwards as it fades. The wait writes nothing,
// so the last level holds.
Task SnowyStaircase::Snow() {
  isAnimating = true;
  for (float time = 0; time < timeToAppear; time += Time::Delta()) {
    // With a curve from 0 to 1, the level drops by 2 in all, and by 1 where the curve is at 0.5.
    SetMaterialProperties(MaxSnowLevel - 2 * curve.Evaluate(time / timeToAppear));
    co_await NextFrame();
  }
  for (float time = 0; time < timeToWait; time += Time::Delta()) co_await NextFrame();
  for (float time = 0; time < timeToFadeOut; time += Time::Delta()) {
    // The same curve now takes the level from -1 through 0 to 1. For the phases to join without a
    // jump, the first must end at -1, so a change to `MaxSnowLevel` or the curve affects both.
    SetMaterialProperties(2 * curve.Evaluate(time / timeToFadeOut) - 1);
    co_await NextFrame();
  }
  isAnimating = false;
}

}  // namespace Vantel::Playset::NivraIcePalace
