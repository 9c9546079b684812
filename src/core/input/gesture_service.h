#pragma once

#include <memory>
#include <vector>

#include "core/events/event_slot.h"
#include "core/input/gesture_settings.h"
#include "core/input/input_service.h"

namespace Quorrin::Inputs {

using TouchEvent = IEventRegister<Ref<TouchInfo>>;
using PinchEvent = IEventRegister<std::vector<Ref<TouchInfo>>>;

/// Gestures anywhere on the screen, over the canvas too. In a frame they come touch by touch, and the pinch last.
class IInputGestureService : public IUpdatable {
 public:
  virtual void UpdateGestures() = 0;

  virtual TouchEvent& Pressed() = 0;
  virtual TouchEvent& Released() = 0;
  /// Right after `Released`, for a touch that was short and hardly moved.
  virtual TouchEvent& Tapped() = 0;
  /// Once a touch, when it has been held and is near where it began.
  virtual TouchEvent& LongPressed() = 0;
  /// Once a touch, when it has travelled further than a tap may.
  virtual TouchEvent& DragBegan() = 0;
  /// With both touches.
  virtual PinchEvent& PinchBegan() = 0;
  virtual IEventRegister<>& OnPinchEnded() = 0;

  /// 1 when a pinch begins, plus how far the fingers have spread since, in screen heights. It stays after the pinch.
  virtual float GetPinchValue() const = 0;
  /// Throws `std::out_of_range` for a finger that was never seen.
  virtual Ref<TouchInfo> GetTouch(int uniqueIndex) const = 0;
  virtual Ref<IInputService> GetInputService() const = 0;
};

namespace Services {

class InputGestureService final : public Tracked, public IInputGestureService {
 public:
  InputGestureService(std::shared_ptr<IInputService> inputService, std::unique_ptr<IInputGestureSettings> settings);

  void Update() override { UpdateGestures(); }
  void UpdateGestures() override;

  TouchEvent& Pressed() override { return onPressed; }
  TouchEvent& Released() override { return onReleased; }
  TouchEvent& Tapped() override { return onTapped; }
  TouchEvent& LongPressed() override { return onLongPressed; }
  TouchEvent& DragBegan() override { return onDragBegan; }
  PinchEvent& PinchBegan() override { return onPinchBegan; }
  IEventRegister<>& OnPinchEnded() override { return onPinchEnded; }

  float GetPinchValue() const override;
  Ref<TouchInfo> GetTouch(int uniqueIndex) const override { return inputService->GetTouch(uniqueIndex); }
  Ref<IInputService> GetInputService() const override { return inputService.get(); }

 private:
  void UpdateLongPress(const Ref<TouchInfo>& touch);
  void UpdateDrag(const Ref<TouchInfo>& touch);
  void UpdateRelease(const Ref<TouchInfo>& touch);
  void UpdatePinch(const std::vector<Ref<TouchInfo>>& touches);

  std::shared_ptr<IInputService> inputService;
  std::unique_ptr<IInputGestureSettings> inputGestureSettings;

  bool pinching = false;
  float pinchZero = 0;      // pixels between the fingers when the pinch began
  float pinchDistance = 0;  // and now
  std::vector<Ref<TouchInfo>> longPresses;

  EventSlot<Ref<TouchInfo>> onPressed, onReleased, onTapped, onLongPressed, onDragBegan;
  EventSlot<std::vector<Ref<TouchInfo>>> onPinchBegan;
  EventSlot<> onPinchEnded;
};

}  // namespace Services

}  // namespace Quorrin::Inputs
