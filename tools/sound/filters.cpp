/*
 * Parses swept values and changes finished samples in place with a moving filter and a reverb. A
 * sweep of pitches is kept in keys, not hertz, so Filter can add its shift in semitones before it
 * converts to a frequency. Reverberate also lengthens the sound it is given.
 */
#include "sound/filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/base/strings.h"
#include "sound/instruments.h"
#include "sound/notation.h"
#include "sound/theory.h"

namespace AssetCompiler {
namespace {

constexpr double kHighestCutOff = 0.45 * kSoundRate;
constexpr std::size_t kFramesPerCutOff = 16;

constexpr double kReverbSeconds = 1;
constexpr std::array<std::size_t, 6> kEchoDelays = {1051, 1181, 1297, 1409, 1531, 1663};
constexpr float kEchoFeedback = 0.78f;
constexpr std::array<std::size_t, 2> kDiffuserDelays = {241, 587};
constexpr float kDiffusion = 0.6f;

// Notes and drums are tried before hertz. The negated range test also refuses NaN, for which both
// comparisons are false.
double ReadPitch(std::string_view text) {
  if (const std::optional<int> key = ParseNote(text)) return *key;
  if (const std::optional<int> key = FindDrum(text)) return *key;
  const std::optional<double> hertz = ParseNumber<double>(text);
  if (!hertz || !(*hertz > 0 && *hertz < kHighestCutOff)) Refuse("\"{}\" is not a pitch", text);
  return KeyOf(*hertz);
}

}  // namespace

Sweep Sweep::OfNumbers(std::string_view text) {
  Sweep sweep;
  for (const std::string& point : Split(text, '>')) sweep.points.push_back(ReadNumber(point));
  return sweep;
}

Sweep Sweep::OfPitches(std::string_view text) {
  Sweep sweep;
  for (const std::string& point : Split(text, '>')) sweep.points.push_back(ReadPitch(point));
  return sweep;
}

double Sweep::At(double progress) const {
  if (IsSteady()) return points[0];
  // With "300>900>600", progress 0.75 gives position 1.5 and index 1, so 750. At progress 1 the
  // index stays at 1 and the fraction becomes 1, which reaches the last point without reading past
  // it.
  const double position = std::clamp(progress, 0.0, 1.0) * (points.size() - 1);
  const std::size_t index = std::min<std::size_t>(position, points.size() - 2);
  return std::lerp(points[index], points[index + 1], position - index);
}

// A state-variable filter, which stays stable however fast its cut-off moves.
void Filter(std::vector<float>& samples, Pass pass, const Sweep& cutOff, double shift, double resonance) {
  const double damping = 1 / resonance;
  double gain = 0;
  double bandState = 0;
  double lowState = 0;
  for (std::size_t frame = 0; frame < samples.size(); ++frame) {
    if (frame % kFramesPerCutOff == 0) {
      const double hertz = HertzOf(cutOff.At(static_cast<double>(frame) / samples.size()) + shift);
      // The shift may raise the cut-off beyond what ReadPitch accepts, and the tangent has its
      // pole at half the sample rate, so the cap must come after the shift.
      gain = std::tan(std::numbers::pi * std::min(hertz, kHighestCutOff) / kSoundRate);
    }
    const double high = (samples[frame] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const double band = gain * high + bandState;
    const double low = gain * band + lowState;
    bandState = gain * high + band;
    lowState = gain * band + low;
    // The band output peaks at `resonance`, and `damping` brings that peak back to 1.
    samples[frame] = pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
  }
}

void Reverberate(Sound& sound, float amount) {
  std::vector<float>& dry = sound.samples;
  dry.resize(dry.size() + FramesIn(kReverbSeconds));
  std::vector<float> wet(dry.size());
  for (const std::size_t delay : kEchoDelays) {
    std::vector<float> echo(dry.size());
    for (std::size_t frame = delay; frame < dry.size(); ++frame) {
      // A single click returns at 0.78 after one delay, 0.61 after two, and so on.
      echo[frame] = (dry[frame - delay] + echo[frame - delay]) * kEchoFeedback;
      wet[frame] += echo[frame] / kEchoDelays.size();
    }
  }
  for (const std::size_t delay : kDiffuserDelays) {
    // The loop overwrites `wet` but still needs its undiffused input from `delay` frames ago,
    // hence the copy.
    const std::vector<float> before = wet;
    for (std::size_t frame = delay; frame < wet.size(); ++frame) {
      wet[frame] = before[frame - delay] + (wet[frame - delay] - before[frame]) * kDiffusion;
    }
  }
  for (std::size_t frame = 0; frame < dry.size(); ++frame) dry[frame] += wet[frame] * amount;
}

}  // namespace AssetCompiler
