#pragma once

#include <optional>
#include <random>
#include <string_view>

#include "sound/filters.h"

namespace AssetCompiler {

/// Chance that falls the same way in every build.
class Dice final {
 public:
  explicit Dice(std::string_view seed);

  /// From -1 to 1.
  double Roll() { return engine() * 2.0 / std::mt19937::max() - 1; }

 private:
  std::mt19937 engine;
};

/// A regular rise and fall, written "rate,depth".
struct Wobble {
  static Wobble Read(std::string_view text);
  /// From `-depth` to `depth`.
  double At(double seconds) const;

  double rate = 0;  // hertz
  double depth = 0;
};

enum class Wave { Sine, Triangle, Square, Saw, Clicks, Noise };

std::optional<Wave> FindWave(std::string_view name);

struct Oscillator {
  std::vector<float> Render(const Sweep& pitch, double shift, double seconds, Dice& dice) const;

  Wave wave = Wave::Sine;
  std::vector<double> partials;  // multiples of the pitch; the later ones are softer and die sooner
  Wobble vibrato;                // semitones
  double roughness = 0;          // semitones by which each cycle may stray
};

}  // namespace AssetCompiler
