/*
 * Evaluates the segment by spacing four knots by the distances between the points, then blending
 * linearly in three rounds until one point is left.
 */
#include "core/utils/catmull_rom_spline.h"

namespace Vantel {

float CatmullRomSpline::GetT(float t, const Vec3& p0, const Vec3& p1, float alpha) {
  return t + std::pow(glm::distance(p0, p1), alpha);
}

Vec3 CatmullRomSpline::GetPositionOnCurve(float T) const {
  const float t0 = 0;
  const float t1 = GetT(t0, P0, P1, Alpha);
  const float t2 = GetT(t1, P1, P2, Alpha);
  const float t3 = GetT(t2, P2, P3, Alpha);
  const float t = LerpUnclamped(t1, t2, T);

  const auto blend = [t](const Vec3& from, const Vec3& to, float start, float end) {
    // With `Alpha` above 0, coinciding points get equal knots; taking `to` then avoids dividing by
    // zero.
    return end > start ? LerpUnclamped(from, to, (t - start) / (end - start)) : to;
  };
  const Vec3 a1 = blend(P0, P1, t0, t1);
  const Vec3 a2 = blend(P1, P2, t1, t2);
  const Vec3 a3 = blend(P2, P3, t2, t3);
  return blend(blend(a1, a2, t0, t2), blend(a2, a3, t1, t3), t1, t2);
}

}  // namespace Vantel
