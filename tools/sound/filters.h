#pragma once

#include <string_view>
#include <vector>

#include "sound/sound.h"

namespace AssetCompiler {

/// A value that moves through evenly spaced points, written "300>900>600".
class Sweep final {
 public:
  static Sweep OfNumbers(std::string_view text);
  /// Each point is hertz, a note or a drum, and becomes a key, so that the sweep is even to the ear.
  static Sweep OfPitches(std::string_view text);

  /// The value at this fraction of the way.
  double At(double progress) const;
  bool IsSteady() const { return points.size() == 1; }

 private:
  std::vector<double> points;
};

enum class Pass { Low, Band, High };

/// Filters mono samples while the cut-off sweeps, `shift` semitones up, from their start to their end.
void Filter(std::vector<float>& samples, Pass pass, const Sweep& cutOff, double shift, double resonance);

/// Puts a mono sound into a small bright room. `amount` is the strength of the reflections, 0..1.
void Reverberate(Sound& sound, float amount);

}  // namespace AssetCompiler
