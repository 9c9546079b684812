/*
 * Runs the music room's loop: it turns the sequencer's notes into clips for the
 * AudioSourceManager, follows the audio clock to announce beats, and stores each page's notes in
 * Preferences. OnCreated builds the parts, then OpenRoom loads the last page and starts playing.
 * From then on Update triggers the beats and restarts the pass once songLength has gone by. Single
 * edits reach the sound through RefreshSource, whole pages through RegenerateClips. SaveSequence
 * and LoadSequence both work on currentPage, so the order of saving, switching and loading a page
 * matters.
 */
#include "worlds/lunavale/musicroom/music_controller.h"

#include <fmt/format.h>

#include "core/input/gesture_service.h"
#include "core/services/service_container.h"
#include "platform/audio/audio.h"
#include "platform/math/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"
#include "playset/interactables/tappable_interactable.h"
#include "playset/music/music_per_region.h"
#include "playset/scene/addon_room.h"
#include "worlds/lunavale/musicroom/audio_sources.h"
#include "worlds/lunavale/musicroom/music_props.h"
#include "worlds/lunavale/musicroom/music_screen.h"

namespace Vantel::Playset::Lunavale::MusicRoom {
namespace {

using Quorrin::Inputs::IInputGestureService;

// Sixteen groups of four numbers, in the same form as a stored page, since LoadSequence gives both
// to SequenceFromJson.
constexpr char kEmptyPage[] =
    "[[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],"
    "[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]]";
constexpr char kFirstPage[] =
    "[[0,1,2,0],[0,0,1,4],[2,0,3,0],[0,5,0,0],[3,1,0,0],[0,0,2,5],[0,0,3,0],[1,0,4,0],[4,5,1,0],[2,0,0,0],[1,0,0,4],"
    "[4,2,0,0],[0,0,1,5],[0,1,2,3],[5,2,3,0],[0,1,4,0]]";

void MuteRegionMusic(bool mute) {
  if (const auto music = FindComponent<Music::MusicPerRegion>()) music->MuteSong(mute);
}

}  // namespace

void MusicController::Describe(Schema<MusicController>& schema) {
  schema.Field("BPM", &MusicController::BPM);
  schema.Field("instrumentMixers", &MusicController::instrumentMixers);
  schema.Field("musicMenu", &MusicController::musicMenu);
  schema.Field("ledgerArea", &MusicController::ledgerArea);
  schema.Field("stickerInstrumentSwapper", &MusicController::stickerInstrumentSwapper);
  schema.Field("exitDoor", &MusicController::exitDoor);
}

std::string MusicController::PageKey(int page) {
  return fmt::format("Vantel.Playset.Lunavale.MusicSheet.page{}", page);
}

void MusicController::OnCreated() {
  templateCompositions = {kFirstPage, kEmptyPage, kEmptyPage, kEmptyPage, kEmptyPage};
  sourceManager = Owner().GetComponentInChildren<AudioSourceManager>(Inactive::Include);
  playhead = Owner().GetComponentInChildren<Playhead>(Inactive::Include);
  tappableInstrumentController = Owner().GetComponentInChildren<TappableInstrumentController>(Inactive::Include);
  if (BPM <= 0) {
    Log::Warning("The music room's tempo must be above 0; it plays at 60");
    BPM = 60;
  }
  // Four steps to a beat: at 60 BPM a step lasts 60 / 240 = 0.25 s, and 16 steps make a song of 4
  // s.
  stepLength = 60.0f / (BPM * 4);
  songLength = kSteps * stepLength;
  if (sourceManager) sourceManager->SetMeasureLength(stepLength);
  sequencer.InitializeInstruments();
  sequencer.SequenceUpdated().AddListener(Delegate<int, int>{this, &MusicController::OnUpdatedSequence});
  ledgerController = std::make_unique<MusicLedgerController>(sequencer, ledgerArea);
  ledgerController->UpdateInstruments(sequencer.instruments);
  if (const auto gestures = ServiceContainer::GetService<IInputGestureService>())
    gestures->Pressed().AddListener(Delegate<Ref<Quorrin::Inputs::TouchInfo>>{this, &MusicController::OnPressed});
  if (exitDoor) exitDoor->Tapped().AddListener({this, [this](Ref<SceneObject>) { AddonRoom::Leave(Object()); }});
}

void MusicController::Start() { StartTask(OpenRoom()); }

Task MusicController::OpenRoom() {
  MuteRegionMusic(true);
  if (tappableInstrumentController) tappableInstrumentController->InitializeAudioSources(sequencer.currentScale);
  if (const MusicPage* page = musicMenu ? musicMenu->GetPage(currentPage) : nullptr) {
    for (int slot = 0; slot < kSlots && slot < static_cast<int>(page->instruments.size()); ++slot)
      sequencer.InitializeInstrument(slot, page->instruments[slot]);
  }
  co_await NextFrame();
  // Saving is turned off because no page has been loaded yet, and the blank sheet would overwrite
  // the stored notes of page 0.
  ChangePage(Preferences::GetInt(LastPageKey, 0), false);
  co_await NextFrame();
  StartPlaying();
}

void MusicController::OnDestroyed() {
  MuteRegionMusic(false);
  // The gesture service does not belong to the room, so the listener must be removed before the
  // controller goes.
  if (const auto gestures = ServiceContainer::GetService<IInputGestureService>())
    gestures->Pressed().RemoveListener(Delegate<Ref<Quorrin::Inputs::TouchInfo>>{this, &MusicController::OnPressed});
  SaveSequence();
}

void MusicController::OnPressed(Ref<Quorrin::Inputs::TouchInfo> touch) {
  if (touch && ledgerController) ledgerController->OnLedgerPressed(touch->currentPosition);
}

void MusicController::Update() {
  if (!isPlaying) return;
  const double elapsed = Engine::Audio::Clock() - playStartTime;
  // 0.0625 is 1/16, one step's share of the pass. In a song of 4 s, step 3 is due once 3 / 16 =
  // 0.1875 of it has passed, after 0.75 s. At most one beat is sent in a frame, so a slow frame
  // leaves the rest to the following ones.
  if (elapsed / songLength > sequencer.step * 0.0625) OnBeatHit();
  if (Engine::Audio::Clock() > playStartTime + songLength) RestartMeasure();
}

void MusicController::PlayOrStop() { isPlaying ? StopPlaying() : StartPlaying(); }

void MusicController::StartPlaying() {
  isPlaying = true;
  // The manager skips cells without a clip, so the clips must be in place before RestartMeasure
  // schedules them.
  RegenerateClips();
  RestartMeasure();
  sequencer.PlayAll();
  if (playhead) playhead->Play();
  OnBeatHit();
  startedPlaying.Trigger();
}

void MusicController::StopPlaying() {
  isPlaying = false;
  // Stopping the manager first keeps RegenerateClips below from scheduling cells again, as SetClip
  // does while the manager plays.
  if (sourceManager) sourceManager->Stop();
  sequencer.PauseAll();
  RegenerateClips();
  if (playhead) playhead->Pause();
  stoppedPlaying.Trigger();
}

void MusicController::RestartMeasure() {
  playStartTime = Engine::Audio::Clock();
  if (playhead) playhead->Restart(playStartTime, playStartTime + songLength);
  sequencer.step = 0;
  if (sourceManager) sourceManager->Play();
}

void MusicController::OnBeatHit() {
  beatHit.Trigger(sequencer.step);
  sequencer.StepNext();
}

void MusicController::RegenerateClips() {
  for (int step = 0; step < kSteps; ++step)
    for (int slot = 0; slot < kSlots; ++slot)
      RefreshSource(step, sequencer.instruments[slot].sequence[step], slot, false);
  if (tappableInstrumentController) tappableInstrumentController->InitializeAudioSources(sequencer.currentScale);
}

void MusicController::RefreshSource(int step, int value, int slot, bool previewNote) {
  if (!sourceManager || slot < 0 || slot >= kSlots) return;
  const AudioMixerGroup group =
      slot < static_cast<int>(instrumentMixers.size()) ? instrumentMixers[slot] : AudioMixerGroup();
  sourceManager->SetClip(step, value, sequencer.instruments[slot].ReturnClipAtPos(step, value), slot, group,
                         previewNote);
}

void MusicController::OnUpdatedSequence(int step, int slot) {
  if (step < 0 || step >= kSteps || slot < 0 || slot >= kSlots) return;
  RefreshSource(step, sequencer.instruments[slot].sequence[step], slot, true);
}

// Setting one note can change others. Those are refreshed silently, and only the edited cell may
// be heard as a preview.
void MusicController::EditSequence(int step, int value, int slot, bool previewNote) {
  for (const SequenceChange& change : sequencer.SetSequencePos(step, value, slot))
    RefreshSource(change.step, change.value, change.slot, false);
  RefreshSource(step, value, slot, previewNote);
}

void MusicController::NewRandomNote() {
  const int step = Random().Range(0, kSteps), row = Random().Range(0, kRows), slot = Random().Range(0, kSlots);
  // A note's value is its row plus one: row 2 is written as 3, while the thumbprint takes the
  // plain row.
  EditSequence(step, row + 1, slot, false);
  ledgerController->AddThumbprint(step, row, slot);
}

void MusicController::SaveSequence() {
  const std::string text = SequenceToJson(sequencer.AllSequences());
  Log::Info("MusicSequencer::SaveCurrentSequence::{}", text);
  Preferences::SetString(PageKey(currentPage), text);
}

// A page that was never stored starts from a template, chosen by currentPage modulo 5, so page 7
// would take template 2. If the template cannot be read either, the sequencer gets a default
// SequenceGrid.
void MusicController::LoadSequence() {
  const std::string key = PageKey(currentPage);
  const bool stored = Preferences::HasKey(key);
  const std::string text = stored
                               ? Preferences::GetString(key)
                               : templateCompositions[static_cast<size_t>(currentPage) % templateCompositions.size()];
  std::optional<SequenceGrid> grid = SequenceFromJson(text);
  if (!grid) {
    // The room writes no other shape: a damaged page starts again from its own composition.
    Log::Warning("The music page {} cannot be read, and starts afresh: {}", currentPage, text);
    grid = SequenceFromJson(templateCompositions[static_cast<size_t>(currentPage) % templateCompositions.size()]);
  }
  sequencer.LoadSequence(grid.value_or(SequenceGrid{}));
}

// When the menu gives no such page, nothing changes and the music plays on, so NextPage and
// PreviousPage need no limits of their own.
void MusicController::ChangePage(int page, bool saveCurrentSequence) {
  const MusicPage* next = musicMenu ? musicMenu->GetPage(page) : nullptr;
  if (!next) return;
  const bool wasPlaying = isPlaying;
  if (wasPlaying) StopPlaying();
  // The scrambled notes must give way to the stored ones before SaveSequence below, or they would
  // overwrite the page's own.
  if (magicMode) {
    timesMagicPressed = 0;
    LoadSequence();
    magicMode = false;
    RegenerateClips();
  }
  // Must come before currentPage changes, because the key is built from it.
  if (saveCurrentSequence) SaveSequence();
  currentPage = page;
  ledgerController->ClearThumbprints();
  // Slots beyond the page's list are set to none, so that no instrument of the previous page
  // stays.
  for (int slot = 0; slot < kSlots; ++slot)
    sequencer.InitializeInstrument(
        slot, slot < static_cast<int>(next->instruments.size()) ? next->instruments[slot] : InstrumentType::none);
  LoadSequence();
  ledgerController->UpdateInstruments(sequencer.instruments);
  ledgerController->GenerateAllThumbprints();
  if (stickerInstrumentSwapper) stickerInstrumentSwapper->Show2DInstruments(currentPage);
  changedPage.Trigger(currentPage);
  Preferences::SetInt(LastPageKey, currentPage);
  // StartPlaying also rebuilds the clips; a page changed while stopped gets its clips when playing
  // next starts.
  if (wasPlaying) StartPlaying();
}

// The first press stores the page, which is what allows the return to it. Three presses give 1, 2
// and 3; at the fourth, timesMagicPressed is 3, above 2, so the stored notes are loaded and 0 is
// returned. With overrideDisable the stored notes come back at once.
int MusicController::SetMagicMode(bool overrideDisable) {
  if (overrideDisable) {
    timesMagicPressed = 0;
    LoadSequence();
    magicMode = false;
    RegenerateClips();
    return 0;
  }
  if (!magicMode) {
    SaveSequence();
    magicMode = true;
  }
  if (timesMagicPressed > 2) {
    timesMagicPressed = 0;
    LoadSequence();
    ledgerController->ClearThumbprints();
    ledgerController->GenerateAllThumbprints();
    RegenerateClips();
    magicMode = false;
  } else {
    ++timesMagicPressed;
    sequencer.RandomizeNotes();
    ledgerController->ClearThumbprints();
    ledgerController->GenerateAllThumbprints();
  }
  return timesMagicPressed;
}

}  // namespace Vantel::Playset::Lunavale::MusicRoom
