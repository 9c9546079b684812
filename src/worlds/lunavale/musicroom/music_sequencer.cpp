/*
 * Holds what each instrument plays and finds the clips for it. Every slot has a sequence with one
 * value per step: 0 is a rest, and a value from 1 up is a row of the current scale, not a fixed
 * note. Key and type changes therefore reload clips and leave the sequences alone. SetSequencePos
 * lets a pitch sound in only one slot per step, and the random fillers keep to this for
 * instruments that have a type. Changes to the sequences are announced through sequenceUpdated.
 */
#include "worlds/lunavale/musicroom/music_sequencer.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/math/random.h"

namespace Vantel::Playset::Lunavale::MusicRoom {
namespace {

// Indexed by the value of InstrumentType, so the order must match that enum. The names are also
// part of the paths of clips and icons.
constexpr std::array<std::string_view, 9> kNames{"none",  "drum",   "violin",  "clarinet", "sax",
                                                 "piano", "guitar", "marimba", "harp"};
// A key's place plus one is its note number, from 1 for c to 12 for b.
constexpr std::array<std::string_view, 12> kKeys{"c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b"};

/// A note of the instrument, by its number from 1 to 12, or none while the package is not on the device.
Shared<AudioClip> NoteClip(InstrumentType type, int note) {
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  if (!assets || !assets->IsAssetBundleAvailable(std::string(Package::Name))) return nullptr;
  const std::string_view name = InstrumentName(type);
  // Note 8 of the piano is looked for as Audio/Notes/piano/piano8 below the package folder.
  return assets->GetAsset<AudioClip>(std::string(Package::Name),
                                     fmt::format("{}Audio/Notes/{}/{}{}", Package::Folder, name, name, note), false,
                                     {AudioClip::kExtensions.begin(), AudioClip::kExtensions.end()});
}

}  // namespace

std::string_view InstrumentName(InstrumentType type) {
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : kNames[0];
}

void Instrument::LoadClips(const std::vector<Shared<AudioClip>>& clips) {
  // Rows without a clip are set to null, so no sound of an earlier key or type stays behind.
  for (size_t row = 0; row < noteClips.size(); ++row) noteClips[row] = row < clips.size() ? clips[row] : nullptr;
}

Shared<AudioClip> Instrument::ClipForStep(int step) const {
  if (type == InstrumentType::none || step < 0 || step >= kSteps) return nullptr;
  // Rows count from 1 and clips from 0, so value 1 plays noteClips[0]. A rest gives null.
  const int value = sequence[step];
  return value >= 1 && value <= kRows ? noteClips[value - 1] : nullptr;
}

Shared<AudioClip> Instrument::ReturnClipAtPos(int step, int value) const {
  if (step < 0 || step >= kSteps || sequence[step] == 0 || sequence[step] != value) return nullptr;
  return ClipForStep(step);
}

std::array<Shared<AudioClip>, kSteps> Instrument::ReturnSequenceClips() const {
  std::array<Shared<AudioClip>, kSteps> clips;
  for (int step = 0; step < kSteps; ++step) clips[step] = ClipForStep(step);
  return clips;
}

std::vector<Shared<AudioClip>> InstrumentClipLoader::GetClips(const Instrument& instrument,
                                                              const std::array<int, kRows>& scale) const {
  Log::Info("Instrument {}", instrument.instrumentSlot);
  Log::Info("Kind {}", instrument.name());
  Log::Info("Scale {}", fmt::join(scale, " "));
  std::vector<Shared<AudioClip>> clips;
  // A missing clip is added as null too, which keeps each clip at the index of its row.
  for (const int note : scale) clips.push_back(NoteClip(instrument.type, note));
  return clips;
}

Shared<AudioClip> InstrumentClipLoader::RandomClipFromScale(InstrumentType type,
                                                            const std::array<int, kRows>& scale) const {
  if (type == InstrumentType::none) return nullptr;
  return NoteClip(type, scale[Random().Range(0, 4)]);
}

MusicSequencer::MusicSequencer() {
  for (size_t key = 0; key < kKeys.size(); ++key)
    scales.emplace_back(std::string(kKeys[key]), PentatonicScale(static_cast<int>(key) + 1));
  currentScale = scales.front().second;
  for (int slot = 0; slot < kSlots; ++slot) instruments[slot] = Instrument(InstrumentType::none, slot);
}

// Takes the notes 0, 2, 4, 7 and 9 semitones above the key and folds those over 12 back into the
// octave. Key 10 gives 10, 12, 14, 17, 19, then 10, 12, 2, 5, 7, and sorted 2, 5, 7, 10, 12. Row 1
// is thus the lowest note and not always the key's own. With keys up to 12 the highest sum is 21,
// so taking off 12 once is enough.
std::array<int, kRows> MusicSequencer::PentatonicScale(int key) {
  std::array<int, kRows> scale{key, key + 2, key + 4, key + 7, key + 9};
  for (int& note : scale)
    if (note > 12) note -= 12;
  std::ranges::sort(scale);
  return scale;
}

void MusicSequencer::InitializeInstruments() {
  InitializeInstrument(0, InstrumentType::violin);
  InitializeInstrument(1, InstrumentType::piano);
  InitializeInstrument(2, InstrumentType::clarinet);
  InitializeInstrument(3, InstrumentType::marimba);
}

void MusicSequencer::InitializeInstrument(int slot, InstrumentType type) {
  if (slot < 0 || slot >= kSlots) return;
  // The instrument is replaced as a whole, and only its colour is carried over.
  const Color color = instruments[slot].color;
  instruments[slot] = Instrument(type, slot);
  instruments[slot].color = color;
  LoadClipsToInstrument(instruments[slot], currentScale);
}

void MusicSequencer::LoadClipsToInstrument(Instrument& instrument, const std::array<int, kRows>& scale) {
  // The old clips stay in place here but are not heard, since ClipForStep gives none for this
  // type.
  if (instrument.type == InstrumentType::none) return;
  instrument.LoadClips(clipLoader.GetClips(instrument, scale));
}

// An unknown key changes nothing. Otherwise the tune keeps its rows and moves to other notes: row
// 1 is note 1 in c and note 2 in a.
void MusicSequencer::ChangeKey(const std::string& key) {
  const auto found = std::ranges::find(scales, key, &decltype(scales)::value_type::first);
  if (found == scales.end()) return;
  currentKey = key;
  currentScale = found->second;
  for (Instrument& instrument : instruments) LoadClipsToInstrument(instrument, currentScale);
}

void MusicSequencer::RandomizeScale() { ChangeKey(scales[Random().Range(0, static_cast<int>(scales.size()))].first); }

void MusicSequencer::ChangeInstrumentType(Instrument& instrument, InstrumentType type) {
  instrument.type = type;
  LoadClipsToInstrument(instrument, currentScale);
}

SequenceGrid MusicSequencer::AllSequences() const {
  SequenceGrid grid{};
  // The grid is indexed by step first and then slot, the other way round from the instruments.
  for (int step = 0; step < kSteps; ++step)
    for (int slot = 0; slot < kSlots; ++slot) grid[step][slot] = instruments[slot].sequence[step];
  return grid;
}

// Returns the values from before the change as step, old value and slot. If slot 0 holds 3 and
// slot 2 holds 1 in step 4, putting 3 into slot 2 returns {4, 1, 2} and {4, 3, 0}, and slot 0 then
// rests. An argument out of range changes nothing and returns an empty list.
std::vector<SequenceChange> MusicSequencer::SetSequencePos(int step, int value, int slot) {
  if (step < 0 || step >= kSteps || slot < 0 || slot >= kSlots || value < 0 || value > kRows) return {};
  // Recorded before the loop, which may empty this very slot if it already holds the value.
  std::vector<SequenceChange> changed{{step, instruments[slot].sequence[step], slot}};
  for (int other = 0; other < kSlots; ++other) {
    int& held = instruments[other].sequence[step];
    if (held != value) continue;
    held = 0;
    changed.push_back({step, value, other});
  }
  instruments[slot].sequence[step] = value;
  // Names only the slot that was written. The slots emptied on the way are found in the returned
  // list.
  sequenceUpdated.Trigger(step, slot);
  return changed;
}

// After PlayAll the first call gives 1, so step 0 has to be read before it. On the last count
// ClipForStep finds no clip.
int MusicSequencer::StepNext() {
  // One more than the steps: the last count is only reached as the pass ends.
  step = (step + 1) % (kSteps + 1);
  return step;
}

void MusicSequencer::PauseAll() {
  for (Instrument& instrument : instruments) instrument.paused = true;
  // The place is not kept, so playing starts again from the beginning.
  step = 0;
}

void MusicSequencer::PlayAll() {
  for (Instrument& instrument : instruments) instrument.paused = false;
  step = 0;
}

bool MusicSequencer::IsSequenceEmpty(int slot) const {
  return std::ranges::all_of(instruments[slot].sequence, [](int value) { return value == 0; });
}

bool MusicSequencer::AreAllSequencesEmpty() const {
  for (int slot = 0; slot < kSlots; ++slot)
    if (!IsSequenceEmpty(slot)) return false;
  return true;
}

bool MusicSequencer::TakenByAny(int step, int value) const {
  // Looks at every slot, whatever its type, unlike the check in RandomSequence.
  return std::ranges::any_of(instruments, [&](const Instrument& other) { return other.sequence[step] == value; });
}

std::array<int, kSteps> MusicSequencer::RandomSequence(int slot) const {
  std::array<int, kSteps> sequence{};
  for (int step = 0; step < kSteps; ++step) {
    // With every pitch taken by the others, only a rest is left, which is always free.
    for (;;) {
      const int value = Random().Range(0, kRows + 1);
      const bool taken =
          value != 0 && std::ranges::any_of(instruments, [&](const Instrument& other) {
            // The slot's own old notes do not count, as they are about to be replaced, nor do
            // those of a slot without an instrument.
            return other.instrumentSlot != slot && other.type != InstrumentType::none && other.sequence[step] == value;
          });
      if (!taken) {
        sequence[step] = value;
        break;
      }
    }
  }
  return sequence;
}

void MusicSequencer::RandomizeAllSequences() {
  // Each result is stored before the next is drawn, so later slots avoid the new notes of the
  // earlier ones.
  for (int slot = 0; slot < kSlots; ++slot) instruments[slot].sequence = RandomSequence(slot);
  sequenceUpdated.Trigger();
}

// Counts the notes of each slot, empties the grid, then sets up to that many at random places.
void MusicSequencer::RandomizeNotes() {
  std::array<int, kSlots> counts{};
  for (int slot = 0; slot < kSlots; ++slot) {
    for (int step = 0; step < kSteps; ++step) {
      if (instruments[slot].sequence[step] == 0) continue;
      ++counts[slot];
      SetSequencePos(step, 0, slot);
    }
  }
  ClearAllSequences();
  for (int slot = 0; slot < kSlots; ++slot) {
    for (int note = 0; note < counts[slot]; ++note) {
      int step = 0, value = 0;
      do {
        step = Random().Range(0, kSteps);
        value = Random().Range(1, kRows + 1);
      } while (TakenByAny(step, value));
      SetSequencePos(step, value, slot);
    }
  }
  sequenceUpdated.Trigger();
}

void MusicSequencer::ClearAllSequences() {
  for (int slot = 0; slot < kSlots; ++slot) {
    for (int step = 0; step < kSteps; ++step) {
      int& value = instruments[slot].sequence[step];
      if (value == 0) continue;
      value = 0;
      sequenceUpdated.Trigger(step, slot);
    }
  }
  // Sent even if no note was there to clear.
  sequenceUpdated.Trigger();
}

// Copies the grid without checking it, so its values must already be in range, with no pitch twice
// in a step.
void MusicSequencer::LoadSequence(const SequenceGrid& grid) {
  for (int step = 0; step < kSteps; ++step)
    for (int slot = 0; slot < kSlots; ++slot) instruments[slot].sequence[step] = grid[step][slot];
  sequenceUpdated.Trigger();
}

std::map<Shared<AudioClip>, int> MusicSequencer::GetClipsForCurrentStep() const {
  std::map<Shared<AudioClip>, int> clips;
  // Resting instruments and those without a clip are left out. The clip is the key, so if two
  // slots had the same one, the later slot would stand.
  for (const Instrument& instrument : instruments)
    if (const auto clip = instrument.ClipForStep(step)) clips[clip] = instrument.instrumentSlot;
  return clips;
}

}  // namespace Vantel::Playset::Lunavale::MusicRoom
