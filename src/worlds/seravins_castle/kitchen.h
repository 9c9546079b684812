#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/graphics/material.h"
#include "platform/math/curve.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "playset/interactables/door_container.h"
#include "playset/interactables/tappable_interactable.h"

// The palace kitchen: a stove with a stirring spoon, a bread oven, a pot that spills its grains, hanging utensils and
// the sink's tap.

inline namespace Engine {
struct SceneCheck;
}

namespace Vantel::Playset::SeravinCastle {

/// The stove: a tap on it or on its wooden spoon switches the cooking on or off, with smoke, shimmer, steam, its loop
/// and the spoon stirring.
class CentralOvenInteractable final : public TappableInteractable {
 public:
  friend void CheckSeravinsCastle(SceneCheck& check);

  static constexpr std::string_view cookTopAudioID = "sfx_cook_top", woodenSpoonAudioID = "sfx_wooden_spoon";

  static void Describe(Schema<CentralOvenInteractable>& schema);

  void OnTapped() override;
  void PlayOvenParticles();
  void StopOvenParticles();
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnCreated() override;
  void Update() override;
  void OnDestroyed() override;

  std::vector<Ref<ParticleSystem>> smokeParticles;
  Ref<ParticleSystem> heatParticle, potSmokeParticle;
  Ref<TappableInteractable> woodenSpoon;
  Ref<SceneObject> woodenSpoonObj;
  float spoonZAngle = 2.5f;  // degrees a frame
  bool isPlaying = false;
  Ref<AudioSourceAsset> audioSourceAsset;
};

/// The bread oven: its fire burns and crackles while its door opens, and dies down as it closes.
class OvenDoor final : public Component {
 public:
  friend void CheckSeravinsCastle(SceneCheck& check);

  static constexpr std::string_view sfxTorch = "sfx_oven_torch";

  static void Describe(Schema<OvenDoor>& schema);

  void DoorOpening();
  void DoorClosing();

 private:
  void Start() override;
  void OnDestroyed() override;

  Ref<ParticleSystem> flameSystem;
  Ref<DoorContainer> doorContainer;
  Ref<AudioSourceAsset> audioSourceAsset;
  bool listening = false;
};

/// A pot that wobbles once and spills grains at a tap; its lid leans with the wobble and drifts back after.
class KitchenPotInteractable final : public TappableInteractable {
 public:
  static void Describe(Schema<KitchenPotInteractable>& schema);

  void OnTapped() override;
  bool IsWobbling() const { return wobbling; }

 private:
  void Start() override;
  void Update() override;

  Ref<ParticleSystem> grainSystem;
  Ref<Transform> potLid;
  Curve curve;  // 0.5 is the rest shape
  Ref<Transform> thisTransform;
  float scaleOffset = 0;
  float wobbleSpeed = 1;
  bool disableXWobble = false, disableYWobble = false, disableZWobble = false;
  bool wobbling = false;
  float wobbleT = 0.5f;
  Quat targetLidRot;
  Quat initLidRot;
};

/// A hanging utensil that swings when pressed.
class KitchenUtensil final : public TappableInteractable {
 public:
  static void Describe(Schema<KitchenUtensil>& schema);

  void OnPressed(const RaycastHit& hit) override;

 private:
  Ref<Rigidbody> rigidBody;
  float hitForce = 20;
};

/// The sink's tap: a tap turns the water on or off, with drops, ripples, its sound and a livelier surface a second
/// later.
class SinkTapInteractable final : public TappableInteractable {
 public:
  friend void CheckSeravinsCastle(SceneCheck& check);

  static constexpr std::string_view sinkAudioID = "sfx_kitchen_sink";

  static void Describe(Schema<SinkTapInteractable>& schema);

  void OnTapped() override;
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnCreated() override;
  void Start() override;
  void OnDisabled() override;
  Task SetOnProperties(float delay);
  Task SetOffProperties(float delay);

  Ref<ParticleSystem> smallDrops, waterLeak, waterRipple;
  Ref<Renderer> waterSinkRenderer;
  Shared<Material> waterSinkMaterial;
  bool isPlaying = false;
  float initialWaveSpeed = 0, initialWaveAmplitude = 0;
  Vec4 initialSurfaceScroll;
  float waveSpeed = 0.5f, waveAmplitude = 0.4f;
  Vec4 surfaceNoiseScroll{-0.05f, 0, 0, 0};
  Ref<AudioSourceAsset> audioSourceAsset;
};

}  // namespace Vantel::Playset::SeravinCastle
