/*
 * Blends, wraps and measures numbers, angles, vectors and rotations. `Normalized` gives exactly
 * zero for a vector without a direction, and the functions that build rotations compare with that
 * zero to choose a fallback. Most turns are made through `AngleAxis`, with `Angle` giving its size
 * and a cross product its axis.
 */
#include "platform/math/math.h"

inline namespace Engine {
namespace {

// At or below this length `Normalized` sees no direction.
constexpr float kShortest = 1e-5f;

Vec3 AnyPerpendicular(const Vec3& direction) {
  // The cross product fades as the two vectors line up, so a direction close to x is crossed with
  // y instead.
  return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

}  // namespace

// The tolerance grows with the larger number, so 0 matches nothing but 0.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

bool Approximately(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) < kShortest * kShortest; }

bool Approximately(const Quat& a, const Quat& b) {
  return std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1 - 1e-6f;
}

Quat Lerp(const Quat& from, const Quat& to, float fraction) {
  const float t = Clamp01(fraction);
  // A quaternion and its negative are the same turn, so `to` is flipped when it lies on the far
  // side. `Sign` gives 1 for 0, so `to` keeps its weight there too.
  return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float fraction) {
  return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float fraction) {
  if (glm::length(from) < kShortest || glm::length(to) < kShortest) return Lerp(from, to, fraction);
  // Halfway from (1, 0, 0) to (0, 3, 0) this turns by 45 degrees and gives a length of 2.
  return Slerp(Quat(), FromToRotation(from, to), fraction) * Normalized(from) *
         Lerp(glm::length(from), glm::length(to), fraction);
}

Vec3 SlerpUnclamped(const Vec3& from, const Vec3& to, float fraction) {
  if (glm::length(from) < kShortest || glm::length(to) < kShortest) return LerpUnclamped(from, to, fraction);
  const Vec3 axis = Normalized(glm::cross(from, to));
  // At a fraction of 1.5, a quarter turn becomes 135 degrees. The axis is zero for vectors in
  // line; opposite ones then turn about some perpendicular.
  return AngleAxis(Angle(from, to) * fraction, axis == Vec3() ? AnyPerpendicular(Normalized(from)) : axis) *
         Normalized(from) * LerpUnclamped(glm::length(from), glm::length(to), fraction);
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float fraction) {
  const float t = Clamp01(fraction);
  return Lerp(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Rounding down, not towards zero, brings negative values into range: -30 over 360 gives 330.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to `length` itself, which has to read as 0. NaN fails
  // both comparisons and gives 0 too.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// Value 5 over length 3 repeats within 6, lies 2 past the turning point and gives 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the turn wraps to 340 and becomes -20; exactly 180 stays positive.
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float fraction) { return from + DeltaAngle(from, to) * Clamp01(fraction); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The test for 0 matters when `maxStep` is negative, where the division would otherwise be by
  // zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Normalized(const Vec2& vector) { return Normalized(Vec3(vector, 0)); }

Vec3 Normalized(const Vec3& vector) {
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : Vec3();
}

Vec3 ClampLength(const Vec3& vector, float maxLength) {
  return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

// The sine and cosine parts carry the same factor of both lengths, so the vectors need not be of
// unit length. Unlike an arc cosine, this stays exact near 0 and 180.
float Angle(const Vec3& from, const Vec3& to) {
  // Adding zero turns -0, which would read as half a turn, into 0.
  return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  // Vectors in line have no cross product and count as positive, so opposite ones give 180.
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float Angle(const Quat& from, const Quat& to) {
  const Quat turn = glm::inverse(from) * to;
  // The vector part is the sine of half the turn and w its cosine. Dropping w's sign measures the
  // short way, 0 to 180.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat FromEuler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double level = std::hypot(axes[2].x, axes[2].z);
  // Pitch stays within a quarter turn of level, so other angles may come back for the same turn:
  // (100, 0, 0) returns as (80, 180, 180).
  glm::dvec3 angles(std::atan2(-axes[2].y, level), 0, 0);
  if (level > 1e-6) {
    angles.y = std::atan2(axes[2].x, axes[2].z);
    angles.z = std::atan2(axes[0].y, axes[1].y);
  } else {  // Looking straight up or down, where the other two angles turn about one axis.
    angles.y = std::atan2(-axes[0].z, axes[0].x);
  }
  const auto wrap = [](double radians) {
    constexpr float kRoundingNoise = 1e-4f;
    const float degrees = static_cast<float>(glm::degrees(radians));
    // Without this, an angle a hair below 0 would wrap to almost 360.
    return std::abs(degrees) < kRoundingNoise ? 0 : Repeat(degrees, 360);
  };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  // `x` is zero when forward runs along `up`, or when either is zero. A zero forward then ends as
  // no rotation.
  if (x == Vec3()) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (a == Vec3() || b == Vec3()) return {};
  const Vec3 axis = Normalized(glm::cross(a, b));
  // The axis is zero for equal directions, where the angle is 0 and any axis will do, and for
  // opposite ones, where any perpendicular gives the half turn.
  return AngleAxis(Angle(a, b), axis == Vec3() ? AnyPerpendicular(a) : axis);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  // 30 of 90 degrees is a third of the way. A limit beyond the angle stops at `to`.
  return Slerp(from, to, Progress(maxDegrees, Angle(from, to)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
