#pragma once

#include "platform/math/curve.h"
#include "playset/interactables/tappable_interactable.h"

// The lane's prizes that put on a little show at a tap, and ignore taps until it is over.

inline namespace Engine {
class ParticleSystem;
class Renderer;
class Texture;
}  // namespace Engine

namespace Vantel::Audio {
class AudioSourceAsset;
}

namespace Vantel::Playset::BrambelCarnival::Skitterball {

/// A cone that spins itself cross, thinks it over, and spins itself happy again.
class IceCreamPrize final : public TappableInteractable {
 public:
  static void Describe(Schema<IceCreamPrize>& schema);

  void OnTapped() override;

 private:
  Task SpinTwice();
  Task Spin(float duration, Shared<Texture> face);
  void StirWind();

  Shared<Texture> happyFace, angryFace;
  Ref<Transform> mesh;      // with the wind's particle systems under it
  Curve inCurve, outCurve;  // of the two halves of a spin
  Ref<Audio::AudioSourceAsset> audioAsset;
  float firstSpinTime = 1.5f, secondSpinTime = 0.75f;  // seconds
  TaskHandle rotating;
};

/// A planet that nods.
class PlanetPrize final : public Component, public IInteractable {
 public:
  static void Describe(Schema<PlanetPrize>& schema);

  void OnAwake() override;
  void OnStart() override {}

 private:
  void OnTapped();
  Task Nod();

  Tappables triggers;
  Ref<Transform> mesh;  // It ends a nod with no rotation, so that is how it should rest.
  Curve wobbleCurve;
  float wobbleTime = 2;     // seconds
  float wobbleAmount = 20;  // degrees
  Ref<Audio::AudioSourceAsset> audioAsset;
  TaskHandle wobbling;
};

/// A shark that wiggles and blows bubbles. Its shader draws the wiggle from "_Amplitude" and "_InputTime".
class SharkPrize final : public TappableInteractable {
 public:
  static void Describe(Schema<SharkPrize>& schema);

  void OnTapped() override;

 private:
  Task Wiggle();

  Ref<Renderer> sharkMesh;
  float maxAmplitude = 0.065f;
  Ref<ParticleSystem> bubbles;
  Shared<Texture> smilingFace, blowingFace;
  Ref<Audio::AudioSourceAsset> audioAsset;
  float rampUpTime = 0.5f, rampDownTime = 2;  // seconds
  TaskHandle wiggling;
};

/// A star that puffs up, holds its breath, and spits. Its shader swells it by "_Expansion".
class StarPrize final : public TappableInteractable {
 public:
  static void Describe(Schema<StarPrize>& schema);

  void OnTapped() override;

 private:
  Task Puff();
  Task Swell(float duration, Curve curve);

  Shared<Texture> normalFace, surprisedFace;
  Ref<Renderer> starRenderer;
  Curve expandCurve, contractCurve;
  float maxExpansion = 0.5f;
  float timeToExpand = 1, timeToContract = 0.25f;  // seconds
  Ref<Audio::AudioSourceAsset> audioAsset;
  Ref<ParticleSystem> exhaleParticles, spitParticles;
  TaskHandle animating;
};

}  // namespace Vantel::Playset::BrambelCarnival::Skitterball
