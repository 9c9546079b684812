#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/math/curve.h"
#include "platform/particles/particle_system.h"
#include "playset/interactables/tappable_interactable.h"

namespace Vantel::Playset::BrambelCarnival {

/// A pin that twirls, one way or the other, and sways. It ignores taps until it stands still.
class PrizePin final : public TappableInteractable {
 public:
  static void Describe(Schema<PrizePin>& schema);
  void OnTapped() override;

 private:
  Task Twirl();

  Ref<Transform> mesh;  // its renderer's material sways
  float maxAmplitude = 0.065f;
  float rotationTime = 1;  // seconds
  Ref<AudioSourceAsset> audioAsset;
  Curve bounceCurve, rotationCurve;  // a share of the amplitude, and turns
  TaskHandle twirling;
};

/// A sea lion that barks and wiggles when one of some props is tapped. It ignores taps until it sits still.
class SeaLionPrize final : public Component, public IInteractable {
 public:
  static void Describe(Schema<SeaLionPrize>& schema);
  void OnAwake() override;
  void OnStart() override {}

 private:
  void Update() override;
  void OnTapped();
  Task DoWiggle();

  std::vector<Ref<TappableInteractable>> triggers;
  Ref<Renderer> sealionMesh;
  float maxAmplitude = 0.065f;
  Ref<ParticleSystem> particles;
  Ref<AudioSourceAsset> audioAsset;
  float rampUpTime = 0.5f, rampDownTime = 2;  // seconds
  float shaderTime = 0;
  TaskHandle wiggling;
};

}  // namespace Vantel::Playset::BrambelCarnival
