/*
 * Turns the touch records into events by looking at them once an update. `UpdateGestures` takes
 * the fingers in turn and then the pinch, for which alone a wheel's touches count. No timers run:
 * a long press or a drag is found by comparing the record with the settings, so `longPresses` and
 * the length of `pathPositions` remember what has been told already.
 */
#include "core/input/gesture_service.h"

namespace Quorrin::Inputs::Services {
namespace {

constexpr float kSharpTurn = 90;  // degrees

float StraightDistance(const TouchInfo& touch) { return glm::distance(touch.startPosition, touch.currentPosition); }

bool KeepsDirection(const TouchInfo& touch) {
  return Angle(Vec3(touch.currentPosition - touch.pathPositions.back(), 0), Vec3(touch.deltaPosition, 0)) < kSharpTurn;
}

}  // namespace

InputGestureService::InputGestureService(std::shared_ptr<IInputService> inputService,
                                         std::unique_ptr<IInputGestureSettings> settings)
    : inputService(std::move(inputService)), inputGestureSettings(std::move(settings)) {}

float InputGestureService::GetPinchValue() const {
  // With 200 pixels at the beginning, 500 now and a screen 1000 high, this is 300 / 1000 + 1 =
  // 1.3.
  return (pinchDistance - pinchZero) / inputGestureSettings->ScreenHeight() + 1;
}

void InputGestureService::UpdateGestures() {
  const std::vector<Ref<TouchInfo>> touches = inputService->ActiveTouches();
  for (const Ref<TouchInfo>& touch : touches) {
    if (touch->isWheel) continue;
    if (touch->phase == TouchPhase::Began) {
      onPressed.Trigger(touch);
    } else if (touch->phase == TouchPhase::Released) {
      UpdateRelease(touch);
    } else {
      UpdateLongPress(touch);
      if (touch->phase == TouchPhase::Moved) UpdateDrag(touch);
    }
  }
  UpdatePinch(touches);
}

void InputGestureService::UpdateLongPress(const Ref<TouchInfo>& touch) {
  const IInputGestureSettings& settings = *inputGestureSettings;
  if (settings.CurrentTime() - touch->startTime < settings.HoldTimeThreshold()) return;
  // Measured straight from the start, so a finger that wandered off and came back still counts.
  if (StraightDistance(*touch) >= settings.DragBeginThreshold()) return;
  if (std::find(longPresses.begin(), longPresses.end(), touch) != longPresses.end()) return;
  longPresses.push_back(touch);
  onLongPressed.Trigger(touch);
}

void InputGestureService::UpdateDrag(const Ref<TouchInfo>& touch) {
  if (touch->totalDistance <= inputGestureSettings->DragBeginThreshold()) return;
  // A path of one point means that the drag has not been told yet. The point added below, where
  // the finger was before its last move, prevents a second `onDragBegan`.
  if (touch->pathPositions.size() == 1) {
    onDragBegan.Trigger(touch);
  } else if (!KeepsDirection(*touch)) {
    return;
  }
  touch->pathPositions.push_back(touch->currentPosition - touch->deltaPosition);
}

void InputGestureService::UpdateRelease(const Ref<TouchInfo>& touch) {
  // The finger's next touch may use the same record, which could otherwise never be long-pressed
  // again.
  std::erase(longPresses, touch);
  onReleased.Trigger(touch);
  if (touch->endTime - touch->startTime < inputGestureSettings->TapTimeThreshold() &&
      touch->totalDistance <= inputGestureSettings->DragBeginThreshold()) {
    onTapped.Trigger(touch);
  }
}

void InputGestureService::UpdatePinch(const std::vector<Ref<TouchInfo>>& touches) {
  // A third finger ends the pinch just as a missing one does, and `exchange` makes sure that it is
  // told once.
  if (touches.size() != 2) {
    if (std::exchange(pinching, false)) onPinchEnded.Trigger();
    return;
  }

  const float distance = glm::distance(touches[0]->currentPosition, touches[1]->currentPosition);
  const auto beginsPinch = [this](const Ref<TouchInfo>& touch) {
    if (touch->isWheel) return touch->phase == TouchPhase::Began;
    return touch->phase == TouchPhase::Moved && StraightDistance(*touch) > inputGestureSettings->DragBeginThreshold();
  };
  if (pinching) {
    pinchDistance = distance;
  } else if (std::ranges::any_of(touches, beginsPinch)) {
    pinching = true;
    onPinchBegan.Trigger(touches);
    pinchZero = pinchDistance = distance;
  }
}

}  // namespace Quorrin::Inputs::Services
