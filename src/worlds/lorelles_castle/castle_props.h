#pragma once

#include "core/audio/audio_source_asset.h"
#include "platform/math/curve.h"
#include "playset/interactables/door_container.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tap_reactions.h"

inline namespace Engine {
class ParticleSystem;
struct SceneCheck;
}  // namespace Engine

// The props of Lorelle's tower room: a chest that hides its sticker under its lid, a cushion that bounces its sticker,
// a stove, a pedestal that rocks, and banners and barrels that burst.

namespace Vantel::Playset::LorellesCastle {

/// A slot in a chest. Its sticker is as big as the lid is open, and can be taken out only while the lid is fully open.
/// An empty chest takes a sticker only while its lid is open.
class ChestSlot final : public DefaultSlotInteractable {
 public:
  friend void CheckLorellesCastle(SceneCheck& check);

  static void Describe(Schema<ChestSlot>& schema);

  void OnStickerPlaced(const Ref<SceneObject>& sticker) override;
  void OnStickerRemoved() override;
  void ChestOpening();
  void ChestClosing();

 private:
  void Start() override;
  void Update() override;
  void OnDestroyed() override;

  Ref<ParticleSystem> coinParticles;
  Ref<DoorContainer> doorContainer;  // the lid
  float targetHeight = 1;            // of the sticker as the lid starts to open
  float stickerHeight = 1;
  Ref<StickerController> stickerController;
};

/// Squashes and stretches its transform through one wobble of its curve.
class Wobbler final : public Component {
 public:
  static void Describe(Schema<Wobbler>& schema);

  void Wobble();
  bool IsWobbling() const { return wobbling; }

 private:
  void Update() override;

  Curve curve;  // 0.5 is the rest shape
  Ref<Transform> thisTransform;
  float scaleOffset = 0;
  float wobbleSpeed = 1;  // wobbles a second
  bool wobbling = false;
  float wobbleT = 0.5f;
};

/// Bounces the sticker of the slot on its own object, squashed at the bottom and stretched at the top, for as long as
/// it stays there. The cushion wobbles and "bounce" plays at the start of every bounce. It listens to its slot from
/// the playset's awakening on, so that a sticker restored into the slot bounces too.
class SlotBounceInteractable final : public Component, public IInteractable {
 public:
  friend void CheckLorellesCastle(SceneCheck& check);

  static constexpr char BounceSFXId[] = "bounce";

  static void Describe(Schema<SlotBounceInteractable>& schema);

  static float MapValue(float value, float oldMin, float oldMax, float newMin, float newMax);
  static float GetMinCurveValue(const Curve& curve);
  static float GetMaxCurveValue(const Curve& curve);

  void OnStickerPlaced(Ref<SceneObject> sticker);
  void OnStickerRemoved();
  bool IsBouncing() const { return static_cast<bool>(stickerController); }
  void OnAwake() override { ListenToSlot(); }
  void OnStart() override {}

 private:
  void OnCreated() override;
  void Start() override;
  void ListenToSlot();
  void Update() override;
  void OnDestroyed() override;
  void UpdateYPosition(float offset);
  void UpdateScale(float offset);
  /// Where a value of the curve lies between its lowest and highest key, mapped onto the range.
  float Map(float value, float newMin, float newMax) const;

  Ref<Wobbler> bouncingObject;
  Curve bounceCurve;  // height over one bounce
  float speed = 1;    // bounces a second
  float maxVerticalDistortion = 0.5f, minVerticalDistortion = 0.5f;
  float maxHorizontalDistortion = 0.25f, minHorizontalDistotion = 0.25f;
  Ref<StickerController> stickerController;
  float time = 0;
  Vec3 basePosition, baseScale;
  float minCurveValue = 0, maxCurveValue = 0;
  Ref<Vantel::Audio::AudioSourceAsset> audioAsset;
  Ref<DefaultSlotInteractable> trigger;
};

/// A stove whose looks cycle with taps. The second look is "on": it pulses, steams and burns with a looping sound, and
/// switched off it finishes the pulse it is in.
class Oven final : public PoseCycleInteractable {
 public:
  friend void CheckLorellesCastle(SceneCheck& check);

  static void Describe(Schema<Oven>& schema);

  void OnTapped() override;
  bool IsOn() const { return on; }
  bool IsTurningOff() const { return turningOff; }
  int Pose() const { return currentSceneObjectIndex; }

 private:
  void Start() override;
  void Update() override;
  void OnDestroyed() override;
  void StopLoop();

  Curve onAnimation;  // 0.5 is the rest shape
  Ref<Transform> ovenOnTransform;
  float scaleOffset = 0;
  float wobbleSpeed = 1;  // pulses a second
  float wobbleT = 0;
  bool on = false, turningOff = false;
  Ref<Vantel::Audio::AudioSourceAsset> audioSource;
  std::string loopInstanceID;
  Ref<ParticleSystem> steamParticles, fireParticles;
};

/// A pedestal that tilts along its curves and rocks back, ignoring taps meanwhile.
class PedestalTilt final : public TappableInteractable {
 public:
  static constexpr char PedestalSound[] = "pedestal";

  static void Describe(Schema<PedestalTilt>& schema);

  void OnTapped() override;
  bool IsWobbling() const { return isWobbling; }

 private:
  void Update() override;

  Ref<Transform> pedestal;
  Curve tiltCurveX, tiltCurveZ;  // in units of `tiltMultiplier` degrees, over 0..1
  float tiltTime = 1.5f;         // seconds
  int tiltMultiplier = 75;       // degrees
  Vec3 baseRotation;
  bool isWobbling = false;
  float currentTime = 0;
};

/// A banner that bursts one or two particle systems at a tap.
class Banner final : public TappableInteractable {
 public:
  static void Describe(Schema<Banner>& schema);
  void OnTapped() override;

 private:
  Ref<ParticleSystem> particles1, particles2;
};

/// A barrel that bursts one or two particle systems at a tap.
class Barrel final : public TappableInteractable {
 public:
  static void Describe(Schema<Barrel>& schema);
  void OnTapped() override;

 private:
  Ref<ParticleSystem> particles, particles2;
};

}  // namespace Vantel::Playset::LorellesCastle
