#pragma once

#include <vector>

#include "platform/input/input.h"

namespace Vantel::Painting {

/// The fingers on the screen or, while there are none, the mouse in their place. Its left button is one finger, its
/// right button pinches around the place where it was pressed, and its middle button drags with two fingers.
class CanvasTouches final {
 public:
  std::vector<Finger> All();

  /// A finger seen earlier, as it is now. One that has vanished is logged, and counts as cancelled where it last was.
  Finger Follow(const Finger& earlier);

  static bool IsTouchOverUI(const Finger& touch);

 private:
  std::vector<Finger> DesktopTouchSim();

  Vec2 twoFingerZoomStartPos;
};

}  // namespace Vantel::Painting
