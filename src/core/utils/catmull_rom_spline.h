#pragma once

#include "platform/math/math.h"

namespace Vantel {

/// One segment of a Catmull-Rom curve, from `P1` to `P2`.
struct CatmullRomSpline {
  /// The knot that follows `t`, for the stretch from `p0` to `p1`.
  static float GetT(float t, const Vec3& p0, const Vec3& p1, float alpha);

  /// `P1` at 0 and `P2` at 1. It is not clamped.
  Vec3 GetPositionOnCurve(float T) const;

  Vec3 P0, P1, P2, P3;
  float Alpha = 0.5f;  // 0 is uniform, 0.5 centripetal, 1 chordal
};

}  // namespace Vantel
