#pragma once

#include "core/audio/audio_source_asset.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Vantel::Playset::Grindale {

/// A water truck whose spray goes on and off at each tap; the puddle's ripples follow 0.8 s later, as the last tap
/// asked.
class WaterTruck final : public TappableInteractable {
 public:
  static constexpr char HatchOpenID[] = "hatch_open";
  static constexpr char HatchCloseID[] = "hatch_close";
  static constexpr char WaterSprayID[] = "water_spray";

  static void Describe(Schema<WaterTruck>& schema);

  void OnTapped() override;
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnCreated() override;
  Task EnableRipple(bool display);

  Ref<ParticleSystem> waterParticles, waterRippleParticles;
  Ref<Animator> RippleAnimator;  // with the bool "visible"
  bool isPlaying = false;
  std::string waterLoopAudioId;  // the playing spray
  Ref<Vantel::Audio::AudioSourceAsset> audioAsset;
  TaskHandle rippling;
};

/// The truck's hatch, which swings open and shut the shorter way round. A tap during a swing turns it back from
/// where it is.
class WaterTruckHatch final : public TappableInteractable {
 public:
  static void Describe(Schema<WaterTruckHatch>& schema);

  void OnTapped() override;
  bool IsOpen() const { return isOpen; }

 private:
  void Update() override;

  Ref<Transform> hatch;        // turns about its local z
  float animationTime = 0.5f;  // seconds of a swing
  float closedHatchAngle = 90, openHatchAngle = -60;
  bool isOpen = false, isAnimating = false;
  float currentTime = 0, startAngle = 0, endAngle = 0;
  Vec3 hatchRotation;
};

}  // namespace Vantel::Playset::Grindale
