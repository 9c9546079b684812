#pragma once

#include <cstdint>

#include "platform/math/math.h"

inline namespace Engine {

/// A small source of random numbers that repeats exactly for a seed. Not for keys or secrets.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

  std::uint32_t Bits();
  /// In [0, 1).
  float Value();
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// `high` itself never comes, unless it equals `low`.
  int Range(int low, int high);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  /// Every turn as likely as any other.
  Quat Rotation();

 private:
  std::uint64_t state;
};

/// The source that the whole app shares: `Random().Range(0, 3)`. Assign to it to seed it.
RandomSource& Random();

}  // namespace Engine
