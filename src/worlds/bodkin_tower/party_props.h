#pragma once

#include <string>
#include <vector>

#include "core/audio/audio_list.h"
#include "core/audio/audio_source_asset.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/scene/transform.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/lighting/color_lights.h"

inline namespace Engine {
class Collider;
class ParticleSystem;
struct SceneCheck;
}  // namespace Engine

namespace Vantel::Playset {
class WobbleOnTapInteractable;
}  // namespace Vantel::Playset

// The tower's party floor: the DJ table, the disco ball and lights, the balloons and the arcade cabinet.

namespace Vantel::Playset::BodkinTower {

/// Switches the room's music to the disco loop and back. While the disco runs the table wobbles and sparkles; switched
/// off, it finishes the wobble it is in. Taps within 1.1 s of the last one it took are ignored entirely.
class DJTable final : public TappableInteractable {
 public:
  static constexpr float kTapIgnoreSeconds = 1.1f;

  static void Describe(Schema<DJTable>& schema);
  void OnTapped() override;
  bool IsOn() const { return on; }

 private:
  void Start() override;
  void Update() override;

  Shared<Audio::AudioList> discoLoop, defaultMusic;
  Curve onAnimation;  // squash over one wobble
  Ref<Transform> thisTransform;
  float scaleOffset = 0;
  float wobbleSpeed = 1;  // wobbles a second
  float wobbleT = 0;
  bool on = false, turningOff = false;
  Ref<AudioSourceAsset> audioSource;
  Ref<ParticleSystem> particles;
  Ref<SceneObject> screenOn, screenOff;
  float tapIgnoreTimer = 0;
};

/// A mirror ball that each tap sets spinning and sparkling, or stops.
class DiscoBall final : public TappableInteractable {
 public:
  static constexpr std::string_view BallSoundId = "disco_ball";

  static void Describe(Schema<DiscoBall>& schema);
  void OnTapped() override;
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnCreated() override;
  void Update() override;

  float rotationSpeed = 50;  // degrees a second
  Ref<Transform> viewTransform;
  Ref<ParticleSystem> particles;
  bool isPlaying = false;
  Ref<AudioSourceAsset> audioAsset;
};

/// The room's disco light. Switched on, the room fades from white through its colours, one step each 1 /
/// `lightLerpSpeed` seconds, and the lamps pulse with it; switched off, both fade back to white from where they are.
class DiscoLighting final : public Lighting::ColorLightBase {
 public:
  friend void CheckBodkinTower(SceneCheck& check);

  static void Describe(Schema<DiscoLighting>& schema);
  void TriggerLightEffect(Ref<SceneObject> tappedObject) override;
  bool IsLit() const { return isLit; }
  Color RoomColor() const;

 private:
  void Update() override;

  std::vector<Color> discoColors;  // at least one
  bool isLit = false;
  int currentColorIdx = 0;
  Color previousColor = kWhite;
};

/// A balloon that bobs, pops after a run of quick taps, and grows back a while later.
class Balloon final : public TappableInteractable {
 public:
  friend void CheckBodkinTower(SceneCheck& check);

  static void Describe(Schema<Balloon>& schema);
  void OnTapped() override;
  bool IsPopped() const { return popped; }
  bool IsReviving() const { return reviving; }
  int TapsBeforePopping() const { return numTapsBeforePopping; }

 private:
  void Start() override;
  void Update() override;
  void Pop();

  Ref<Transform> thisTransform;
  Ref<ParticleSystem> particles;
  Curve curve;  // bob height over one cycle
  Ref<AudioSourceAsset> audioSource;
  Ref<Collider> thisCollider;
  Ref<WobbleOnTapInteractable> wobbleComponent;
  Vec3 originalPosition{};
  float bobT = 0, bobSpeed = 0, yOffset = 0;
  float minBobSpeed = 0.2f, maxBobSpeed = 0.3f;
  float minYOffset = 0.1f, maxYOffset = 0.2f;
  int numTapsBeforePopping = 2;
  int minNumTapsBeforePopping = 2, maxNumTapsBeforePopping = 5;  // the upper bound excluded
  float tapThresholdDuration = 2;                                // seconds
  float tapTimer = 0;
  int numTaps = 0;
  bool popped = false, reviving = false;
  float poppedTimer = 0, poppedDuration = 0;
  float minPoppedDuration = 1, maxPoppedDuration = 4;
  float revivingTimer = 0, revivingDuration = 0;
  float minRevivingDuration = 1, maxRevivingDuration = 2.5f;
};

/// An arcade machine that each tap switches on or off. While on, its screen swaps between two pictures.
class ArcadeCabinet final : public TappableInteractable {
 public:
  static void Describe(Schema<ArcadeCabinet>& schema);
  void OnTapped() override;
  bool IsOn() const { return on; }

 private:
  void Start() override;
  void Update() override;

  Ref<SceneObject> offScreen, onScreen1, onScreen2;
  bool on = false;
  float screenDuration = 0.8f;  // seconds
  float screenTimer = 0;
  Ref<AudioSourceAsset> audioSource;
};

}  // namespace Vantel::Playset::BodkinTower
