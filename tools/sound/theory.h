#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace AssetCompiler {

// Pitches are MIDI keys: semitones, with middle C ("C4") at 60.

inline constexpr int kOctave = 12;

/// The key of a note such as "C4", "F#5" or "Bb3".
std::optional<int> ParseNote(std::string_view text);
double KeyOf(double hertz);
double HertzOf(double key);

/// A chord symbol such as "C", "F#m", "Bb7" or "G/B".
class Chord final {
 public:
  /// Throws for a symbol that it does not know.
  explicit Chord(std::string_view symbol);

  /// The chord's 1, 3, 5, 7 or 8 above its root in that octave, or 0 for its bass note. A chord without a seventh gives
  /// the octave for it. Throws for any other degree.
  int Degree(int degree, int octave) const;
  /// All of its notes, each put inside that octave, so that one chord leads smoothly to the next.
  std::vector<int> Voicing(int octave) const;

 private:
  int root = 0;
  int bass = 0;
  std::vector<int> intervals;
};

}  // namespace AssetCompiler
