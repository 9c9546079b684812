#pragma once

#include <optional>

#include "core/audio/audio_source_asset.h"
#include "core/events/event_slot.h"
#include "platform/math/curve.h"
#include "platform/physics/contacts.h"
#include "playset/interactables/slot_interactable.h"

inline namespace Engine {
class BoxCollider;
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

// The dining hall: two plates across a table. A sticker in a plate calls up that place's tableware; with a sticker in
// both, each side throws fruit at the sticker opposite, volley after volley.

namespace Vantel::Playset::DelphyCastle {

/// The fruit that one launcher throws. Its object carries the body and the box collider; the fruit itself is a child
/// that is shown, grown in, spun and hidden.
class ThrowableFood final : public Component, public ICollisionListener {
 public:
  static constexpr std::string_view sfxFruitCrackKey = "sfx_FruitCrack";
  static constexpr std::string_view sfxFruitLaunchKey = "sfx_FruitLaunch";
  static constexpr float ShownScale = 0.1f, GrowTime = 0.5f;

  static void Describe(Schema<ThrowableFood>& schema);

  void HideFruit();
  /// Grows it in over half a second.
  void ShowFruit();
  void DisableInteraction();
  void EnableInteraction();
  void ResetPositionAndRotation();
  void PlayLaunchSFX();

  const Ref<SceneObject>& FruitObject() const { return fruitObject; }
  const Ref<Rigidbody>& FruitBody() const { return body; }
  IEventRegister<>& CollidedWithSticker() { return collidedWithSticker; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnCollisionEnter(const Collision& collision) override;
  Task Grow();

  Ref<SceneObject> fruitObject;
  Ref<ParticleSystem> crackedFruit;
  Ref<Rigidbody> body;
  Ref<BoxCollider> boxCollider;
  Ref<AudioSourceAsset> audioSourceAsset;
  TaskHandle growing;
  bool enabledOnce = false;
  EventSlot<> collidedWithSticker;
};

/// Throws its fruit along an arc that peaks a random height above it and comes down on the sticker across the table.
class FoodLauncher final : public Component {
 public:
  enum class State { Idle, Launching, Recover };

  struct LaunchData {
    LaunchData(const Vec3& initialVelocity, float timeToTarget)
        : launchVelocity(initialVelocity), timeToTarget(timeToTarget) {}
    Vec3 launchVelocity;
    float timeToTarget;  // seconds
  };

  static constexpr float MinHeight = 1.15f, MaxHeight = 1.75f;  // of the apex above the fruit
  static constexpr float SpinStep = 20;                         // degrees a frame while in flight
  static constexpr float RecoverDelay = 0.8f;                   // seconds after a hit
  static inline const Vec3 AimAbove{0, 1, 0};
  static inline const Vec3 LaunchPush{10, 10, 0};  // an acceleration for one step

  static void Describe(Schema<FoodLauncher>& schema);

  void SetTarget(const Ref<Transform>& target);
  void Launch();
  /// Draws a new height. A target above the highest apex gets an apex just above it.
  LaunchData CalculateLaunchData();
  void ResetThrowableTransformAndRotation();
  void ShowFruit() { throwableFood->ShowFruit(); }
  void HideFruit() { throwableFood->HideFruit(); }
  /// The predicted arc, as 31 points from the fruit to the target.
  std::vector<Vec3> DrawPath();

  State state = State::Idle;
  const Vec3& TargetPosition() const { return targetPosition; }
  float Height() const { return height; }
  float Gravity() const { return gravity; }
  const Ref<ThrowableFood>& Throwable() const { return throwableFood; }

 private:
  void OnEnabled() override;
  void OnDestroyed() override;
  void Update() override;
  void OnFoodCollisionWithSticker();
  Task Recover();

  Ref<ThrowableFood> throwableFood;
  float height = MinHeight;  // world units
  float gravity = -18;       // world units a second squared
  Vec3 targetPosition, objectPosition, originalPosition;
  Ref<Transform> target;
  Ref<Transform> objectTransform;
  bool enabledOnce = false;
};

/// A plate: a slot whose tableware pops up with sparkles while it holds a sticker, and shrinks away when it leaves.
class DiningTableSlotController final : public Component, public IInteractable {
 public:
  static constexpr std::string_view sfxSparklesKey = "sfx_FoodSparkles";
  static constexpr std::string_view sfxPropsSpawnKey = "sfx_PropsSpawn";
  static constexpr float GrowTime = 1, Overshoot = 2, ShrinkTime = 0.5f;

  static void Describe(Schema<DiningTableSlotController>& schema);

  const Ref<SlotInteractable>& DiningTableSlotInteractable() const { return slot; }
  /// The factor that fits a sticker of that width on the plate.
  float GetWidthModifier(float stickerWidth) const;
  bool IsAnimating() const { return animateScaleCR.IsRunning(); }

  void OnAwake() override;
  void OnStart() override;

 private:
  void OnDestroyed() override;
  void OnStickerPlaced(Ref<StickerController> sticker);
  void OnStickerLoadedInSlot(Ref<StickerController> sticker);
  void OnStickerRemoved();
  void FitOnPlate(StickerController& sticker) const;
  /// Stops the grow or shrink that runs.
  void StartScale(Task animation);
  Task AnimateScaleUp();
  Task AnimateScaleDown();

  Ref<SlotInteractable> slot;
  std::vector<Ref<Transform>> dinningElements;
  std::vector<Ref<ParticleSystem>> sparklesParticles;
  Curve scaleDownCurve = Curve::Linear();
  Ref<AudioSourceAsset> audioSourceAsset;
  Ref<ISlotInteractableHighlight> slotInteractableHighlight;
  std::vector<Vec3> objOriginalScales;
  TaskHandle animateScaleCR;
  float maxWidth = 2;  // world units
  bool awake = false, listening = false;
};

/// Starts a fight when both plates hold a sticker, and a new volley each time both fruits have hit and come back.
/// Throwing changes the physics world's gravity, which this puts back when the hall closes.
class FoodFightController final : public Component, public IInteractable {
 public:
  static constexpr unsigned maxStickerCount = 2;

  static void Describe(Schema<FoodFightController>& schema);

  void OnAwake() override {}
  void OnStart() override;
  bool ShouldStartFight() const { return stickersPlaced == maxStickerCount; }
  void StickerAddedToSlot();
  unsigned StickersPlaced() const { return stickersPlaced; }
  bool HoldsFight() const { return foodFightCR.has_value(); }
  const std::vector<Ref<FoodLauncher>>& Launchers() const { return launchers; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Update() override;
  void OnLeftStickerPlaced(Ref<StickerController> sticker);
  void OnRightStickerPlaced(Ref<StickerController> sticker);
  void OnStickerRemoved();
  void StartFoodFight();
  void StopFight();
  Task FoodFight();

  Ref<DiningTableSlotController> leftGoldenware, rightGoldenware;
  Ref<FoodLauncher> leftFoodLauncher, rightFoodLauncher;
  unsigned stickersPlaced = 0;
  std::optional<TaskHandle> foodFightCR;
  std::vector<Ref<FoodLauncher>> launchers;
  Vec3 gravityBefore;
  bool listening = false;
};

}  // namespace Vantel::Playset::DelphyCastle
