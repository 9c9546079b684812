#pragma once

#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class ParticleSystem;
class Renderer;
class Texture;
}  // namespace Engine

// Props that answer a tap in one way each. Those that go through a list do nothing while it is empty.

namespace Vantel::Playset {

/// Moves an index on to the next of so many, and round to the first.
int NextIndex(int index, size_t count);
/// Leaves only the one at the index active.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index);

class PlayParticlesOnTapInteractable final : public TappableInteractable {
 public:
  static void Describe(Schema<PlayParticlesOnTapInteractable>& schema);
  void OnTapped() override;

 private:
  float playAfterTime = 0;  // seconds
  Ref<ParticleSystem> particles;
};

class PlaySoundOnTapInteractable final : public TappableInteractable {
 public:
  static void Describe(Schema<PlaySoundOnTapInteractable>& schema);
  void OnTapped() override;

 private:
  std::string soundID;
};

/// The first tap plays the second sound.
class CycleSoundOnTapInteractable : public TappableInteractable {
 public:
  static void Describe(Schema<CycleSoundOnTapInteractable>& schema);
  void OnTapped() override;

 protected:
  int IDIndex = 0;  // of the last one played

 private:
  std::vector<std::string> soundIDs;
};

/// Shows one of several objects, and the next at each tap.
class PoseCycleInteractable : public TappableInteractable {
 public:
  static void Describe(Schema<PoseCycleInteractable>& schema);
  void OnTapped() override;

 protected:
  void Start() override { ShowOnly(sceneObjects, 0); }

  std::vector<Ref<SceneObject>> sceneObjects;
  int currentSceneObjectIndex = 0;
};

class SwapTexturesOnTapInteractable final : public TappableInteractable {
 public:
  static void Describe(Schema<SwapTexturesOnTapInteractable>& schema);
  void OnTapped() override;

 private:
  std::vector<Shared<Texture>> textures;
  Ref<Renderer> materialRenderer;
};

}  // namespace Vantel::Playset
