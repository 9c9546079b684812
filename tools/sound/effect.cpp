/*
 * Renders a sound effect from a text recipe. Each line becomes a `Layer`, which picks an
 * oscillator, an instrument or speech by its first word, sounds it once per `Strike`, and filters
 * and shapes the result. Layers come back at a peak of 1 and are mixed at their own start and
 * gain; reverb, loop folding or trimming, and the final level then follow on the whole. One `Dice`
 * runs through the layers in turn, so an extra roll in one changes the chance values of those
 * after it.
 */
#include "sound/effect.h"

#include <algorithm>
#include <cmath>

#include "platform/base/strings.h"
#include "sound/instruments.h"
#include "sound/oscillator.h"
#include "sound/speech.h"
#include "sound/theory.h"

namespace AssetCompiler {
namespace {

constexpr float kEffectLevel = -17;  // dB
constexpr double kLongest = 30;      // seconds
constexpr double kWidestShift = 48;  // semitones
constexpr double kDecay = 5;
constexpr double kLoopOverlap = 0.1;  // seconds
constexpr double kInstrumentStrength = 0.8;
constexpr double kPlainResonance = 0.707;

/// One of the times that a layer sounds.
struct Strike {
  double start;
  Sweep pitch;
  double shift;  // semitones
  double gain;
};

void Normalise(Sound& sound) {
  // Silence stays as it is, since it has no peak to divide by.
  if (const float peak = sound.Peak(); peak > 0) sound.Scale(1 / peak);
}

void MixInto(Sound& whole, const Sound& piece, double start, double gain) {
  const std::size_t offset = FramesIn(start);
  // Grows to hold the piece but never shrinks, so pieces can be mixed in any order of start.
  whole.samples.resize(std::max(whole.Frames(), offset + piece.Frames()));
  for (std::size_t frame = 0; frame < piece.Frames(); ++frame) {
    whole.samples[offset + frame] += piece.samples[frame] * gain;
  }
}

/// The sound at `kSoundRate`, played faster and higher by so many semitones.
Sound Shifted(const Sound& sound, double shift) {
  // At equal rates, a shift of 12 gives a step of 2: twice the speed and half the length.
  const double step = std::exp2(shift / kOctave) * sound.rate / kSoundRate;
  Sound shifted;
  // The last frame serves only as a neighbour to blend with, so a sound of fewer than two frames
  // gives nothing.
  for (double position = 0; position + 1 < sound.Frames(); position += step) {
    const std::size_t frame = position;
    shifted.samples.push_back(std::lerp(sound.samples[frame], sound.samples[frame + 1], position - frame));
  }
  return shifted;
}

// Keeps references to its line and dice, so it must not outlive them. In a looping recipe, a line
// without `length` is endless and lasts the loop plus an overlap: a loop of 2 s gives 2.1 s.
class Layer final {
 public:
  /// `loop` is the length of a looping sound, else 0.
  Layer(const Line& line, double loop, Dice& dice)
      : line(line),
        dice(dice),
        endless(loop > 0 && !line.Has("length")),
        length(endless ? loop + kLoopOverlap : line.Number("length", 0.2, 0.001, kLongest)) {
    line.Allow({"pitch",   "length",  "at",    "gain",     "shape",   "attack",   "release",
                "tremolo", "vibrato", "rough", "partials", "lowpass", "highpass", "band",
                "q",       "repeat",  "every", "scatter",  "shift",   "spread",   "fade"});
  }

  /// At a peak of 1, whatever it is made of, so that the layers' gains can be compared.
  Sound Render() {
    const std::string& source = line.words[0];
    if (source != "say" && line.words.size() > 1) Refuse("\"{}\" is not an option", line.words[1]);
    Sound sound;
    if (source == "say") {
      sound = Say(Join({line.words.begin() + 1, line.words.end()}, " "));
    } else if (const std::optional<Wave> wave = FindWave(source)) {
      sound = Oscillate(*wave);
    } else if (const std::optional<int> program = FindInstrument(source)) {
      sound = Play(*program);
    } else {
      Refuse("\"{}\" is neither a wave nor an instrument", source);
    }
    Normalise(sound);
    return sound;
  }

