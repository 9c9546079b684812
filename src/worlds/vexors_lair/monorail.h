#pragma once

#include "core/audio/audio_source_asset.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/paths/way_path.h"

// The lair's two movers: the monorail train on its turntable, and the scanner robot behind the rock.

namespace Vantel::Playset::VexorsLair {

/// A train on a turntable before three tunnel doors. A tap on a door turns the platform and the train towards it while
/// the door slides down, drives the train into the tunnel, and turns the platform back while the door closes. Out of
/// sight the train moves behind a door drawn by chance, and the next tap on any door or on the platform backs it out
/// through that one. Taps during a move are ignored.
class MonorailTrain final : public Component {
 public:
  static constexpr std::string_view AudioId = "TrainSound";
  static constexpr float DoorMoveAmount = 4.156f;

  static void Describe(Schema<MonorailTrain>& schema);

  void OnDoorTapped(Ref<SceneObject> tappedObject);
  void OnPlatformTapped(Ref<SceneObject> tappedObject);
  bool IsMoving() const { return isMoving; }
  bool IsInTunnel() const { return isInTunnel; }
  /// The door of the current or next move.
  const Ref<Transform>& TargetDoor() const { return targetDoor; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  Task MoveTrain();
  void MoveTrainToRandomTunnel();
  /// The train's forward direction, in the space in which it is placed.
  Vec3 TrainForward() const;

  std::vector<Ref<TappableInteractable>> doorTriggers;  // index i opens doors[i] at angles[i]
  Ref<TappableInteractable> platformTrigger;
  std::vector<Ref<Transform>> doors;
  Ref<Transform> train, platform;
  float RotateAndMoveDoorTime = 0.3f;     // seconds to turn, and to open or close a door
  float TrainMoveTime = 2;                // seconds of the drive
  float TrainMoveAmount = 18;             // units
  std::vector<float> angles{-45, 0, 45};  // degrees about the vertical axis

  bool isMoving = false;
  bool isInTunnel = false;
  Vec3 targetRotation;  // degrees; only y is set
  Ref<Transform> targetDoor;
  Vec3 doorTargetPosition;
  Ref<AudioSourceAsset> audioAsset;
};

/// A scanner robot hidden behind a rock. A tap on its trigger makes it rise from behind the rock and fly its path, at
/// whose end it vanishes; it can be sent again two seconds later. Its follower is an object of its own, which the
/// flight turns to (0, -90, 0).
class PathFollowingRobot final : public Paths::PathFollowerController {
 public:
  static constexpr std::string_view AudioId = "Scanner";

  static void Describe(Schema<PathFollowingRobot>& schema);

  void OnTapped();
  bool IsFlying() const { return isFlying; }

 protected:
  void OnPathEnd() override;

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  Task FlyAround();

  Ref<TappableInteractable> trigger;
  float timeToRiseFromRock = 2;  // seconds
  Vec3 pathStartPosition, pathStartRotation, behindRockPosition;
  bool isFlying = false;
  float flyingAnimationPause = 0;  // seconds: the path's duration and two more
  Ref<AudioSourceAsset> audioAsset;
};

}  // namespace Vantel::Playset::VexorsLair
