#pragma once

#include <string>

#include "core/audio/audio_source_asset.h"
#include "platform/math/curve.h"
#include "platform/scene/transform.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/tappable_interactable.h"

inline namespace Engine {
class ParticleSystem;
struct SceneCheck;
}  // namespace Engine

// The tower's ground floor: the toy train between its station and the tunnel, and the building site beside it.

namespace Vantel::Playset::BodkinTower {

/// The toy train. A tap on any trigger sends it from the station into the tunnel, or back; taps while it moves are
/// ignored. It runs along its parent's z axis, 0 being the station and `travelDistance` inside the tunnel.
class TrainController final : public Component {
 public:
  friend void CheckBodkinTower(SceneCheck& check);

  enum class State { InStation = 0, Leaving = 1, InTunnel = 2, Arriving = 3 };

  static constexpr std::string_view sfxTrainLoop = "train_loop";
  static constexpr std::string_view sfxArriving = "arriving";
  static constexpr std::string_view sfxLeaving = "leaving";
  static constexpr std::string_view sfxCrossingBellLoop = "crossing_bell";

  static void Describe(Schema<TrainController>& schema);
  void TrainTriggerTapped();
  State CurrentState() const { return state; }

 private:
  void Start() override;
  void Update() override;
  void OnDestroyed() override;
  /// Stops a loop of an earlier move at once, so that a fade still running for it cannot be cut short and leave it on.
  static void StopNow(const Ref<AudioSourceAsset>& audio, std::string& loopID);

  Tappables triggers;
  Ref<Transform> train;
  float travelDistance = 0;
  Curve leaveingAnim, arrivingAnim;  // over 0..1, as shares of the way
  float leavingAnimTime = 1, arrivingAnimTime = 1;
  Ref<AudioSourceAsset> trainAudio, signAudio;
  State state = State::InStation;
  float animationTimer = 0;
  std::string trainLoopID, signLoopID;
};

/// A digger whose engine runs while a sticker sits in its cab: the body shudders, taller and narrower as its curve
/// rises, and its exhaust smokes.
class DiggerTruck final : public Component {
 public:
  friend void CheckBodkinTower(SceneCheck& check);

  static constexpr std::string_view TruckLoopId = "truck_loop";
  static constexpr std::string_view TruckStartId = "truck_start";
  static constexpr std::string_view TruckEndId = "truck_end";

  static void Describe(Schema<DiggerTruck>& schema);
  void UpdateViewScale(float amount);
  bool IsRunning() const { return isRunning; }

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroyed() override;
  void OnStickerPlaced(Ref<SceneObject> sticker);
  void OnStickerRemoved();

  Ref<ParticleSystem> particles;
  Curve curve;  // over one cycle
  Ref<Transform> viewTransform;
  float speed = 1;  // cycles a second
  bool isRunning = false;
  Vec3 baseScale{1};
  float time = 0;
  std::string loopSoundId;
  Ref<AudioSourceAsset> audioAsset;
  Ref<DefaultSlotInteractable> slot;
};

/// The digger's bucket, which tilts up about its local x axis while a sticker sits in it, and back down after.
class DiggerTruckBucket final : public Component {
 public:
  friend void CheckBodkinTower(SceneCheck& check);

  static void Describe(Schema<DiggerTruckBucket>& schema);

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroyed() override;
  void OnStickerPlaced(Ref<SceneObject> sticker);
  void OnStickerRemoved();
  void TiltTo(float angle);

  Ref<Transform> bucket;
  float maxLiftAngle = 30;  // degrees
  float speed = 1;          // tilts a second
  Vec3 startAngle{}, targetAngle{};
  float time = 1;  // 1 and above: at rest
  Ref<SceneObject> placedSticker;
  Ref<DefaultSlotInteractable> slot;
};

/// A pile of bricks that puffs dust wherever a finger lifts from it, and from nothing in front of it.
class BrickPile final : public Component {
 public:
  friend void CheckBodkinTower(SceneCheck& check);

  static void Describe(Schema<BrickPile>& schema);
  void SpawnParticlesAtTouchPos(Vec2 touchPos);

 private:
  void Start() override;
  void Update() override;

  Ref<ParticleSystem> particles;
  Ref<AudioSourceAsset> audioSource;
  std::int64_t puffFrame = -1;  // when the dust last started
};

/// A rooftop unit that takes a sticker like any slot, and whose fan never stops turning.
class AirConditioner final : public DefaultSlotInteractable {
 public:
  static void Describe(Schema<AirConditioner>& schema);

 private:
  void Start() override;
  void Update() override;

  Ref<SceneObject> fan;
};

}  // namespace Vantel::Playset::BodkinTower
