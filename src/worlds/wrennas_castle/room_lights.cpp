/*
 * Tints tagged rooms frame by frame in answer to taps. A tap only flips a flag, and Update then
 * moves the colour, so the blend runs over several frames. The ballroom and the darkened room keep
 * their progress in roomLightT and pass the colour to TintRoom, while the flash sets the colour on
 * renderers that its Start has gathered.
 */
#include "worlds/wrennas_castle/room_lights.h"

#include "core/audio/audio_source_asset.h"
#include "platform/base/time.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset::WrennasCastle {

void BallroomChandelierLighting::Describe(Schema<BallroomChandelierLighting>& schema) {
  schema.Field("transitionColor", &BallroomChandelierLighting::transitionColor);
}

void BallroomChandelierLighting::OnCreated() { audioSource = GetComponent<Vantel::Audio::AudioSourceAsset>(); }

void BallroomChandelierLighting::TriggerLightEffect(Ref<SceneObject> /*tappedObject*/) {
  // The old state is kept because it picks the sound: a tap on the lit room stores false and plays
  // offSfxName.
  const bool wasLit = std::exchange(isLit, !isLit);
  if (audioSource) audioSource->Play(wasLit ? offSfxName : onSfxName);
}

void BallroomChandelierLighting::Update() {
  // Each lamp dims the room by its share of the gradient.
  const float target = isLit ? 0.0f : lights.empty() ? 1.0f : 1.0f / static_cast<float>(lights.size());
  // With four lamps the unlit target is 0.25, so the room goes a quarter of the way along the
  // gradient.
  roomLightT = MoveTowards(roomLightT, target, Step());
  TintRoom(transitionColor.Evaluate(roomLightT), fakeShadowVector * roomLightT);
}

void DarkenedRoom::Describe(Schema<DarkenedRoom>& schema) {
  schema.Field("defaultRoomColor", &DarkenedRoom::defaultRoomColor);
}

void DarkenedRoom::Update() {
  // A tap in mid-blend turns back from the value reached, without a jump, and the clamp holds it
  // between 0 and 1.
  roomLightT = Clamp01(roomLightT + Step() * (isLightActive ? 1.0f : -1.0f));
  TintRoom(Lerp(defaultRoomColor, roomColor, roomLightT), fakeShadowVector * roomLightT);
}

void GradientLightFlash::Describe(Schema<GradientLightFlash>& schema) {
  schema.Field("roomTag", &GradientLightFlash::roomTag);
  schema.Field("lightGradient", &GradientLightFlash::lightGradient);
  schema.Field("duration", &GradientLightFlash::duration);
}

void GradientLightFlash::SetMaterialProperties(Material& material, const Color& color) { material.SetMainColor(color); }

void GradientLightFlash::Start() {
  // An empty tag leaves the list of renderers empty, and a tap then runs its time without tinting
  // anything.
  if (roomTag.empty()) return;
  for (const Ref<SceneObject>& object : FindObjectsWithTag(roomTag)) {
    if (const Ref<Renderer> renderer = object->GetComponent<Renderer>()) {
      roomMeshRenderers.push_back(renderer);
    } else {
      Log::Error("\"{}\" is tagged \"{}\" but has no mesh renderer for the flash to light.", object->Name(), roomTag);
    }
  }
}

void GradientLightFlash::OnTapped() {
  // This comes before the base class is told of the tap, so an ignored tap does not reach it
  // either.
  if (isLighting) return;
  TappableInteractable::OnTapped();
  currentTime = 0;
  isLighting = true;
}

void GradientLightFlash::Update() {
  if (!isLighting) return;
  // A duration of 2 at time 0.5 reads the gradient at 0.25. A duration of zero would divide by
  // zero, so it reads the end at once.
  const Color color = lightGradient.Evaluate(duration > 0 ? currentTime / duration : 1);
  for (const Ref<Renderer>& renderer : roomMeshRenderers) {
    if (renderer) SetMaterialProperties(*renderer->OwnMaterial(), color);
  }
  currentTime += Time::Delta();
  if (currentTime > duration) isLighting = false;
}

}  // namespace Vantel::Playset::WrennasCastle
