#pragma once

#include <vector>

#include "platform/base/ref.h"
#include "platform/math/math.h"

namespace Quorrin::Inputs {

enum class TouchPhase {
  Began,
  Stationary,
  Moved,
  Released,  // lifted or cancelled in this frame
  Ended,     // lifted in an earlier frame
};

/// The live record of one finger, which serves every later touch of that finger too. Keep a `Ref` to follow a drag.
/// Positions are screen pixels from the bottom left, and times are real seconds since the app started.
struct TouchInfo final : Tracked {
  int index = 0;         // the finger's id, which is also its pointer id on the canvas
  bool isWheel = false;  // one of the two fingers that stand in for the mouse wheel: they pinch, and do nothing else
  float startTime = 0;
  float endTime = 0;
  float totalDistance = 0;  // along the way that the finger went
  TouchPhase phase = TouchPhase::Began;
  Vec2 startPosition;
  Vec2 endPosition;
  Vec2 deltaPosition;
  Vec2 currentPosition;  // where it was last seen down
  /// The start; then, during a drag, where the finger was before each move that kept its direction; last, the release.
  std::vector<Vec2> pathPositions;
};

}  // namespace Quorrin::Inputs