 private:
  std::vector<Strike> Strikes() {
    const std::vector<std::string> pitches = Split(line.Text("pitch", "C5"), ',');
    // The pitches are cycled: two of them with a `repeat` of 3 make 6 strikes.
    const int count = line.Number("repeat", 1, 1, 1000) * pitches.size();
    const Sweep every = Sweep::OfNumbers(line.Text("every", "0.1"));
    const Sweep shift = Sweep::OfNumbers(line.Text("shift", "0"));
    const Sweep fade = Sweep::OfNumbers(line.Text("fade", "1"));
    std::vector<Strike> strikes;
    double start = 0;
    for (int index = 0; index < count; ++index) {
      // Runs from 0 to 1 over the strikes; a single strike stays at 0 instead of dividing by zero.
      const double progress = index / std::max(1.0, count - 1.0);
      // Scatter can only delay a strike, and does not move the ones after it. Braces evaluate left
      // to right, so scatter rolls before spread.
      strikes.push_back({start + line.Number("scatter", 0, 0, kLongest) * std::abs(dice.Roll()),
                         Sweep::OfPitches(pitches[index % pitches.size()]),
                         shift.At(progress) + line.Number("spread", 0, 0, kWidestShift) * dice.Roll(),
                         fade.At(progress)});
      if (start > kLongest) Refuse("the layer is longer than {} s", kLongest);
      start += std::max(0.0, every.At(progress));
    }
    return strikes;
  }

  Sound Oscillate(Wave wave) {
    Oscillator oscillator{.wave = wave,
                          .vibrato = Wobble::Read(line.Text("vibrato", "0,0")),
                          .roughness = line.Number("rough", 0, 0, kWidestShift)};
    for (const std::string& partial : Split(line.Text("partials", "1"), ',')) {
      oscillator.partials.push_back(ReadNumber(partial));
    }
    const bool noise = wave == Wave::Noise;
    Sound sound;
    for (const Strike& strike : Strikes()) {
      Sound piece{oscillator.Render(strike.pitch, strike.shift, length, dice)};
      // Noise has no pitch but that of its filters.
      Colour(piece, noise ? strike.shift : 0);
      Shape(piece, line.Text("shape", endless ? "1" : ""), noise);
      // Filters and shape change the peak, so it is set back to 1 before the strike's gain
      // applies.
      Normalise(piece);
      MixInto(sound, piece, strike.start, strike.gain);
    }
    return sound;
  }

  Sound Play(int program) {
    Track track{program};
    for (const Strike& strike : Strikes()) {
      if (!strike.pitch.IsSteady()) Refuse("an instrument cannot slide between pitches");
      // Keys are whole semitones, so a fractional shift is rounded to the nearest.
      const int key = std::lround(strike.pitch.At(0) + strike.shift);
      // A gain of 0.25 gives a strength of 0.8 * 0.5 = 0.4.
      track.notes.push_back({strike.start, length, key, kInstrumentStrength * std::sqrt(std::abs(strike.gain))});
    }
    Sound sound = Perform({track}).Mono();
    // Must come before `Shape`, which measures the release back from the end of the sound.
    sound.TrimEnd();
    Colour(sound, 0);
    Shape(sound, line.Text("shape", "1"), true);
    return sound;
  }

  Sound Say(const std::string& text) {
    Sound spoken = Speak("en-US", text);
    spoken.TrimStart();
    Sound sound;
    // The strikes' pitch itself is not used, but the number of pitches still multiplies the
    // strikes.
    for (const Strike& strike : Strikes()) MixInto(sound, Shifted(spoken, strike.shift), strike.start, strike.gain);
    Colour(sound, 0);
    Shape(sound, line.Text("shape", "1"), true);
    return sound;
  }

