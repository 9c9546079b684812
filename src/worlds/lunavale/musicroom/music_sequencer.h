#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event_slot.h"
#include "platform/assets/resources.h"
#include "platform/math/color.h"
#include "platform/math/math.h"

inline namespace Engine {
class AudioClip;
}

// The music room's one-bar loop: four instruments, sixteen steps, five pitches of a pentatonic key.

namespace Vantel::Playset::Lunavale::MusicRoom {

enum class InstrumentType : std::uint8_t { none, drum, violin, clarinet, sax, piano, guitar, marimba, harp };

/// As it is spelled in the sound and icon paths.
std::string_view InstrumentName(InstrumentType type);

constexpr int kSteps = 16, kRows = 5, kSlots = 4;
/// Each step's value of each slot: 0 for none, or the row index plus one.
using SequenceGrid = std::array<std::array<int, kSlots>, kSteps>;

/// One of the four instruments of the sheet.
class Instrument {
 public:
  static constexpr int sequenceLength = kSteps, sequenceHeight = kRows;

  Instrument(InstrumentType type = InstrumentType::none, int slot = 0) : type(type), instrumentSlot(slot) {}

  std::string_view name() const { return InstrumentName(type); }
  void ClearSequence() { sequence.fill(0); }
  void LoadClips(const std::vector<Shared<AudioClip>>& clips);
  /// The clip of the step's note, if it has one.
  Shared<AudioClip> ClipForStep(int step) const;
  /// Only when the step's note is on that value.
  Shared<AudioClip> ReturnClipAtPos(int step, int value) const;
  std::array<Shared<AudioClip>, kSteps> ReturnSequenceClips() const;

  InstrumentType type;
  int instrumentSlot;
  std::array<int, kSteps> sequence{};
  std::array<Shared<AudioClip>, kRows> noteClips;
  Color color{1, 1, 1, 1};
  bool paused = true;
};

/// Fetches the notes of an instrument from the room's package. A note that is not there stays silent.
class InstrumentClipLoader {
 public:
  std::vector<Shared<AudioClip>> GetClips(const Instrument& instrument, const std::array<int, kRows>& scale) const;
  /// One of the key's four lowest notes, by chance.
  Shared<AudioClip> RandomClipFromScale(InstrumentType type, const std::array<int, kRows>& scale) const;
};

/// A note changed: (step, slot) is the cell.
struct SequenceChange {
  int step, value, slot;
  bool operator==(const SequenceChange&) const = default;
};

class MusicSequencer {
 public:
  static constexpr int instrumentCount = kSlots;

  MusicSequencer();

  /// The five note numbers (1 to 12 from C) of the key's major pentatonic set, lowest first.
  static std::array<int, kRows> PentatonicScale(int key);

  void InitializeInstruments();
  void InitializeInstrument(int slot, InstrumentType type);
  void LoadClipsToInstrument(Instrument& instrument, const std::array<int, kRows>& scale);
  void ChangeKey(const std::string& key);
  void RandomizeScale();
  void ChangeInstrumentType(Instrument& instrument, InstrumentType type);

  SequenceGrid AllSequences() const;
  /// Puts the value at the slot's step, and takes the same pitch off the other slots at that step. Gives what changed,
  /// the slot's old value first.
  std::vector<SequenceChange> SetSequencePos(int step, int value, int slot);
  int StepNext();

  void PauseAll();
  void PlayAll();
  void PauseInstrument(int slot) { instruments[slot].paused = true; }
  void PlayInstrument(int slot) { instruments[slot].paused = false; }
  bool IsPlaying(int slot) const { return !instruments[slot].paused; }
  bool IsSequenceEmpty(int slot) const;
  bool AreAllSequencesEmpty() const;

  std::array<int, kSteps> RandomSequence(int slot) const;
  void RandomizeAllSequences();
  /// Moves each slot's notes to places drawn by chance, without two on one cell.
  void RandomizeNotes();
  void ClearAllSequences();
  void LoadSequence(const SequenceGrid& grid);
  std::map<Shared<AudioClip>, int> GetClipsForCurrentStep() const;

  /// With (step, slot) for a cell; its listeners without arguments hear changes to the whole sheet.
  IEventRegister<int, int>& SequenceUpdated() { return sequenceUpdated; }

  std::array<Instrument, kSlots> instruments;
  InstrumentClipLoader clipLoader;
  std::vector<std::pair<std::string, std::array<int, kRows>>> scales;
  int step = 0;
  std::string currentKey;
  std::array<int, kRows> currentScale;

 private:
  bool TakenByAny(int step, int value) const;

  EventSlot<int, int> sequenceUpdated;
};

/// The room's package and where its files lie inside it.
namespace Package {
constexpr std::string_view Name = "playset_lunavale_music_room";
constexpr std::string_view Folder =
    "Assets/Vantel_Main/Resources/IPs/lunavale_music_room/Pack1/Playsets/lunavale_music_room/";
}  // namespace Package

}  // namespace Vantel::Playset::Lunavale::MusicRoom
