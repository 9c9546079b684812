#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/animation/animator.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"
#include "worlds/kairu_castle/fireworks.h"

// The hall, the tea room and the grounds of Kairu's castle: banners that a sticker on the throne unrolls, the shadow
// puppets, a gong, lanterns, a vase and a garden light.

namespace Vantel::Playset::KairuCastle {

/// A sticker set on the throne unrolls the hall's banners, with sparks running down them and smoke, holds them a moment
/// and fades them away. Stickers put back into the slot as the castle opens, or set meanwhile, do nothing.
class ThroneSlotBannerReveal final : public Component {
 public:
  static constexpr std::string_view BannerAudioId = "banners";
  static constexpr double QuietAfterLoad = 1;  // seconds

  static void Describe(Schema<ThroneSlotBannerReveal>& schema);

  void OnStickerPlaced(Ref<SceneObject> sticker);
  /// "_EffectAmount" 0 hides a banner and 1 shows it whole; "_FadeAmount" 0 is opaque and 1 gone.
  void SetBannerProperties(float effectAmount, float fadeAmount);
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  Task PlayEffect();

  Ref<DefaultSlotInteractable> trigger;
  std::vector<Ref<Renderer>> bannerRenderers;
  std::vector<Ref<PathFollowingParticles>> pathFollowingParticles;
  std::vector<Ref<ParticleSystem>> smokeParticles;
  float revealTime = 2, pauseTime = 2, fadeOutTime = 1;  // seconds
  bool isPlaying = false;
  std::vector<Shared<Material>> bannerMaterials;
  float pause = 0;  // `pauseTime` as it was at creation
  Ref<AudioSourceAsset> audioAsset;
  PropertyId effectAmountId = "_EffectAmount", fadeAmountId = "_FadeAmount";
};

/// The shadow-puppet screen: a tap lights it, plays the puppets' show with its music and dims it again. The screen's
/// brightness breathes while the show runs, and taps meanwhile are ignored.
class PuppetShowInteractable final : public TappableInteractable {
 public:
  static constexpr char puppetShowKey[] = "PuppetShow_01";
  static constexpr char puppetShowIdle[] = "PuppetShow_Idle";
  static constexpr std::string_view puppetShowAudioKey = "puppet_show";
  static constexpr float FadeTime = 1.5f;  // seconds, in and out

  static void Describe(Schema<PuppetShowInteractable>& schema);

  void OnTapped() override;
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnCreated() override;
  void Update() override;
  void OnDestroyed() override { StopAllTasks(); }
  Task PlayPuppetShow();
  Task Fade(float target);

  Ref<Animator> mAnimator;
  std::string showClip = puppetShowKey;  // the state whose length is the show's
  Ref<Renderer> puppetShowDisplay;
  float vignettePingPongAmount = 0.15f, vignettePingPongSpeedMultiplier = 0.05f, vignetteBrightnessTarget = 1.15f;
  Shared<Material> puppetShowMaterial;
  float puppetShowBrightnessValue = 0, puppetShowAlphaValue = 0;
  bool isPlaying = false;
  Ref<AudioSourceAsset> audioSourceAsset;
};

/// A tea-room banner: a press bursts the nearest of its particle systems at the pressed height.
class TeaRoomBanner final : public TappableInteractable {
 public:
  static void Describe(Schema<TeaRoomBanner>& schema);

  void OnPressed(const RaycastHit& hit) override;
  /// The nearest to the point, the earlier of two as near; it is moved to the point's x and y first. Null for none.
  static Ref<ParticleSystem> GetNearestParticleSystem(const Vec3& testPoint,
                                                      const std::vector<Ref<ParticleSystem>>& collection);

 private:
  std::vector<Ref<ParticleSystem>> particles;
};

/// A gong that rings, sparkles and swings back on its frame.
class GongInteractable final : public TappableInteractable {
 public:
  static constexpr std::string_view gongTapKey = "gong_tap";

  static void Describe(Schema<GongInteractable>& schema);
  void OnTapped() override;

 private:
  void OnCreated() override { audioSourceAsset = GetComponent<AudioSourceAsset>(); }

  Ref<ParticleSystem> gongEffect;
  Ref<Rigidbody> gongRigidBody;
  float hitForce = 100;
  Ref<AudioSourceAsset> audioSourceAsset;
};

/// A lantern that taps switch on, shining white, and off, darkened.
class LanternColor final : public TappableInteractable {
 public:
  static void Describe(Schema<LanternColor>& schema);

  void OnTapped() override;
  void SetLight(bool value);
  bool IsOn() const { return isOn; }

 private:
  void Start() override;

  Color darkenedColor{0.65f, 0.65f, 0.65f, 1};
  Ref<Renderer> lightRenderer;
  bool isOn = false;
  Shared<Material> lightMaterial;
  PropertyId colorId = "_Color";
};

/// A hanging lantern that a press pushes away from the pressed side.
class SwingingLantern final : public TappableInteractable {
 public:
  static void Describe(Schema<SwingingLantern>& schema);
  void OnPressed(const RaycastHit& hit) override;

 private:
  Ref<Rigidbody> lightBody;
  float forceAmount = 20;
};

/// A vase of leaves that rocks about z and settles back, rustling. Taps while it rocks only shake the leaves again.
class VaseInteractable final : public TappableInteractable {
 public:
  static constexpr std::string_view vaseTapAudioKey = "vase_tap";
  static constexpr std::string_view leavesTapAudioKey = "leaves_tap";

  static void Describe(Schema<VaseInteractable>& schema);

  void OnTapped() override;
  bool IsWobbling() const { return isWobbling; }

 private:
  void OnCreated() override { audioSourceAsset = GetComponent<AudioSourceAsset>(); }
  void Update() override;

  Ref<Transform> vase;
  Ref<ParticleSystem> particles;  // may be missing
  float animationTime = 0.5f;     // seconds
  float tiltSpeed = 10;           // radians a second, of the sine
  float tiltMultiplier = 5;       // degrees
  Quat baseRotation;
  bool isWobbling = false;
  double tiltStartMark = 0;
  float currentTime = 0;
  Ref<AudioSourceAsset> audioSourceAsset;
};

/// A light outside the tea room, whose glow and sound run once for each tap that finds it dark.
class ExteriorLightInteractable final : public TappableInteractable {
 public:
  static constexpr std::string_view exteriorLightKey = "sfx_tea_room_exterior_light";

  static void Describe(Schema<ExteriorLightInteractable>& schema);
  void OnTapped() override;

 private:
  void Start() override { audioSourceAsset = GetComponent<AudioSourceAsset>(); }

  Ref<ParticleSystem> exteriorLightParticleSystem;
  Ref<AudioSourceAsset> audioSourceAsset;
};

}  // namespace Vantel::Playset::KairuCastle