  /// Applies the filters.
  void Colour(Sound& sound, double shift) const {
    // The bands filter copies side by side and are summed; one after another, each would cut away
    // what the others let through.
    if (line.Has("band")) {
      Sound bands;
      for (const std::string& centre : Split(line.Text("band"), ',')) {
        Sound band = sound;
        Filter(band.samples, Pass::Band, Sweep::OfPitches(centre), shift, line.Number("q", 2, 0.1, 200));
        MixInto(bands, band, 0, 1);
      }
      sound = bands;
    }
    for (const auto& [option, pass] : {std::pair("lowpass", Pass::Low), std::pair("highpass", Pass::High)}) {
      if (line.Has(option)) Filter(sound.samples, pass, Sweep::OfPitches(line.Text(option)), shift, kPlainResonance);
    }
  }

  /// Applies the volume over time; an empty `shape` dies away like a struck thing. Where the two ends of an endless
  /// layer overlap, `noisy` ones add up in power and the others in amplitude.
  void Shape(Sound& sound, const std::string& shape, bool noisy) const {
    const Sweep volume = Sweep::OfNumbers(shape.empty() ? "1" : shape);
    const Wobble tremolo = Wobble::Read(line.Text("tremolo", "0,0"));
    const double attack = line.Number("attack", endless ? kLoopOverlap : 0.002, 0.0001, kLongest);
    const double release = line.Number("release", endless ? kLoopOverlap : 0.01, 0.0001, kLongest);
    const double duration = static_cast<double>(sound.Frames()) / kSoundRate;
    for (std::size_t frame = 0; frame < sound.Frames(); ++frame) {
      const double time = static_cast<double>(frame) / kSoundRate;
      // Rises from 0 over the attack and falls over the release: with 0.2 s in all and a release
      // of 0.01 s, the factor at 0.195 s is 0.5.
      const double edges = std::min({1.0, time / attack, (duration - time) / release});
      // Without a shape, the sound nears e^-5 at its end, under 1% of where it began.
      const double body = shape.empty() ? std::exp(-kDecay * time / duration) : volume.At(time / duration);
      // Midway through a default overlap both ends have an edge of 0.5. As amplitudes these add up
      // to 1; their square roots, about 0.707 each, add up to 1 in power.
      sound.samples[frame] *=
          body * (endless && noisy ? std::sqrt(edges) : edges) * (1 - (tremolo.depth - tremolo.At(time)) / 2);
    }
  }

  const Line& line;
  Dice& dice;
  bool endless;  // it runs all the way round a loop
  double length;
};

}  // namespace

Sound RenderEffect(const Entry& recipe) {
  const Line& head = recipe.head;
  const double loop = head.Blame([&] {
    head.Allow({"level", "loop", "reverb"});
    // Without the option this is 0, which means no loop; otherwise the loop is at least as long as
    // the overlap.
    return head.Number("loop", 0, kLoopOverlap, kLongest);
  });

  Dice dice(head.words[0]);
  Sound sound;
  for (const Line& line : recipe.lines) {
    line.Blame([&] {
      MixInto(sound, Layer(line, loop, dice).Render(), line.Number("at", 0, 0, kLongest),
              line.Number("gain", 1, 0, 10));
    });
  }

  head.Blame([&] {
    // Reverb comes before the fold, so that its tail runs on into the start of the loop.
    if (head.Has("reverb")) Reverberate(sound, head.Number("reverb", 0, 0, 1));
    if (loop > 0) {
      sound.Fold(FramesIn(loop));
    } else {
      sound.TrimEnd();
    }
    // Set last, since the steps before it change the loudness. A `level` of 3 asks for -17 + 3 =
    // -14 dB.
    sound.Level(kEffectLevel + head.Number("level", 0, -40, 10));
  });
  return sound;
}

}  // namespace AssetCompiler
