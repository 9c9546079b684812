/*
 * Generates mono waves, built from partials that follow a swept pitch. Render adds up one pass per
 * partial, converting the key to a phase step at each frame and asking Sample for the wave at that
 * phase. Noise and roughness draw from the caller's Dice, so the order of the draws is part of the
 * result.
 */
#include "sound/oscillator.h"

#include <cmath>
#include <numbers>

#include "platform/base/names.h"
#include "platform/base/strings.h"
#include "sound/notation.h"
#include "sound/theory.h"

namespace AssetCompiler {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kPartialDecay = 1.5;

/// Rounds off the jump at phase 0, which would otherwise alias.
double Rounding(double phase, double step) {
  // `step` is the phase covered in one frame, so just the frames beside the jump change. At phase
  // 0 the saw's -1 is corrected by 1 to 0, halfway up the jump.
  if (phase < step) return -std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2);
  return 0;
}

double Saw(double phase, double step) { return 2 * phase - 1 - Rounding(phase, step); }

double Sample(Wave wave, double phase, double step, Dice& dice) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(phase * kTurn);
    case Wave::Triangle:
      return 4 * std::abs(std::fmod(phase + 0.75, 1) - 0.5) - 1;
    case Wave::Square:
      // Two saws half a cycle apart cancel their slopes, leaving -1 in the first half and 1 in the
      // second.
      return Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1), step);
    case Wave::Saw:
      return Saw(phase, step);
    case Wave::Clicks:
      // Subtracting `step` centres the wave on zero: at 0.01, one frame of 0.99 balances 99 of
      // -0.01.
      return (phase < step ? 1 : 0) - step;
    case Wave::Noise:
      return dice.Roll();
  }
  return 0;
}

}  // namespace

Dice::Dice(std::string_view seed) {
  const ByteView bytes = AsBytes(seed);
  std::seed_seq sequence(bytes.begin(), bytes.end());
  engine.seed(sequence);
}

Wobble Wobble::Read(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, ',');
  if (pieces.size() != 2) Refuse("\"{}\" is not a rate and a depth", text);
  return {ReadNumber(pieces[0]), ReadNumber(pieces[1])};
}

double Wobble::At(double seconds) const { return depth * std::sin(seconds * rate * kTurn); }

std::optional<Wave> FindWave(std::string_view name) {
  for (const auto& [wave, waveName] : Enumerators<Wave>()) {
    // Only the enumerator is lowered, so "saw" is found and "Saw" is not.
    if (ToLower(waveName) == name) return wave;
  }
  return std::nullopt;
}

std::vector<float> Oscillator::Render(const Sweep& pitch, double shift, double seconds, Dice& dice) const {
  std::vector<float> samples(FramesIn(seconds));
  for (std::size_t partial = 0; partial < partials.size(); ++partial) {
    double phase = 0;
    double stray = 0;
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
      const double progress = static_cast<double>(frame) / samples.size();
      const double key = pitch.At(progress) + shift + stray + vibrato.At(progress * seconds);
      const double step = HertzOf(key) * partials[partial] / kSoundRate;
      // A partial at or above half the sample rate would alias. Its phase waits until the pitch
      // falls again.
      if (step >= 0.5) continue;
      // The first partial keeps its full strength; the second starts at 1/2 and fades to about
      // 0.11.
      const double strength = std::exp(-kPartialDecay * partial * progress) / (partial + 1);
      samples[frame] += Sample(wave, phase, step, dice) * strength;
      phase += step;
      if (phase >= 1) {
        phase -= 1;
        // Drawn between cycles, so that the pitch stays free of jitter within one.
        stray = roughness * dice.Roll();
      }
    }
  }
  return samples;
}

}  // namespace AssetCompiler
