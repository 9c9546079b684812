#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// x is right, y up, z away from the camera. Angles are degrees.

inline namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;  // The default is no rotation.
using Mat4 = glm::mat4;  // The default is the identity.

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// Unlike `std::clamp` it is defined for crossed limits, where the lower one is tried first.
inline float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
/// 1 for zero and above, else -1.
inline float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
bool Approximately(float a, float b);
/// Within 1e-5 of each other.
bool Approximately(const Vec3& a, const Vec3& b);
/// The same turn to within about 0.16 degrees, whatever the quaternions' sign and length; a zero one is no turn.
bool Approximately(const Quat& a, const Quat& b);

template <class T>
T LerpUnclamped(const T& from, const T& to, float fraction) {
  return from + (to - from) * fraction;
}
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return LerpUnclamped(from, to, Clamp01(fraction));
}
inline float Lerp(float from, float to, float fraction) { return Lerp<float>(from, to, fraction); }
/// Blends the short way round.
Quat Lerp(const Quat& from, const Quat& to, float fraction);
Quat Slerp(const Quat& from, const Quat& to, float fraction);
/// Blends two positions as directions from the origin, and their lengths linearly.
Vec3 Slerp(const Vec3& from, const Vec3& to, float fraction);
/// The same, going on beyond either end as an ease that overshoots does: the turn and the length both carry on.
Vec3 SlerpUnclamped(const Vec3& from, const Vec3& to, float fraction);

/// Where the value lies between two others, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// How much of a duration has passed, clamped to 0..1. A duration of 0 is over at once.
inline float Progress(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }
float SmoothStep(float from, float to, float fraction);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float fraction);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

/// Follows a target like a critically damped spring, arriving in about `smoothTime`. The caller keeps `velocity`.
template <class T>
T SmoothDamp(const T& from, const T& to, T& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const T push = (velocity + (from - to) * stiffness) * deltaTime;
  velocity = (velocity - push * stiffness) * decay;
  return to + (from - to + push) * decay;
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);
Vec3 ClampLength(const Vec3& vector, float maxLength);
/// 0..180; 0 when either vector is zero.
float Angle(const Vec3& from, const Vec3& to);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
float Angle(const Quat& from, const Quat& to);

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
// These three give no rotation for a zero vector.
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Scales, then turns, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace Engine
