#pragma once

#include <vector>

#include "platform/input/input.h"

namespace Quorrin::Inputs {

/// Plays the mouse wheel as two fingers on either side of the pointer, which spread as it turns away from the user.
class WheelPinch final {
 public:
  static bool Owns(int fingerId);

  /// This frame's reports of the two fingers, or none while the wheel rests. Call it once a frame.
  std::vector<Finger> Advance();

 private:
  std::vector<Finger> Fingers(FingerPhase phase) const;

  bool isDown = false;
  bool hasJustLifted = false;
  Vec2 center;
  float gap = 0;      // between the fingers, in screen heights
  float pending = 0;  // what the wheel has asked for and the gap has not yet followed
};

}  // namespace Quorrin::Inputs
