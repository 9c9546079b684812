#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"
#include "worlds/lunavale/musicroom/music_sequencer.h"
#include "worlds/lunavale/musicroom/music_sheet.h"

inline namespace Engine {
class RectTransform;
}

namespace Quorrin::Inputs {
struct TouchInfo;
}

namespace Vantel::Playset {
class TappableInteractable;
}

namespace Vantel::Playset::Lunavale::MusicRoom {

class AudioSourceManager;
class MusicInstrumentSwapper;
class Playhead;
class TappableInstrumentController;

/// The music room: it plays the page's loop over and over from the moment it opens, and keeps each page's notes.
class MusicController final : public Component {
 public:
  static void Describe(Schema<MusicController>& schema);

  // Playing.
  void PlayOrStop();
  void StartPlaying();
  void StopPlaying();
  void RestartMeasure();
  void OnBeatHit();
  /// Gives every cell the sound of its note, and the instruments in the room new notes of the key.
  void RegenerateClips();
  void RefreshSource(int step, int value, int slot, bool previewNote);
  void EditSequence(int step, int value, int slot, bool previewNote);
  void NewRandomNote();

  // Pages.
  void SaveSequence();
  void LoadSequence();
  void ChangePage(int page, bool saveCurrentSequence);
  void NextPage() { ChangePage(currentPage + 1, true); }
  void PreviousPage() { ChangePage(currentPage - 1, true); }
  /// Scrambles the notes at the first three presses and brings them back at the fourth. Gives the scrambles in effect.
  int SetMagicMode(bool overrideDisable);

  IEventRegister<int>& BeatHit() { return beatHit; }
  IEventRegister<int>& ChangedPage() { return changedPage; }
  IEventRegister<>& StartedPlaying() { return startedPlaying; }
  IEventRegister<>& StoppedPlaying() { return stoppedPlaying; }

  std::array<Instrument, kSlots>& instruments() { return sequencer.instruments; }
  MusicSequencer& Sequencer() { return sequencer; }
  MusicLedgerController& Ledger() { return *ledgerController; }
  const Shared<MusicMenu>& Menu() const { return musicMenu; }
  const Ref<Playhead>& GetPlayhead() const { return playhead; }
  bool IsPlaying() const { return isPlaying; }
  bool MagicMode() const { return magicMode; }
  int CurrentPage() const { return currentPage; }
  double StepLength() const { return stepLength; }
  double SongLength() const { return songLength; }

  /// The preference that holds a page's notes.
  static std::string PageKey(int page);
  static constexpr std::string_view LastPageKey = "Vantel.Playset.Lunavale.MusicSheetLasPage";

 private:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroyed() override;

  Task OpenRoom();
  void OnUpdatedSequence(int step, int slot);
  void OnPressed(Ref<Quorrin::Inputs::TouchInfo> touch);

  MusicSequencer sequencer;
  std::unique_ptr<MusicLedgerController> ledgerController;

  float BPM = 60;
  double playStartTime = 0, songLength = 0, stepLength = 0;
  Ref<AudioSourceManager> sourceManager;
  Ref<TappableInstrumentController> tappableInstrumentController;
  Ref<Playhead> playhead;
  std::vector<AudioMixerGroup> instrumentMixers;
  Shared<MusicMenu> musicMenu;
  Ref<RectTransform> ledgerArea;
  Ref<MusicInstrumentSwapper> stickerInstrumentSwapper;
  Ref<TappableInteractable> exitDoor;  // the way back out to the park

  bool magicMode = false, isPlaying = false;
  int currentPage = 0, timesMagicPressed = 0;
  std::array<std::string, 5> templateCompositions;

  EventSlot<int> beatHit, changedPage;
  EventSlot<> startedPlaying, stoppedPlaying;
};

}  // namespace Vantel::Playset::Lunavale::MusicRoom
