/*
 * Reads a tune's entry into timed tracks and renders them at the level for music. ReadStaves
 * groups the lines into staves of bars, and Score::Read takes the longest staff as the tune's
 * length and repeats the shorter ones to fill it. The Arranger then turns each staff into a track,
 * in file order, with times held in bars until Seconds converts them. Chords are stored as they
 * are met, so their staff has to stand above the instruments that follow them. Render plays the
 * tracks and treats the end according to whether the tune loops.
 */
#include "sound/score.h"

#include <algorithm>
#include <cmath>

#include "platform/base/strings.h"
#include "sound/oscillator.h"
#include "sound/theory.h"

namespace AssetCompiler {
namespace {

constexpr float kMusicLevel = -21;  // dB
constexpr double kOnBeatStrength = 0.76;
constexpr double kOffBeatStrength = 0.66;
constexpr double kUnevenness = 0.04;
// Positions are sums of fractions such as 1/3, so they may miss a beat or a chord's start by a
// rounding error.
constexpr double kTolerance = 1e-6;  // bars

/// Steps that share the bar's time equally, and the line that they were written on.
struct Bar {
  std::vector<std::string> steps;
  // Points into the entry being read, which must outlive the staff.
  const Line* line;
};

/// The chords, or what one instrument plays.
struct Staff {
  const Line* head = nullptr;
  std::vector<Bar> bars;
};

/// Appends the bars of a line. A last word such as "x4" stands for them that many times.
void ReadBars(const Line& line, Staff& staff) {
  std::vector<std::string> words = line.words;
  int times = 1;
  // "x4" gives a count of 4, while "14" also parses after its first character but lacks the "x"
  // and stays a step. A count of 0 or less adds no bars.
  if (const std::optional<int> count = ParseNumber<int>(words.back().substr(1)); count && words.back()[0] == 'x') {
    times = *count;
    words.pop_back();
  }
  std::vector<Bar> bars;
  for (const std::string& word : words) {
    if (word == "|") {
      bars.push_back({{}, &line});
    } else {
      // Relies on the line starting with "|", which ReadStaves has checked; otherwise there would
      // be no bar to add to.
      bars.back().steps.push_back(word);
    }
  }
  // A closing "|" opens a bar that gets no steps, so "| c4 e4 | g4 |" is two bars.
  std::erase_if(bars, [](const Bar& bar) { return bar.steps.empty(); });
  for (int time = 0; time < times; ++time) staff.bars.insert(staff.bars.end(), bars.begin(), bars.end());
}

/// Calls `visit(token, start, length)`, in bars, for each token of a staff that repeats to fill `count` bars.
template <class Visit>
void ForEachToken(const Staff& staff, std::size_t count, Visit visit) {
  for (std::size_t index = 0; index < count && !staff.bars.empty(); ++index) {
    const Bar& bar = staff.bars[index % staff.bars.size()];
    double start = index;
    for (const std::string& step : bar.steps) {
      const std::vector<std::string> tokens = Split(step, ',');
      // Steps share the bar equally, and tokens share their step: in a bar of four steps, "c4,e4"
      // gives each note an eighth of the bar.
      const double length = 1.0 / (bar.steps.size() * tokens.size());
      for (const std::string& token : tokens) {
        bar.line->Blame([&] { visit(token, start, length); });
        start += length;
      }
    }
  }
}

class Arranger final {
 public:
  // The dice are seeded with the tune's name, so its unevenness is the same in each build. They
  // are shared by the staves, so adding a note or moving a staff changes the strengths drawn after
  // it.
  Arranger(const Line& head, std::size_t bars)
      : bars(bars),
        beats(head.Number("beats", 4, 1, 12)),
        beatSeconds(60 / head.Number("tempo", 100, 30, 300)),
        swing(head.Number("swing", 0.5, 0.5, 0.75)),
        dice(head.words[0]) {}

  void SetChords(const Staff& staff) {
    ForEachToken(staff, bars, [&](const std::string& token, double start, double) {
      // "-" adds no entry, which leaves the previous chord in force.
      if (token != "-") chords.emplace(start, Chord(token));
    });
  }

  Track Arrange(const Staff& staff) {
    const Line& head = *staff.head;
    Track track;
    int octave = 0;
    int shift = 0;
    double legato = 0;
    head.Blame([&] {
      head.Allow({"volume", "pan", "reverb", "octave", "shift", "legato"});
      const std::optional<int> program = FindInstrument(head.words[0]);
      if (!program) Refuse("unknown instrument \"{}\"", head.words[0]);
      track = {*program, head.Number("volume", 1, 0, 1), head.Number("pan", 0, -1, 1),
               head.Number("reverb", 0.35, 0, 1)};
      octave = head.Number("octave", 4, 0, 7);
      shift = head.Number("shift", 0, -36, 36);
      legato = head.Number("legato", 0.92, 0.05, 1);
    });

    std::size_t held = 0;  // the first of the notes that "-" lengthens
    ForEachToken(staff, bars, [&](const std::string& token, double start, double length) {
      // Each token but "-" moves this to the end of the notes. After a rest the range is therefore
      // empty, and in "c4 . -" the last token lengthens nothing.
      if (token != "-") held = track.notes.size();
      if (token != "-" && token != ".") {
        for (const int key : Keys(token, start, octave)) {
          track.notes.push_back({Seconds(start), 0, key + shift, Strength(start)});
        }
      }
      for (Note& note : std::span(track.notes).subspan(held)) {
        // Measured again from the note's start each time, so legato applies once to the whole. At
        // tempo 120 with 4 beats, a quarter of a bar lasts 0.46 s at the default legato, and a
        // following "-" makes it 0.92 s.
        note.length = (Seconds(start + length) - note.start) * legato;
      }
    });
    return track;
  }

