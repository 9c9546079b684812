/*
 * Moves the train and the robot with coroutines that a tap starts and that write transforms frame
 * by frame. A flag held during the run (isMoving, isFlying) turns further taps away. The train
 * carries targetDoor and targetRotation from one trip to the next: the tapped door sets them for
 * the way in, and the random draw sets them for the way out. The robot shares doFollowPath with
 * its path-following base class; Start and OnPathEnd clear it, and the coroutine sets it once the
 * robot has risen.
 */
#include "worlds/vexors_lair/monorail.h"

#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::VexorsLair {

namespace {

std::string Play(const Ref<AudioSourceAsset>& sounds, std::string_view id) { return sounds ? sounds->Play(id) : ""; }

}  // namespace

void MonorailTrain::Describe(Schema<MonorailTrain>& schema) {
  schema.Field("doorTriggers", &MonorailTrain::doorTriggers);
  schema.Field("platformTrigger", &MonorailTrain::platformTrigger);
  schema.Field("doors", &MonorailTrain::doors);
  schema.Field("train", &MonorailTrain::train);
  schema.Field("platform", &MonorailTrain::platform);
  schema.Field("RotateAndMoveDoorTime", &MonorailTrain::RotateAndMoveDoorTime);
  schema.Field("TrainMoveTime", &MonorailTrain::TrainMoveTime);
  schema.Field("TrainMoveAmount", &MonorailTrain::TrainMoveAmount);
  schema.Field("angles", &MonorailTrain::angles);
}

void MonorailTrain::OnCreated() {
  audioAsset = GetComponent<AudioSourceAsset>();
  for (const auto& door : doorTriggers) door->Tapped().AddListener({this, &MonorailTrain::OnDoorTapped});
  if (platformTrigger) platformTrigger->Tapped().AddListener({this, &MonorailTrain::OnPlatformTapped});
}

void MonorailTrain::OnDestroyed() {
  // Ends a move in progress, so that its coroutine does not resume on a destroyed component.
  StopAllTasks();
  for (const auto& door : doorTriggers) {
    if (door) door->Tapped().RemoveListener({this, &MonorailTrain::OnDoorTapped});
  }
  if (platformTrigger) platformTrigger->Tapped().RemoveListener({this, &MonorailTrain::OnPlatformTapped});
}

void MonorailTrain::OnPlatformTapped(Ref<SceneObject> tappedObject) {
  // Out on the turntable a platform tap names no door, so it is dropped here.
  if (isInTunnel) OnDoorTapped(std::move(tappedObject));
}

void MonorailTrain::OnDoorTapped(Ref<SceneObject> tappedObject) {
  if (isMoving) return;
  // On the way out the tapped object is not looked at, because MoveTrainToRandomTunnel has already
  // set the door and the angle.
  if (!isInTunnel) {
    const Ref<TappableInteractable> tapped = tappedObject->GetComponent<TappableInteractable>();
    const auto found = std::find(doorTriggers.begin(), doorTriggers.end(), tapped);
    const size_t index = found - doorTriggers.begin();
    // The platform, or a trigger that the scene left off the list, has no door of its own.
    if (found == doorTriggers.end() || index >= doors.size() || index >= angles.size()) return;
    targetRotation.y = angles[index];
    targetDoor = doors[index];
  }
  // Measured from the door's present position, which is the closed one because MoveTrain restores
  // it before clearing isMoving. A door resting at y = 0 gets -4.156 as its open height.
  doorTargetPosition = targetDoor->LocalPosition() - Vec3(0, DoorMoveAmount, 0);
  StartTask(MoveTrain());
}

Vec3 MonorailTrain::TrainForward() const { return train->LocalRotation() * kForward; }

