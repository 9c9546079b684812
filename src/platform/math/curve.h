#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/math/color.h"

inline namespace Engine {

/// A value over time, through key frames. Without keys it is 0 everywhere.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// Left out, the curve passes smoothly without overshooting, and is level at its ends.
    std::optional<float> slopeIn, slopeOut;
  };
  enum class Blend { Smooth, Linear, Step };
  enum class Wrap { Clamp, Loop, PingPong };

  Curve() = default;
  Curve(std::vector<Key> keys, Blend blend = Blend::Smooth, Wrap wrap = Wrap::Clamp);

  static Curve Constant(float value) { return Linear(value, value); }
  // Both over the times 0..1.
  static Curve Linear(float from = 0, float to = 1) { return {{{0, from}, {1, to}}, Blend::Linear}; }
  static Curve EaseInOut(float from = 0, float to = 1) { return {{{0, from}, {1, to}}, Blend::Smooth}; }

  float Evaluate(float time) const;
  /// In order of time.
  const std::vector<Key>& Keys() const { return keys; }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  float NaturalSlope(size_t index) const;

  std::vector<Key> keys;
  Blend blend = Blend::Smooth;
  Wrap wrap = Wrap::Clamp;
};

/// A colour over 0..1. Without stops it is white.
struct Gradient {
  struct Stop {
    float time = 0;
    Color color;
  };

  Color Evaluate(float time) const;

  std::vector<Stop> stops;  // in order of time
};

}  // namespace Engine
