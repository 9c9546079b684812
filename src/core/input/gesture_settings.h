#pragma once

namespace Quorrin::Inputs {

/// The thresholds by which gestures are told apart, in seconds and pixels. They follow the screen as it is now.
class IInputGestureSettings {
 public:
  virtual ~IInputGestureSettings() = default;

  virtual float TapTimeThreshold() const = 0;
  virtual float HoldTimeThreshold() const = 0;
  virtual float LongHoldTimeThreshold() const = 0;
  virtual float DragBeginThreshold() const = 0;
  virtual float ScreenHeight() const = 0;
  virtual float ScreenWidth() const = 0;
  virtual float CurrentTime() const = 0;
};

/// A drag begins after a twentieth of the screen's shorter side.
class InputGestureSettings : public IInputGestureSettings {
 public:
  float TapTimeThreshold() const override { return 0.25f; }
  float HoldTimeThreshold() const override { return 1; }
  float LongHoldTimeThreshold() const override { return 2; }
  float DragBeginThreshold() const override;
  float ScreenHeight() const override;
  float ScreenWidth() const override;
  float CurrentTime() const override;
};

/// The app's own: taps are quicker, and a drag begins after a tenth of an inch where the screen tells its density.
class VantelInputGestureSettings final : public InputGestureSettings {
 public:
  float TapTimeThreshold() const override { return 0.2f; }
  float DragBeginThreshold() const override;
};

}  // namespace Quorrin::Inputs