Task MonorailTrain::MoveTrain() {
  isMoving = true;
  // Flipped before the drive, so from here on it tells where this move ends. The sign of the drive
  // and the draw at the end rely on that.
  isInTunnel = !isInTunnel;
  Play(audioAsset, AudioId);
  const Ref<Transform> door = targetDoor;
  const Quat platformStart = platform->LocalRotation(), trainStart = train->LocalRotation();
  const Quat end = FromEuler(targetRotation);
  const Vec3 doorClosed = door->LocalPosition(), doorOpen = doorTargetPosition;

  // The last frame seldom lands on a progress of exactly 1, so the end values are written again
  // after each loop. A duration of 0 skips the loop, and with it the division.
  for (float time = 0; time < RotateAndMoveDoorTime; time += Time::Delta()) {
    const float p = time / RotateAndMoveDoorTime;
    platform->SetLocalRotation(Slerp(platformStart, end, p));
    train->SetLocalRotation(Slerp(trainStart, end, p));
    door->SetLocalPosition(LerpUnclamped(doorClosed, doorOpen, p));
    co_await NextFrame();
  }
  platform->SetLocalRotation(end);
  train->SetLocalRotation(end);
  door->SetLocalPosition(doorOpen);

  // TrainForward is right only once the turn above is complete. The train leaves backwards, still
  // facing the tunnel: +18 along its forward direction going in, -18 along it coming out.
  const Vec3 driveStart = train->LocalPosition();
  const Vec3 driveEnd = driveStart + TrainForward() * (isInTunnel ? TrainMoveAmount : -TrainMoveAmount);
  for (float time = 0; time < TrainMoveTime; time += Time::Delta()) {
    train->SetLocalPosition(LerpUnclamped(driveStart, driveEnd, time / TrainMoveTime));
    co_await NextFrame();
  }
  train->SetLocalPosition(driveEnd);

  const Quat platformTurned = platform->LocalRotation(), trainTurned = train->LocalRotation();
  for (float time = 0; time < RotateAndMoveDoorTime; time += Time::Delta()) {
    const float p = time / RotateAndMoveDoorTime;
    door->SetLocalPosition(LerpUnclamped(doorOpen, doorClosed, p));
    platform->SetLocalRotation(Slerp(platformTurned, Quat(), p));
    train->SetLocalRotation(Slerp(trainTurned, Quat(), p));
    co_await NextFrame();
  }
  platform->SetLocalRotation(Quat());
  train->SetLocalRotation(Quat());
  door->SetLocalPosition(doorClosed);

  // Drawn after the door has shut and before isMoving is cleared, so the next tap finds the new
  // door and angle in place.
  if (isInTunnel) MoveTrainToRandomTunnel();
  isMoving = false;
}

// Changes tunnels by way of the turntable: 18 units back along the angle the train came in by, a
// turn to the drawn angle, then 18 units forward. Drawing the same door again leaves the train
// where it was, apart from rounding.
void MonorailTrain::MoveTrainToRandomTunnel() {
  // One index reads both lists, so the shorter one sets the bound. Neither is empty here, since
  // the way in needed an index valid in both.
  const int index = Random().Range(0, static_cast<int>(std::min(doors.size(), angles.size())));
  targetDoor = doors[index];
  train->SetLocalRotation(FromEuler(targetRotation));
  train->SetLocalPosition(train->LocalPosition() - TrainForward() * TrainMoveAmount);
  // Overwritten only now, because the step back above needs the old angle.
  targetRotation.y = angles[index];
  train->SetLocalRotation(FromEuler(targetRotation));
  train->SetLocalPosition(train->LocalPosition() + TrainForward() * TrainMoveAmount);
  train->SetLocalRotation(Quat());
}

void PathFollowingRobot::Describe(Schema<PathFollowingRobot>& schema) {
  schema.Field("trigger", &PathFollowingRobot::trigger);
  schema.Field("timeToRiseFromRock", &PathFollowingRobot::timeToRiseFromRock);
}

void PathFollowingRobot::OnCreated() {
  if (trigger) trigger->Tapped().AddListener({this, &PathFollowingRobot::OnTapped});
  audioAsset = GetComponent<AudioSourceAsset>();
}

// Takes the follower's placed position as the start of the flight. The hiding place keeps its x
// and z at a height of -2, so (3, 1, 5) gives (3, -2, 5).
void PathFollowingRobot::Start() {
  flyingAnimationPause = duration + 2;
  doFollowPath = false;
  pathStartPosition = pathFollower->LocalPosition();
  pathStartRotation = {0, -90, 0};
  behindRockPosition = {pathStartPosition.x, -2, pathStartPosition.z};
  pathFollower->Object()->SetActive(false);
}

void PathFollowingRobot::OnDestroyed() {
  StopAllTasks();
  if (trigger) trigger->Tapped().RemoveListener({this, &PathFollowingRobot::OnTapped});
}

void PathFollowingRobot::OnTapped() {
  if (isFlying) return;
  Play(audioAsset, AudioId);
  // Turned and placed before it is activated, so it does not appear where the last flight left it.
  pathFollower->SetLocalEuler(pathStartRotation);
  pathFollower->SetLocalPosition(behindRockPosition);
  pathFollower->Object()->SetActive(true);
  StartTask(FlyAround());
}

// isFlying stays set here; FlyAround clears it by its own timer.
void PathFollowingRobot::OnPathEnd() {
  PathFollowerController::OnPathEnd();
  doFollowPath = false;
  pathFollower->Object()->SetActive(false);
}

Task PathFollowingRobot::FlyAround() {
  isFlying = true;
  for (float time = 0; time < timeToRiseFromRock; time += Time::Delta()) {
    pathFollower->SetLocalPosition(LerpUnclamped(behindRockPosition, pathStartPosition, time / timeToRiseFromRock));
    co_await NextFrame();
  }
  pathFollower->SetLocalPosition(pathStartPosition);
  doFollowPath = true;
  // Waits by the clock, not for OnPathEnd. With a path of 5 seconds and a rise of 2, taps are
  // ignored for about 2 + 7 = 9 seconds.
  co_await Seconds(flyingAnimationPause);
  isFlying = false;
}

}  // namespace Vantel::Playset::VexorsLair
