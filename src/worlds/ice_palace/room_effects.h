#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/graphics/material.h"
#include "platform/math/curve.h"
#include "platform/particles/particle_system.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"
#include "worlds/kit/path_following_particle.h"

namespace Vantel::Playset::NivraIcePalace {

/// Frost that spreads over a room from the slot that it sits on whenever a sticker is put in, and then fades. Stickers
/// that are there when the room opens, or come in its first 2 s, set nothing off.
class IcyTextureSwap final : public Component {
 public:
  static constexpr float MaxRadius = 60;  // world units
  static constexpr std::string_view SoundId = "ice_effect";

  static void Describe(Schema<IcyTextureSwap>& schema);

  void SetMaterialProps(const Vec4& position, float percentage, float radius);
  void AddSlotListener();
  bool IsAnimating() const { return isAnimating; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void OnStickerPlaced(Ref<SceneObject> sticker);
  Task Frost();
  Vec4 Origin() const;

  std::string roomTag;
  std::vector<Shared<Material>> roomMaterials;
  float animationTime = 4, fadeOutTime = 2;  // seconds
  Curve curve;                               // of the spread, over 0..1
  Ref<ParticleSystem> floorParticles, snowParticles;
  bool isAnimating = false, gathered = false, listening = false;
  Ref<AudioSourceAsset> audioAsset;
};

/// Snow that settles on a staircase at a tap, lies a while and goes, while particles run along the stairs' paths.
class SnowyStaircase final : public Component {
 public:
  static constexpr std::string_view SoundId = "snowy_stairs";
  static constexpr float MaxSnowLevel = 1, MinSnowLevel = -1;  // no snow, and all of it
  static inline const Vec4 SnowDirection{0, 0, 1, 1};

  static void Describe(Schema<SnowyStaircase>& schema);

  void SetMaterialProperties(float level);
  bool IsAnimating() const { return isAnimating; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  void OnTapped();
  Task Snow();

  Tappables triggers;
  std::vector<Ref<PathFollowingParticle>> particles;
  std::string roomTag;
  std::vector<Shared<Material>> roomMaterials;
  float timeToAppear = 4, timeToWait = 2, timeToFadeOut = 2;  // seconds
  Curve curve;                                                // over 0..1
  bool isAnimating = false, gathered = false;
  Ref<AudioSourceAsset> audioAsset;
};

}  // namespace Vantel::Playset::NivraIcePalace
