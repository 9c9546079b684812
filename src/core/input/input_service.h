#pragma once

#include <memory>
#include <vector>

#include "core/input/touch_info.h"
#include "core/input/wheel_pinch.h"
#include "core/services/updatable.h"

namespace Quorrin::Inputs {

/// Keeps one record for each finger.
class IInputService : public IUpdatable {
 public:
  /// The records that have not `Ended`, in the order in which their fingers were first seen.
  virtual std::vector<Ref<TouchInfo>> ActiveTouches() const = 0;
  /// Throws `std::out_of_range` for a finger that was never seen; `Vantel::Utils::TryGetTouch` does not.
  virtual Ref<TouchInfo> GetTouch(int uniqueIndex) const = 0;
  /// Starts the finger's record anew, as if it had just touched down there. The device's reports go on updating it.
  virtual Ref<TouchInfo> CreateTouch(int pointerID, Vec2 position) = 0;
  virtual void ClearTouches() = 0;
};

namespace Services {

/// The mouse's left button is a finger too, and its wheel a pinch. Reports of a finger that was not seen to touch down
/// are passed over.
class InputService final : public Tracked, public IInputService {
 public:
  std::vector<Ref<TouchInfo>> ActiveTouches() const override;
  Ref<TouchInfo> GetTouch(int uniqueIndex) const override;
  Ref<TouchInfo> CreateTouch(int pointerID, Vec2 position) override;
  void ClearTouches() override { touches.clear(); }
  void Update() override;
  /// Fingers that touch down meanwhile get no record, for as long as they stay down.
  void IgnoreNewTouches(bool ignore) { ignoresNewTouches = ignore; }

 private:
  TouchInfo* Find(int index) const;
  void Track(const Finger& finger);

  std::vector<std::unique_ptr<TouchInfo>> touches;
  WheelPinch wheel;
  bool ignoresNewTouches = false;
};

}  // namespace Services

}  // namespace Quorrin::Inputs
