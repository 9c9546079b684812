/*
 * Drives the things in the music room that react to the player and to the page: instruments that
 * sound a note when tapped, 2D and 3D versions swapped by page, and sticker spots that wobble.
 * TappableInstrumentController keeps an audio source for each instrument, and a tapped instrument
 * asks it to play through its controller reference. Each spot listens to its slot from Start to
 * OnDestroyed and holds the sticker the slot reports; MusicianSpot wobbles it again and again from
 * Update, BaubleSpot once as it arrives.
 */
#include "worlds/lunavale/musicroom/music_props.h"

#include "platform/animation/tweens.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_transform_controller.h"

namespace Vantel::Playset::Lunavale::MusicRoom {

void MusicRoomAddonController::OnCreated() {
  // Both values are set first, so that they are in place when the base class's OnCreated runs.
  bundleId = std::string(Package::Name);
  prefabPath = "IPs/lunavale_music_room/Pack1/Playsets/lunavale_music_room/MusicRoom";
  AddonRoom::OnCreated();
}

void TappableInstrument::Describe(Schema<TappableInstrument>& schema) {
  schema.Field("type", &TappableInstrument::type);
}

void TappableInstrument::Update() {
  if (timer < 1) timer += Time::Delta();
}

// The base class handles every tap, but the note and the punch come at most once a second. A tap
// that comes too early does not restart the timer.
void TappableInstrument::OnTapped() {
  TappableInteractable::OnTapped();
  // The timer stops growing once it reaches a second, so a tap at exactly one second must count.
  if (timer < 1) return;
  if (controller) controller->PlayNote(*this);
  Tweens::PunchScale(GetTransform(), Vec3(0.25f), 0.4f, 3, 0.1f);
  timer = 0;
}

void TappableInstrumentController::OnCreated() {
  for (const Ref<TappableInstrument>& instrument : FindComponents<TappableInstrument>(Inactive::Include))
    instrument->controller = this;
}

// Rebuilds the whole list, with a random clip of the scale for each instrument. RegenerateClips
// calls this at every start and stop, so the old sources are destroyed first; otherwise they would
// pile up on the object.
void TappableInstrumentController::InitializeAudioSources(const std::array<int, kRows>& scale) {
  for (const auto& [instrument, source] : instruments)
    if (source) Destroy(source);
  instruments.clear();
  for (const Ref<TappableInstrument>& instrument : FindComponents<TappableInstrument>(Inactive::Include)) {
    instrument->controller = this;
    const Ref<AudioSource> source = Owner().AddComponent<AudioSource>();
    source->SetClip(clipLoader.RandomClipFromScale(instrument->type, scale));
    instruments.emplace_back(instrument, source);
  }
}

void TappableInstrumentController::PlayNote(const TappableInstrument& instrument) {
  // Matches by address, so two instruments of the same type keep their own notes.
  for (const auto& [tappable, source] : instruments)
    if (&*tappable == &instrument && source) source->Play();
}

void SwappableMusicInstrument::Describe(Schema<SwappableMusicInstrument>& schema) {
  schema.Field("Instrument2D", &SwappableMusicInstrument::Instrument2D);
  schema.Field("Instrument3D", &SwappableMusicInstrument::Instrument3D);
}

void SwappableMusicInstrumentGroup::Describe(Schema<SwappableMusicInstrumentGroup>& schema) {
  schema.Field("Instruments", &SwappableMusicInstrumentGroup::Instruments);
}

void MusicInstrumentSwapper::Describe(Schema<MusicInstrumentSwapper>& schema) {
  schema.Field("InstrumentsPerPage", &MusicInstrumentSwapper::InstrumentsPerPage);
  schema.Field("InstrumentPositions", &MusicInstrumentSwapper::InstrumentPositions);
}

void MusicInstrumentSwapper::ResetInstruments() {
  for (const SwappableMusicInstrumentGroup& group : InstrumentsPerPage) {
    for (const SwappableMusicInstrument& instrument : group.Instruments) {
      if (instrument.Instrument3D) instrument.Instrument3D->SetActive(true);
      if (instrument.Instrument2D) instrument.Instrument2D->SetActive(false);
    }
  }
}

// Puts every instrument back to its 3D form first, so that the page shown before leaves nothing
// behind. An index out of range therefore ends with all of them in 3D.
void MusicInstrumentSwapper::Show2DInstruments(int pageIndex) {
  ResetInstruments();
  if (pageIndex < 0 || pageIndex >= static_cast<int>(InstrumentsPerPage.size())) return;
  const auto& group = InstrumentsPerPage[pageIndex].Instruments;
  for (size_t j = 0; j < group.size(); ++j) {
    const SwappableMusicInstrument& instrument = group[j];
    if (instrument.Instrument3D) instrument.Instrument3D->SetActive(false);
    if (!instrument.Instrument2D) continue;
    instrument.Instrument2D->SetActive(true);
    // Instrument j goes with position j. One without a position is still shown, but stays where it
    // is.
    if (j >= InstrumentPositions.size() || !InstrumentPositions[j]) continue;
    instrument.Instrument2D->SetParent(InstrumentPositions[j]->Object());
    // Scale and position are local, so they are set after the new parent to line up with it.
    instrument.Instrument2D->GetTransform()->SetLocalScale(Vec3(1));
    instrument.Instrument2D->GetTransform()->SetLocalPosition(Vec3(0));
  }
}

void MusicianSpot::Describe(Schema<MusicianSpot>& schema) {
  schema.Field("Slot", &MusicianSpot::Slot);
  schema.Field("maxSpinRotation", &MusicianSpot::maxSpinRotation);
  schema.Field("timeToPivot", &MusicianSpot::timeToPivot);
  schema.Field("confetti", &MusicianSpot::confetti);
}

void MusicianSpot::Start() {
  if (Slot) {
    Slot->StickerPlaced().AddListener(Delegate<Ref<StickerController>>{this, &MusicianSpot::OnStickerPlaced});
    Slot->StickerRemoved().AddListener(Delegate<>{this, &MusicianSpot::OnStickerRemoved});
    Slot->StickerLoadedInSlot().AddListener(
        Delegate<Ref<StickerController>>{this, &MusicianSpot::OnStickerLoadedInSlot});
  }
  Reset();
}

void MusicianSpot::OnDestroyed() {
  StopAllTasks();
  if (!Slot) return;
  Slot->StickerPlaced().RemoveListener(Delegate<Ref<StickerController>>{this, &MusicianSpot::OnStickerPlaced});
  Slot->StickerRemoved().RemoveListener(Delegate<>{this, &MusicianSpot::OnStickerRemoved});
  Slot->StickerLoadedInSlot().RemoveListener(
      Delegate<Ref<StickerController>>{this, &MusicianSpot::OnStickerLoadedInSlot});
}

void MusicianSpot::Reset() {
  spinTime = 0;
  state = StickerState::IDLE;
  spinSpeed = 5;
  stickerRotation = Vec3(0);
  if (sticker) sticker->TransformController().SetInteractableRotation(Vec3(0));
}

void MusicianSpot::OnStickerPlaced(Ref<StickerController> placed) {
  sticker = placed;
  Reset();
  // Has to follow Reset, which sets the state to IDLE.
  state = StickerState::CHEERING;
}

// Unlike a sticker just placed, one that the slot loads stays idle until Cheer is called.
void MusicianSpot::OnStickerLoadedInSlot(Ref<StickerController> loaded) {
  sticker = loaded;
  Reset();
}

void MusicianSpot::OnStickerRemoved() {
  if (confetti) confetti->Stop();
  state = StickerState::IDLE;
  if (Slot) Slot->ResetSlotHighlight();
  sticker = nullptr;
  StopAllTasks();
}

// Without a sticker the state has no effect, as Update checks for one, and placing or loading a
// sticker sets the state anew.
void MusicianSpot::Cheer(bool enable) {
  if (!enable && confetti) confetti->Stop();
  state = enable ? StickerState::CHEERING : StickerState::IDLE;
}

void MusicianSpot::Update() {
  if (sticker && state == StickerState::CHEERING) CheeringSticker(Time::Delta());
}

void MusicianSpot::CheeringSticker(float frameTime) {
  spinTime += frameTime;
  if (spinTime <= timeToPivot) return;
  if (sticker) sticker->TransformController().Wobble();
  spinTime = 0;
}

void BaubleSpot::Describe(Schema<BaubleSpot>& schema) {
  schema.Field("Slot", &BaubleSpot::Slot);
  schema.Field("audioSourceAsset", &BaubleSpot::audioSourceAsset);
}

void BaubleSpot::Start() {
  if (Slot) {
    Slot->StickerPlaced().AddListener(Delegate<Ref<StickerController>>{this, &BaubleSpot::OnStickerPlaced});
    Slot->StickerRemoved().AddListener(Delegate<>{this, &BaubleSpot::OnStickerRemoved});
    Slot->StickerLoadedInSlot().AddListener(Delegate<Ref<StickerController>>{this, &BaubleSpot::OnStickerLoadedInSlot});
  }
  Reset();
}

void BaubleSpot::OnDestroyed() {
  StopAllTasks();
  if (!Slot) return;
  Slot->StickerPlaced().RemoveListener(Delegate<Ref<StickerController>>{this, &BaubleSpot::OnStickerPlaced});
  Slot->StickerRemoved().RemoveListener(Delegate<>{this, &BaubleSpot::OnStickerRemoved});
  Slot->StickerLoadedInSlot().RemoveListener(
      Delegate<Ref<StickerController>>{this, &BaubleSpot::OnStickerLoadedInSlot});
}

void BaubleSpot::Reset() {
  if (sticker) sticker->TransformController().SetInteractableRotation(Vec3(0));
}

void BaubleSpot::OnStickerPlaced(Ref<StickerController> placed) {
  sticker = placed;
  Reset();
  CheeringSticker();
  if (audioSourceAsset) audioSourceAsset->Play("bauble_placed");
}

// Wobbles like a placed sticker but makes no sound, which is kept for placing and removing.
void BaubleSpot::OnStickerLoadedInSlot(Ref<StickerController> loaded) {
  sticker = loaded;
  Reset();
  CheeringSticker();
}

void BaubleSpot::OnStickerRemoved() {
  if (Slot) Slot->ResetSlotHighlight();
  // Once this is cleared, CheeringSticker and Reset have nothing to move.
  sticker = nullptr;
  StopAllTasks();
  if (audioSourceAsset) audioSourceAsset->Play("bauble_removed");
}

void BaubleSpot::CheeringSticker() {
  if (sticker) sticker->TransformController().Wobble();
}

}  // namespace Vantel::Playset::Lunavale::MusicRoom
