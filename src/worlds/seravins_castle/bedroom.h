#pragma once

#include "core/audio/audio_source_asset.h"
#include "core/utils/catmull_rom_spline.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/particles/line_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/data_asset.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/sticker_volumes.h"
#include "playset/interactables/tappable_interactable.h"

// The bedroom and the palace's lights: a pillow that takes a sticker, a magic mirror, the curtains, an oil lamp, the
// torches of Moldric's room and a lantern on a rope.

inline namespace Engine {
struct SceneCheck;
}

namespace Vantel::Playset::SeravinCastle {

/// What every pillow squashes by.
class PillowSharedProperties final : public DataAsset {
 public:
  static void Describe(Schema<PillowSharedProperties>& schema);

  Curve sizeSquashRatio;                         // from the effect amount 0..1 to a share of the largest squash
  Curve squashAnimation;                         // over the squash, 0..1
  float sizeLowerBound = 1, sizeUpperBound = 3;  // sticker heights, world units
  float minEffectAmount = 0;
};

/// A cushion with a slot: a sticker set on it squashes it, the taller the more, and shakes feathers out. It listens to
/// its slot from the playset's awakening on, so that a sticker restored into the slot squashes it too.
class Pillow final : public Component, public IInteractable {
 public:
  struct FeatherParticleDesc {
    FeatherParticleDesc(Ref<ParticleSystem> particleSystem, float rateOverTime)
        : particleSystem(std::move(particleSystem)), rateOverTime(rateOverTime) {}

    Ref<ParticleSystem> particleSystem;
    float rateOverTime;  // its emission rate at the start
  };

  static void Describe(Schema<Pillow>& schema);

  void OnStickerPlaced(Ref<StickerController> sticker);
  void OnStickerLoadedInSlot(Ref<StickerController> sticker);
  void OnStickerRemoved();
  void UpdatePillowSize(float animationPhase, float sizeTarget);
  float GetEffectModifier(float stickerHeight) const;
  bool IsSquashing() const { return stickerPlacedTask.IsRunning(); }
  void OnAwake() override { Start(); }
  void OnStart() override {}

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  void FindSlotAndFeathers();
  Task StickerPlacedAction(Ref<StickerController> sticker);
  float MaxSquash(const Ref<StickerController>& sticker) const;

  Shared<PillowSharedProperties> sharedProperties;
  Ref<AudioSource> audioSource;
  Ref<Transform> pillowTransform;
  Vec3 pillowScalePoint{0};
  float pillowSquashAmount = 0.5f;
  std::vector<FeatherParticleDesc> featherSources;
  Ref<SlotInteractable> slot;
  Ref<Transform> slotTransform;
  Vec3 initialSlotPosition, initialPillowScale{1};
  TaskHandle stickerPlacedTask;
  bool listening = false;
};

/// The volume before the mirror, which tells it of the stickers that walk in and out.
class MirrorVolume final : public TriggerableInteractable {
 public:
  static void Describe(Schema<MirrorVolume>& schema) {}
};

/// A magic mirror that shows the room flipped; a sticker walking in front of it makes it sparkle and chime.
class BedroomMirror final : public Component {
 public:
  static constexpr std::string_view AudioId = "magic_mirror";

  static void Describe(Schema<BedroomMirror>& schema);

  void OnStickerEnter(Ref<StickerController> sticker);
  void OnStickerExit(Ref<StickerController> sticker);
  void OnStickerRemoved(const std::string& id, Ref<SceneObject> stickerObj);

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  void Forget(const Ref<StickerController>& sticker);

  Ref<Camera> mirrorCamera;
  Ref<Renderer> mirrorGlass;  // shows what the mirror's camera sees
  Int2 pictureSize{256, 256};
  Ref<TriggerableInteractable> trigger;
  Ref<ParticleSystem> sparkleSystem;
  Ref<AudioSourceAsset> audioAsset;
  std::string chime;  // the instance of the chime now ringing
  std::vector<Ref<StickerController>> watched;
};

/// The curtains: a tap opens or closes them, and the room's tint fades between its unlit colour and the light's.
class Curtains final : public Component {
 public:
  friend void CheckSeravinsCastle(SceneCheck& check);

  static constexpr float duration = 1.0f;
  static constexpr std::string_view curtainOpen = "sfx_curtains_open", curtainClose = "sfx_curtains_close";

  static void Describe(Schema<Curtains>& schema);

  void OnTapped();
  static void SetMaterialProperties(const Shared<Material>& mat, const Color& color, const Vec3& fakeShadow);
  bool IsOn() const { return isOn; }
  Color CurrentColor() const { return currentColor; }

 private:
  void Start() override;
  void Update() override;
  void OnDestroyed() override;

  Tappables tappableInteractables;
  std::string roomTag;
  Color unlitRoomColor = kWhite, lightColor = kWhite;
  Vec3 fakeShadowVector{0};
  std::vector<Ref<Renderer>> roomMeshRenderers;
  float currentTime = 1;
  Color startColor = kWhite, endColor = kWhite, currentColor = kWhite;
  bool isOn = false, listening = false;
  Ref<AudioSourceAsset> audioSourceAsset;
};

/// An oil lamp: a tap puffs it and tints it towards its colour, and then back to white. Taps meanwhile are dropped.
class Lamp final : public TappableInteractable {
 public:
  static constexpr std::string_view audioID = "sfx_lamp";

  static void Describe(Schema<Lamp>& schema);

  void OnTapped() override;
  bool IsPlaying() const { return isPlaying; }

 private:
  void Start() override;
  void OnDestroyed() override;
  Task LampColorTransition();

  Ref<Renderer> lampRenderer;
  Color lampColor = kWhite;
  Ref<ParticleSystem> mainParticleSystem;
  Shared<Material> lampMaterial;
  bool isPlaying = false;
  Ref<AudioSourceAsset> audioSourceAsset;
};

/// A torch of Moldric's room: a tap lights or dims the torch light of the whole room.
class TorchInteractable final : public TappableInteractable {
 public:
  friend void CheckSeravinsCastle(SceneCheck& check);

  static constexpr std::string_view sfxTorch = "sfx_moldric_torch";
  static constexpr float duration = 1.0f;

  static void Describe(Schema<TorchInteractable>& schema);

  void OnTapped() override;
  bool IsPlaying() const { return isPlaying; }

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  Task TurnOnTorch();
  Task TurnOffTorch();
  Task FadeTorchLight(float target);

  Ref<ParticleSystem> fireTorchSystem;
  std::string roomTag;
  bool isPlaying = false;
  Ref<AudioSourceAsset> audioSourceAsset;
  std::vector<Ref<Renderer>> renderers;
};

/// A lantern on a rope that swings when pressed. The rope follows it as a curve, and the room's shading follows its
/// place and turn.
class HangingLight final : public TappableInteractable {
 public:
  friend void CheckSeravinsCastle(SceneCheck& check);

  static constexpr std::string_view tapSfxId = "tap_sfx";

  static void Describe(Schema<HangingLight>& schema);

  void OnPressed(const RaycastHit& hit) override;

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;

  std::string roomRendererTag;
  Ref<Renderer> glowRenderer;
  Ref<LineRenderer> rope;
  Vec3 ropeTarget{0};
  float force = 100;
  std::vector<Ref<Renderer>> roomRenderers;
  Ref<AudioSourceAsset> audioSource;
  Ref<Rigidbody> rigidBody;
  Vec3 ropeOrigin;
  CatmullRomSpline spline;
  Ref<Transform> cameraTransform, glowTransform;
};

}  // namespace Vantel::Playset::SeravinCastle
