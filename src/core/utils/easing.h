#pragma once

#include <cmath>

#include "platform/math/math.h"

/// Easing, for floats and vectors. `t` is the time that has passed, `b` the start value, `c` the change and `d` the
/// duration: each gives `b` at 0 and `b + c` at `d`. None clamps `t`.
namespace Vantel::Core::Tween {

/// The curves themselves, from 0 to 1 over 0..1.
namespace Shape {

inline float Linear(float u) { return u; }
inline float QuadIn(float u) { return u * u; }
inline float QuadOut(float u) { return u * (2 - u); }
inline float QuadInOut(float u) { return u < 0.5f ? QuadIn(2 * u) / 2 : (1 + QuadOut(2 * u - 1)) / 2; }
inline float CubicIn(float u) { return u * u * u; }
inline float CubicOut(float u) { return CubicIn(u - 1) + 1; }
/// Quick at both ends, and lingering half way.
inline float EaseMiddle(float u) { return ((((3 * u - 7.5f) * u + 9) * u - 6) * u + 2.5f) * u; }
inline float CircIn(float u) { return 1 - std::sqrt(1 - u * u); }
inline float CircOut(float u) { return std::sqrt(1 - (u - 1) * (u - 1)); }

/// A fall and three ever lower bounces, each an arc of the same parabola.
inline float BounceOut(float u) {
  const float time = u * 2.75f;  // in lengths of the fall
  const auto arc = [time](float peakTime, float peak) { return (time - peakTime) * (time - peakTime) + peak; };
  if (time < 1) return arc(0, 0);
  if (time < 2) return arc(1.5f, 0.75f);
  if (time < 2.5f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace Shape

template <float (*kShape)(float)>
struct Easing {
  float operator()(float t, float b, float c, float d) const { return c * kShape(t / d) + b; }
  Vec3 operator()(float t, const Vec3& b, const Vec3& c, float d) const { return c * kShape(t / d) + b; }
};

inline constexpr Easing<Shape::Linear> Linear;
inline constexpr Easing<Shape::QuadIn> QuadIn;
inline constexpr Easing<Shape::QuadOut> QuadOut;
inline constexpr Easing<Shape::QuadInOut> QuadInOut;
inline constexpr Easing<Shape::CubicIn> CubicIn;
inline constexpr Easing<Shape::CubicOut> CubicOut;
inline constexpr Easing<Shape::BounceOut> BounceOut;
inline constexpr Easing<Shape::EaseMiddle> EaseMiddle;
inline constexpr Easing<Shape::CircIn> CircIn;
inline constexpr Easing<Shape::CircOut> CircOut;

}  // namespace Vantel::Core::Tween
