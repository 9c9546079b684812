/*
 * Draws evenly spread numbers, points and rotations from one 64-bit state. Each draw goes through
 * `Bits`, which moves the state on, so the results depend on the seed and on the order of calls.
 * Shapes take their draws in separate statements, because C++ leaves the order within one
 * expression open.
 */
#include "platform/math/random.h"

inline namespace Engine {

std::uint32_t RandomSource::Bits() {
  // SplitMix64.
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

// A float holds 24 bits exactly, so the largest result stays below 1 and is not rounded up to it.
float RandomSource::Value() { return static_cast<float>(Bits() >> 8) / (1 << 24); }

int RandomSource::Range(int low, int high) {
  // The difference of two ints may not fit an int.
  const std::int64_t span = std::int64_t{high} - low;
  // Range(5, 2) gives 5, 4 or 3. Equal limits draw nothing and leave the state as it was.
  return span == 0 ? low : static_cast<int>(low + (span > 0 ? 1 : -1) * (Bits() % std::abs(span)));
}

Vec2 RandomSource::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Area grows with the square of the radius, so without the root the points would crowd the
  // centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
  // Bands of equal height on a sphere have equal area, so an even z spreads the points evenly.
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

Vec3 RandomSource::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Quat RandomSource::Rotation() {
  // Two angles and a share between the pairs of components spread the quaternions evenly over their sphere.
  const float share = Value();
  const float first = Range(0.0f, 2 * kPi);
  const float second = Range(0.0f, 2 * kPi);
  const float a = std::sqrt(1 - share);
  const float b = std::sqrt(share);
  // The squares of `a` and `b` add up to 1, so the result has unit length.
  return {b * std::cos(second), a * std::sin(first), a * std::cos(first), b * std::sin(second)};
}

RandomSource& Random() {
  static RandomSource shared;
  return shared;
}

}  // namespace Engine
