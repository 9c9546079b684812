#pragma once

#include "worlds/carnival/lane/skitter_ball_ball.h"

// The points that the ball is sent to. It goes away from the side on which it was pressed, as a pushed ball would.

namespace Vantel::Playset::BrambelCarnival::SkitterBall {

/// Where the roll up the ramp ends.
struct RampTarget {
  static void Describe(Schema<RampTarget>& schema);
  Ref<Transform> Choose(BallTapPosition press) const;

  Ref<Transform> left, right, center;
};

/// Landing points right above the prize holes.
struct HoleTarget {
  static void Describe(Schema<HoleTarget>& schema);
  /// `draw` is from 0 to 1, and chooses among the three in the middle.
  Ref<Transform> Choose(BallTapPosition press, float draw) const;

  Ref<Transform> topLeft, topRight, topCenter, centerTop, centerBottom;
};

/// Landing points that are near misses.
struct MissTarget {
  static void Describe(Schema<MissTarget>& schema);
  /// `draw` is from 0 to 1, and chooses among the four that each press has.
  Ref<Transform> Choose(BallTapPosition press, float draw) const;

  Ref<Transform> leftTop1, leftTop2, rightTop1, rightTop2, centerTop, centerTop2;
  Ref<Transform> leftCenter1, leftCenter2, leftCenter3, rightCenter1, rightCenter2, rightCenter3;
};

}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