  /// When a point of the tune, given in bars, is heard. Swing delays the middle of each beat.
  double Seconds(double position) const {
    double beat = 0;
    const double within = std::modf(position * beats, &beat);
    // The first half of the beat is stretched to `swing` and the second squeezed into the rest.
    // With 4 beats and a swing of 0.6, position 0.125 is half a beat and is heard at 0.6 of one;
    // 0.5 changes nothing.
    return (beat + (within < 0.5 ? within * 2 * swing : std::lerp(swing, 1, within * 2 - 1))) * beatSeconds;
  }

 private:
  std::vector<int> Keys(const std::string& token, double position, int octave) const {
    if (token == "*") return ChordAt(position).Voicing(octave);
    std::vector<int> keys;
    for (const std::string& name : Split(token, '+')) {
      std::optional<int> key = ParseNote(name);
      if (!key) key = FindDrum(name);
      // Runs whatever was found above, so a plain number counts as a degree of the current chord.
      if (const std::optional<unsigned char> degree = ParseNumber<unsigned char>(name)) {
        key = ChordAt(position).Degree(*degree, octave);
      }
      if (!key) Refuse("\"{}\" is not a note, a drum or a degree of the chord", name);
      keys.push_back(*key);
    }
    return keys;
  }

  const Chord& ChordAt(double position) const {
    // Finds the first chord that starts later, and the one before it applies. The tolerance lets a
    // note at 2.9999999 take the chord that starts at bar 3.
    const auto next = chords.upper_bound(position + kTolerance);
    if (next == chords.begin()) Refuse("there is no chord to follow");
    return std::prev(next)->second;
  }

  double Strength(double position) {
    // The remainder is the distance to the nearest beat, on either side, so a position just short
    // of a beat counts as on it. Strengths fall within 0.72..0.80 on the beat and 0.62..0.70 off
    // it.
    const bool onBeat = std::abs(std::remainder(position * beats, 1)) < kTolerance;
    return (onBeat ? kOnBeatStrength : kOffBeatStrength) + kUnevenness * dice.Roll();
  }

  std::size_t bars;
  double beats;
  double beatSeconds;
  double swing;
  Dice dice;
  std::map<double, Chord> chords;  // by the bar at which each starts
};

// The staves keep pointers to the tune's lines, so the tune must stay in place while they are
// used.
std::vector<Staff> ReadStaves(const Entry& tune) {
  std::vector<Staff> staves;
  for (const Line& line : tune.lines) {
    line.Blame([&] {
      if (line.words[0] != "|") {
        if (line.words.size() > 1) Refuse("bars go on lines of their own, which start with \"|\"");
        staves.push_back({&line});
        return;
      }
      line.Allow({});
      if (staves.empty()) Refuse("bars belong below an instrument or \"chords\"");
      ReadBars(line, staves.back());
    });
  }
  return staves;
}

}  // namespace

Score Score::Read(const Entry& tune) {
  const std::vector<Staff> staves = ReadStaves(tune);
  std::size_t bars = 0;
  for (const Staff& staff : staves) bars = std::max(bars, staff.bars.size());

  Score score;
  const Line& head = tune.head;
  // Built inside Blame so that a bad tempo, beats or swing is reported with the line of the tune's
  // name.
  Arranger arranger = head.Blame([&] {
    head.Allow({"tempo", "beats", "swing", "loop", "level"});
    if (bars == 0) Refuse("the tune has no bars");
    score.loops = head.Number("loop", 1, 0, 1) != 0;
    score.level = head.Number("level", 0, -40, 10);
    return Arranger(head, bars);
  });

  for (const Staff& staff : staves) {
    // The empty test comes first, as it guards the division. In a tune of 8 bars a staff of 2
    // plays four times, while one of 3 is refused.
    if (staff.bars.empty() || bars % staff.bars.size() != 0) {
      Refuse("line {}: {} bars do not fill the tune's {} evenly", staff.head->number, staff.bars.size(), bars);
    }
    if (staff.head->words[0] == "chords") {
      arranger.SetChords(staff);
    } else {
      score.tracks.push_back(arranger.Arrange(staff));
    }
  }
  // The written length, without the tail that Perform adds: 8 bars at the default tempo and beats
  // last 19.2 s.
  score.length = arranger.Seconds(bars);
  return score;
}

Sound Score::Render() const {
  Sound sound = Perform(tracks);
  if (loops) {
    sound.Fold(FramesIn(length));
  } else {
    sound.TrimEnd();
  }
  // The tune's own level is an offset in decibels, so "level=3" asks for -18.
  sound.Level(kMusicLevel + level);
  return sound;
}

}  // namespace AssetCompiler
