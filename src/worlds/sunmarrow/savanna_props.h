#pragma once

#include "core/audio/audio_source_asset.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/interactables/user_drawings.h"

inline namespace Engine {
class Animator;
class Collider;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

// The savanna's guardian who lifts a sticker into the sky, its painting of the tavuro, its drifting sky and its zebra.

namespace Vantel::Playset::Sunmarrow {

/// The old guardian: a sticker put into its slot is lifted high in a ray of light with birds, tilting as it rises,
/// and lowered again when it is taken away. Until the arms are down again, the slot takes no sticker.
class ObutoController final : public Component, public IInteractable {
 public:
  enum class State { Idle, Lift, Descend };

  static constexpr char obutoLiftSfxID[] = "sfx_mw_ObutoLift";
  static constexpr char obutoGodraySfxID[] = "sfx_mw_ObutoGodray";
  static constexpr char obutoBirdsSfxID[] = "sfx_mw_Birds";
  static constexpr char obutoLiftAnimParam[] = "Lifting";

  static void Describe(Schema<ObutoController>& schema);

  void OnAwake() override {}
  void OnStart() override;
  State CurrentState() const { return state; }

 private:
  void Update() override;
  void OnDestroyed() override;
  void OnStickerLoadedInSlot(Ref<StickerController> sticker) { RaiseSticker(); }
  void OnStickerPlaced(Ref<StickerController> sticker);
  void OnStickerRemoved();
  void RaiseSticker();
  Task DescendSticker();

  State state = State::Idle;
  Ref<Animator> obutoAnimator;
  Ref<ParticleSystem> obutoGodray, birds;
  Ref<SlotInteractable> slotInteractable;
  Ref<Interactables::UserDrawing> userDrawing;
  Vec3 stickerTiltOnLift{1, 1, 1};
  Ref<AudioSourceAsset> audioSourceAsset;
  Ref<Collider> slotCollider;
  bool listening = false;
};

/// A painting that morphs, over a second, from the little tavuro to the grown one at a tap, and back at the next.
class TavuroPainting final : public TappableInteractable {
 public:
  static constexpr char sfxTavuroChildID[] = "sfx_tavuro_painting_child";
  static constexpr char sfxTavuroAdultID[] = "sfx_tavuro_painting_adult";

  static void Describe(Schema<TavuroPainting>& schema);

  void OnTapped() override;
  bool IsPlaying() const { return isPlaying; }
  /// 0 shows the little tavuro, 1 the grown one.
  float SwapAmount() const;

 private:
  void Start() override;
  Task Morph(bool toGrown);

  Ref<Renderer> tavuroPainting;
  Ref<ParticleSystem> tavuroPaintingTrail;
  Shared<Material> tavuroPaintingMat;
  bool isPlaying = false;
  Ref<AudioSourceAsset> audioSourceAsset;
};

/// Drifts the sky's two cloud textures, each wrapped within its tiling.
class SkyScroll final : public Component, public IInteractable {
 public:
  static void Describe(Schema<SkyScroll>& schema);

  void OnAwake() override {}
  void OnStart() override {}

 private:
  void Start() override;
  void Update() override;

  Vec2 patternScrollSpeed, interferenceScrollSpeed;  // offset a second
  Shared<Material> material;
  Vec4 patternTilingOffset, interferenceTilingOffset;
};

/// One step of a cloud layer: the offset moves on and wraps within the tiling, a negative one from the top.
Vec4 ScrollLayer(Vec4 tilingOffset, const Vec2& speed, float delta);

/// A zebra that stands or drinks, drawing which at random by weight each time its animation has played through.
class ZebraController final : public Component, public IInteractable {
 public:
  enum class ZebraState { None, Idle, Drink };

  struct AnimationProbabilitySettings {
    static void Describe(Schema<AnimationProbabilitySettings>& schema);
    ZebraState animationState = ZebraState::None;
    float probability = 0;
  };

  static constexpr char zebraDrinkingAnimParam[] = "Drink";

  static void Describe(Schema<ZebraController>& schema);

  void OnAwake() override {}
  void OnStart() override;
  void RandomizeState();
  void UpdateZebraAnimation();
  ZebraState State() const { return state; }

 private:
  void Update() override;

  Ref<Animator> zebraAnimator;
  std::vector<AnimationProbabilitySettings> animationProbabilitySettings;
  ZebraState state = ZebraState::None;
  float animationProbabilitySum = 0;
  bool started = false;
};

}  // namespace Vantel::Playset::Sunmarrow
