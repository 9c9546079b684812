#pragma once

#include <array>

#include "core/audio/audio_source_asset.h"
#include "platform/graphics/material.h"
#include "platform/math/curve.h"
#include "platform/particles/line_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/template.h"
#include "playset/interactables/tappable_interactable.h"

namespace Vantel::Playset::Interactables::NivraIcePalace {

/// A fountain whose surface pulses at each tap of its trigger, while a pair of magic trails spirals up from the basin,
/// one on each side, to burst at the top. Five pairs can fly at once; a tap with none free only pulses.
class FountainInteractable final : public Component {
 public:
  struct MagicTrail {
    bool isPlaying = false;
    Ref<TrailRenderer> trailRendererA, trailRendererB;
    Ref<Transform> transformA, transformB;
  };
  static constexpr int kTrailPairs = 5;
  static constexpr std::string_view onTapSoundID = "tap";

  static void Describe(Schema<FountainInteractable>& schema);

  float TexturePulseLevel() const { return texturePulseLevel; }
  const std::array<MagicTrail, kTrailPairs>& MagicTrails() const { return magicTrails; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Update() override;
  void OnTapped();
  Task MagicEffect(int trailIndex);
  Vec3 Top() const { return {0, trailInitialOffsetY + trailYTravelDistanceY, 0}; }

  Ref<TappableInteractable> trigger;
  Ref<ParticleSystem> magicBurstA, magicBurstB;
  float pulseSpeed = 0.5f;  // of the pulse, a second
  Shared<Template> trailTemplate;
  Curve magicTrailRadius, magicTrailHeight, rotationSpeed;  // over the effect's time, 0..1
  float trailSpeed = 0.5f;                                  // effect time a second
  float trailRotations = 1;
  float trailInitialRadius = 2.3f, trailInitialOffsetY = 0.5f, trailYTravelDistanceY = 2.9f;  // world units

  float trailTimeWait = 0;  // seconds: the trail's lifetime, for it to fade
  Ref<AudioSourceAsset> audioSource;
  Shared<Material> fountainMaterial;
  std::array<MagicTrail, kTrailPairs> magicTrails;
  float texturePulseLevel = 0;  // 0..1
};

}  // namespace Vantel::Playset::Interactables::NivraIcePalace
