#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/material.h"
#include "platform/math/curve.h"
#include "platform/particles/particle_system.h"
#include "playset/interactables/door_container.h"
#include "playset/interactables/tappable_interactable.h"

namespace Vantel::Playset::NivraIcePalace {

/// An ice chandelier that each tap spins faster, up to a top speed, and that slows down by itself. Its trails and snow
/// come and its loop grows louder with its speed.
class Chandelier final : public TappableInteractable {
 public:
  static void Describe(Schema<Chandelier>& schema);
  void OnTapped() override;
  float AngularSpeed() const { return angularSpeed; }

 private:
  void Update() override;

  Ref<Transform> chandalierTransform;           // the part that spins
  float maxAngularSpeed = 400, tapSpeed = 200;  // degrees a second
  float angularSpeed = 0;
  std::vector<Ref<ParticleSystem>> trailParticles;
  float trailEmissionRate = 0, trailEmisionRateCutoff = 0;  // particles a second at full speed; below it, none
  std::vector<Ref<ParticleSystem>> snowParticles;
  float snowEmissionRate = 0, snowEmissionRateCutoff = 0;
  Ref<AudioSource> loopSfx, tapSfx;
  Curve spinLoopVolume;  // over the speed, 0..1
  float tapPitchShift = 0.1f;
};

/// Particles that play whenever a door starts to open.
class DoorParticles final : public Component {
 public:
  static void Describe(Schema<DoorParticles>& schema);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void OnOpening();

  Ref<DoorContainer> door;
  Ref<ParticleSystem> particles;  // on its own object
  bool listening = false;
};

/// An icicle that melts away at a tap, and after a while grows back. Taps meanwhile are only passed on.
class IcicleMelt final : public TappableInteractable {
 public:
  static constexpr float MaxRange = 1.3f;   // of "_Range", when whole
  static constexpr float MinScale = 0.75f;  // in depth, when it starts to grow back
  static constexpr std::string_view SoundId = "icicle";

  static void Describe(Schema<IcicleMelt>& schema);
  void OnTapped() override;
  bool IsAnimating() const { return isAnimating; }

 private:
  void OnCreated() override;
  void OnDestroyed() override { StopAllTasks(); }
  Task Melt();

  float timeToMelt = 2, timeToWait = 2, timeToReappear = 1;  // seconds
  Ref<ParticleSystem> particles;
  Ref<Renderer> effectRenderer;  // its parent is scaled
  Shared<Material> meltMaterial;
  bool isAnimating = false;
  Ref<AudioSourceAsset> audioAsset;
};

}  // namespace Vantel::Playset::NivraIcePalace
