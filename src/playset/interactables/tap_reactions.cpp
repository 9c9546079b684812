/*
 * Answers taps by playing particles or a sound, or by stepping through sounds, objects or
 * textures. Each `OnTapped` calls the base first, so listeners to the tap hear of it before the
 * prop reacts. The cycling props take their next place from `NextIndex`; two of them remember it
 * in a field, while the texture swap works it out from the material.
 */
#include "playset/interactables/tap_reactions.h"

#include "platform/graphics/material.h"
#include "platform/graphics/texture.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"

namespace Vantel::Playset {

// With three items 0 gives 1, and 2 gives 0. An empty list gives 0, which is no valid place in it,
// so callers check before they index.
int NextIndex(int index, size_t count) { return index + 1 < static_cast<int>(count) ? index + 1 : 0; }

// An index outside the list switches every object off.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
  for (int place = 0; place < std::ssize(objects); ++place) objects[place]->SetActive(place == index);
}

void PlayParticlesOnTapInteractable::Describe(Schema<PlayParticlesOnTapInteractable>& schema) {
  schema.Field("playAfterTime", &PlayParticlesOnTapInteractable::playAfterTime);
  schema.Field("particles", &PlayParticlesOnTapInteractable::particles);
}

void PlayParticlesOnTapInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  // The delay is set before `Play`, so that this run already starts with it.
  particles->startDelay = playAfterTime;
  particles->Play();
}

void PlaySoundOnTapInteractable::Describe(Schema<PlaySoundOnTapInteractable>& schema) {
  schema.Field("soundID", &PlaySoundOnTapInteractable::soundID);
}

void PlaySoundOnTapInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  PlayOwnSound(*this, soundID);
}

void CycleSoundOnTapInteractable::Describe(Schema<CycleSoundOnTapInteractable>& schema) {
  schema.Field("soundIDs", &CycleSoundOnTapInteractable::soundIDs);
}

void CycleSoundOnTapInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  // The index moves on before the sound plays, and so names the sound just played. With a single
  // sound it stays at 0 and that one repeats.
  IDIndex = NextIndex(IDIndex, soundIDs.size());
  if (!soundIDs.empty()) PlayOwnSound(*this, soundIDs[IDIndex]);
}

void PoseCycleInteractable::Describe(Schema<PoseCycleInteractable>& schema) {
  schema.Field("sceneObjects", &PoseCycleInteractable::sceneObjects);
}

void PoseCycleInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  currentSceneObjectIndex = NextIndex(currentSceneObjectIndex, sceneObjects.size());
  ShowOnly(sceneObjects, currentSceneObjectIndex);
}

void SwapTexturesOnTapInteractable::Describe(Schema<SwapTexturesOnTapInteractable>& schema) {
  schema.Field("textures", &SwapTexturesOnTapInteractable::textures);
  schema.Field("materialRenderer", &SwapTexturesOnTapInteractable::materialRenderer);
}

void SwapTexturesOnTapInteractable::OnTapped() {
  TappableInteractable::OnTapped();
  if (textures.empty()) return;
  Material& material = *materialRenderer->OwnMaterial();
  // A texture that is not in the list gives the list's size as its place, and `NextIndex` turns
  // that into 0, so the swap starts from the first texture.
  const int shown = static_cast<int>(std::ranges::find(textures, material.MainTexture()) - textures.begin());
  material.SetMainTexture(textures[NextIndex(shown, textures.size())]);
}

}  // namespace Vantel::Playset
