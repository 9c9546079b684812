/*
 * Keeps the touch records up to date from the device's pointers and the wheel. `Update` first
 * retires the fingers that were lifted last time, then feeds each report to `Track`, which begins,
 * moves or releases a record. Records are reused and stay until `ClearTouches`, so a finger that
 * is up can still be looked up, and a `Ref` to its record goes on to show its next touch.
 */
#include "core/input/input_service.h"

#include <stdexcept>

#include "platform/base/time.h"

namespace Quorrin::Inputs::Services {
namespace {

constexpr float kStillSquaredDistance = 1e-10f;

void Release(TouchInfo& touch, Vec2 position) {
  touch.endPosition = position;
  touch.endTime = static_cast<float>(Time::RealNow());
  touch.pathPositions.push_back(position);
  touch.phase = TouchPhase::Released;
}

void Move(TouchInfo& touch, Vec2 position) {
  const Vec2 delta = position - touch.currentPosition;
  touch.phase = glm::dot(delta, delta) < kStillSquaredDistance ? TouchPhase::Stationary : TouchPhase::Moved;
  touch.deltaPosition = delta;
  touch.currentPosition = position;
  // Adds up the whole way: 30 pixels out and 30 back make 60, though the finger is where it began.
  touch.totalDistance += glm::length(delta);
}

}  // namespace

std::vector<Ref<TouchInfo>> InputService::ActiveTouches() const {
  std::vector<Ref<TouchInfo>> active;
  for (const auto& touch : touches) {
    if (touch->phase != TouchPhase::Ended) active.emplace_back(touch.get());
  }
  return active;
}

Ref<TouchInfo> InputService::GetTouch(int uniqueIndex) const {
  TouchInfo* touch = Find(uniqueIndex);
  if (!touch) throw std::out_of_range("No touch has the index " + std::to_string(uniqueIndex) + ".");
  return touch;
}

Ref<TouchInfo> InputService::CreateTouch(int pointerID, Vec2 position) {
  TouchInfo* touch = Find(pointerID);
  if (!touch) touch = touches.emplace_back(std::make_unique<TouchInfo>()).get();
  touch->index = pointerID;
  touch->isWheel = WheelPinch::Owns(pointerID);
  touch->startTime = static_cast<float>(Time::RealNow());
  touch->phase = TouchPhase::Began;
  touch->startPosition = touch->currentPosition = position;
  touch->deltaPosition = {};
  touch->totalDistance = 0;
  // A single point marks a touch that has not become a drag.
  touch->pathPositions.assign(1, position);
  return touch;
}

void InputService::Update() {
  // Must come before the new reports, or a finger lifted now would go straight to `Ended` and its
  // release would be missed.
  for (const auto& touch : touches) {
    if (touch->phase == TouchPhase::Released) touch->phase = TouchPhase::Ended;
  }
  for (const Finger& finger : Input::Pointers()) Track(finger);
  for (const Finger& finger : wheel.Advance()) Track(finger);
}

void InputService::Track(const Finger& finger) {
  if (finger.phase == FingerPhase::Began) {
    if (!ignoresNewTouches) CreateTouch(finger.id, finger.position);
  } else if (TouchInfo* touch = Find(finger.id); touch && touch->phase != TouchPhase::Ended) {
    finger.IsLifted() ? Release(*touch, finger.position) : Move(*touch, finger.position);
  }
}

TouchInfo* InputService::Find(int index) const {
  for (const auto& touch : touches) {
    if (touch->index == index) return touch.get();
  }
  return nullptr;
}

}  // namespace Quorrin::Inputs::Services
