/*
 * Converts note names, frequencies and chord symbols to MIDI keys. Notes and chords share one
 * parser for the letter and its accidental, which gives semitones above C; the octave is added
 * separately. A chord keeps its root, bass and intervals without an octave, so that one chord can
 * be asked for keys in several.
 */
#include "sound/theory.h"

#include <cmath>
#include <map>

#include "build/problems.h"

namespace AssetCompiler {
namespace {

constexpr double kTuningKey = 69;
constexpr double kTuningHertz = 440;

const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},     {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"6", {0, 4, 7, 9}}, {"dim", {0, 3, 6}}, {"aug", {0, 4, 8}},   {"sus2", {0, 2, 7}},   {"sus4", {0, 5, 7}}};

/// Takes a letter and its sharp or flat off the front of the text, and gives the semitones above C.
std::optional<int> TakeNoteName(std::string_view& text) {
  // A letter's position is its semitone: D is at 2, F at 5 and B at 11. An accidental can step
  // outside the octave, so "Cb" gives -1 and "Cb4" is 59, the key of "B3".
  constexpr std::string_view kLetters = "C D EF G A B";
  const std::size_t letter = text.empty() ? kLetters.npos : kLetters.find(text[0]);
  if (letter == kLetters.npos) return std::nullopt;
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

int FirstKeyOf(int octave) { return (octave + 1) * kOctave; }

}  // namespace

std::optional<int> ParseNote(std::string_view text) {
  const std::optional<int> semitones = TakeNoteName(text);
  if (!semitones || text.size() != 1 || text[0] < '0' || text[0] > '8') return std::nullopt;
  return FirstKeyOf(text[0] - '0') + *semitones;
}

double KeyOf(double hertz) { return kTuningKey + kOctave * std::log2(hertz / kTuningHertz); }

double HertzOf(double key) { return kTuningHertz * std::exp2((key - kTuningKey) / kOctave); }

Chord::Chord(std::string_view symbol) {
  const std::size_t slash = symbol.find('/');
  std::string_view kind = symbol.substr(0, slash);
  // Copied before the name is taken off `kind`, so without a slash the bass is the root. "G/B"
  // gives root 7 and bass 11.
  std::string_view below = slash == symbol.npos ? kind : symbol.substr(slash + 1);
  const std::optional<int> rootName = TakeNoteName(kind);
  const std::optional<int> bassName = TakeNoteName(below);
  if (!rootName || !bassName || !kChordKinds.contains(kind)) Refuse("unknown chord \"{}\"", symbol);
  root = *rootName;
  bass = *bassName;
  intervals = kChordKinds.at(kind);
}

int Chord::Degree(int degree, int octave) const {
  if (degree == 0) return FirstKeyOf(octave) + bass;
  if (degree % 2 == 0 ? degree != 8 : degree > 7) Refuse("a chord has no degree {}", degree);
  // Degrees 1, 3, 5, 7 and 8 become 0 to 4. For 7, a triad has no fourth interval and falls back
  // to the octave, while a "6" chord gives its sixth.
  const std::size_t index = degree / 2;
  return FirstKeyOf(octave) + root + (index < intervals.size() ? intervals[index] : kOctave);
}

std::vector<int> Chord::Voicing(int octave) const {
  std::vector<int> keys;
  // Adding an octave keeps the remainder from going negative when the root is -1. The keys follow
  // the intervals, not pitch: "F" in octave 4 gives 65, 69, 60. The bass is left out.
  for (const int interval : intervals) keys.push_back(FirstKeyOf(octave) + (root + interval + kOctave) % kOctave);
  return keys;
}

}  // namespace AssetCompiler
