#pragma once

#include "playset/interactables/tappable_interactable.h"

// The lane's prizes that physics moves. Each press pushes one away from the camera, and its joint brings it back.

inline namespace Engine {
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Vantel::Audio {
class AudioSourceAsset;
}

namespace Vantel::Playset::BrambelCarnival::Skitterball {

/// A cake that sheds crumbs where it is pressed.
class CakePrize final : public TappableInteractable {
 public:
  static void Describe(Schema<CakePrize>& schema);

  void OnPressed(const RaycastHit& hit) override;

 private:
  float force = 100;
  Ref<Audio::AudioSourceAsset> audioAsset;
  Ref<ParticleSystem> particles;
};

/// The head of the football figure, which is all of it but its limbs.
class FootballHead final : public Component, public IInteractable {
 public:
  static void Describe(Schema<FootballHead>& schema);

  void OnAwake() override;
  void OnStart() override {}

 private:
  void OnPressed(Ref<SceneObject> pressed, RaycastHit hit);

  float force = 100;
  Ref<TappableInteractable> trigger;
  Ref<Audio::AudioSourceAsset> audioAsset;
};

/// Stretches its object's line between two points, so that a limb stays on the moving head.
class FootballPrizeLimb final : public Component, public IInteractable {
 public:
  static void Describe(Schema<FootballPrizeLimb>& schema);

  void OnAwake() override;
  void OnStart() override;

 private:
  void Update() override;

  Ref<Transform> startPosition, endPosition;
  Ref<LineRenderer> limb;
};

}  // namespace Vantel::Playset::BrambelCarnival::Skitterball
