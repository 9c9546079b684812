/*
 * Plays a parade for a sticker dropped on a carpet spot, with a coroutine for the route and
 * per-frame updates for the dance. RedCarpet::Start hands itself to the spots, which then listen
 * to their slots. A placed star starts ParadeDownTheCarpet, which calls StartParade for music and
 * cheering and then walks the way points. The coroutine sets the state of CarpetSpot to a dance,
 * Update plays it, and the return to MOVING lets the coroutine go on. Settling on a cheer spot or
 * taking the star off leads to EndParade, which saves the playset.
 */
#include "worlds/lunavale/park/red_carpet.h"

#include <algorithm>

#include "content/data/playset_save.h"
#include "content/data/playset_save_manager.h"
#include "content/data/sticker_data.h"
#include "core/audio/audio_list.h"
#include "core/audio/audio_service_interface.h"
#include "core/services/service_container.h"
#include "core/utils/utils.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/music/music_per_region.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_interactable_controller.h"
#include "playset/stickers/sticker_transform_controller.h"

namespace Vantel::Playset::Lunavale {
namespace {

using Quorrin::Core::ServiceContainer;

constexpr float kSecondsPerUnit = 0.3f;  // of a walk along the carpet
constexpr float kStandStill = 0.3f;      // seconds of the last move when no cheer spot is free

/// Only the turn about the upright stays.
Quat Upright(Quat rotation) {
  rotation.x = 0;
  rotation.z = 0;
  // Dropping two parts shortens the quaternion, so it is scaled back to length 1: with w, x, y and
  // z all 0.5, w and y remain, the length is about 0.707, and the result is 0.707 each, a quarter
  // turn. If w and y are both zero there is nothing to divide by, and a default Quat is returned.
  const float length = glm::length(rotation);
  return length > 0 ? rotation / length : Quat();
}

void MuteRegionMusic(bool mute) {
  if (const auto music = FindComponent<Music::MusicPerRegion>()) music->MuteSong(mute);
}

}  // namespace

void ParadeSong::Describe(Schema<ParadeSong>& schema) {
  schema.Field("song", &ParadeSong::song);
  schema.Field("ipName", &ParadeSong::ipName);
}

void RedCarpet::Describe(Schema<RedCarpet>& schema) {
  schema.Field("CarpetSpots", &RedCarpet::CarpetSpots);
  schema.Field("CheerSpots", &RedCarpet::CheerSpots);
  schema.Field("paradeSongs", &RedCarpet::paradeSongs);
  schema.Field("defaultParadeSong", &RedCarpet::defaultParadeSong);
  schema.Field("CarpetSpotsBlocker", &RedCarpet::CarpetSpotsBlocker);
}

void RedCarpet::OnCreated() {
  TriggerableObject::OnCreated();
  State = ParadeState::OFF;
}

// Both lists may hold only set entries, as each one is called without a check. Until its OnStart
// has run, a spot has no carpet and hears nothing from its slot.
void RedCarpet::Start() {
  for (const Ref<CarpetSpot>& spot : CarpetSpots) spot->OnStart(this);
  for (const Ref<CheerSpot>& spot : CheerSpots) spot->OnStart(this);
  StartTask(HideBlockerForRestoredStar());
}

// Looks at the slots one frame late, so that stickers put back while the scene starts are counted.
// CarpetSpot listens for placed and removed stickers, not for loaded ones, so here a restored star
// only gets the blocker hidden.
Task RedCarpet::HideBlockerForRestoredStar() {
  co_await NextFrame();
  const bool restored = std::ranges::any_of(
      CarpetSpots, [](const Ref<CarpetSpot>& spot) { return spot->GetSlot() && spot->GetSlot()->IsOccupied(); });
  if (restored && CarpetSpotsBlocker) CarpetSpotsBlocker->SetActive(false);
}

// Runs from the star's coroutine, after OnStickerPlaced has set the sticker, because the song
// depends on GetStickerIP of the first carpet spot. While State is ON, a sticker put on a cheer
// spot joins the cheering by itself.
void RedCarpet::StartParade() {
  if (CarpetSpotsBlocker) CarpetSpotsBlocker->SetActive(true);
  State = ParadeState::ON;

  std::string channel = defaultParadeSong ? defaultParadeSong->AssetName() : std::string();
  const std::string star = CarpetSpots.empty() ? std::string() : CarpetSpots.front()->GetStickerIP();
  if (!star.empty()) {
    // The loop has no break: of several entries for one world the last with a song wins, and an
    // entry without a song leaves the earlier choice, at first the default.
    for (const ParadeSong& entry : paradeSongs) {
      if (entry.ipName == star && entry.song) channel = entry.song->AssetName();
    }
  }
  MuteRegionMusic(true);
  if (const auto audio = ServiceContainer::GetService<Audio::IAudioManagementService>(); audio && !channel.empty()) {
    audio->CrossFadeMusic(channel);
  }
  for (const Ref<CheerSpot>& spot : CheerSpots) spot->Cheer(true);
}

// Can also run with no parade on, since OnStickerRemoved calls it whenever a star leaves the
// carpet, so its steps must bear repeating. The save comes last and takes in what Settle wrote to
// the star's save data.
void RedCarpet::EndParade() {
  if (CarpetSpotsBlocker) CarpetSpotsBlocker->SetActive(false);
  State = ParadeState::OFF;
  if (const auto audio = ServiceContainer::GetService<Audio::IAudioManagementService>()) audio->StopMusic();
  MuteRegionMusic(false);
  for (const Ref<CheerSpot>& spot : CheerSpots) spot->Cheer(false);
  Data::PlaysetSaveManager::Instance()->SaveCurrentPlayset();
}

Ref<CheerSpot> RedCarpet::GetEndCheerSpot() const {
  for (const Ref<CheerSpot>& spot : CheerSpots) {
    if (spot && spot->GetSlot() && !spot->GetSlot()->IsOccupied()) return spot;
  }
  return nullptr;
}

void CarpetWayPoint::Describe(Schema<CarpetWayPoint>& schema) { schema.Field("Type", &CarpetWayPoint::Type); }

void CarpetSpot::Describe(Schema<CarpetSpot>& schema) {
  schema.Field("WayPoints", &CarpetSpot::WayPoints);
  schema.Field("pathColor", &CarpetSpot::pathColor);
  schema.Field("audio", &CarpetSpot::audio);
  schema.Field("SpinClip", &CarpetSpot::SpinClip);
  schema.Field("CheerClip", &CarpetSpot::CheerClip);
  schema.Field("Slot", &CarpetSpot::Slot);
  schema.Field("baseSpinSpeed", &CarpetSpot::baseSpinSpeed);
  schema.Field("maxSpinRotation", &CarpetSpot::maxSpinRotation);
}

void CarpetSpot::OnStart(Ref<RedCarpet> carpet) {
  Carpet = std::move(carpet);
  // The flag keeps a second call from adding the listeners twice, which would start two parades
  // for one sticker.
  if (!Slot || subscribed) return;
  subscribed = true;
  Slot->StickerPlaced().AddListener({this, &CarpetSpot::OnStickerPlaced});
  Slot->StickerRemoved().AddListener({this, &CarpetSpot::OnStickerRemoved});
}

void CarpetSpot::OnDestroyed() {
  // The parade coroutine works on this object's members, so it has to end before the object goes.
  StopAllTasks();
  if (!Slot || !subscribed) return;
  Slot->StickerPlaced().RemoveListener({this, &CarpetSpot::OnStickerPlaced});
  Slot->StickerRemoved().RemoveListener({this, &CarpetSpot::OnStickerRemoved});
}

std::string CarpetSpot::GetStickerIP() const {
  return sticker && sticker->StickerData() ? sticker->StickerData()->ip : std::string();
}

// The order matters: ResetDance and the parade both read the new sticker, and the old parade must
// stop before its handle is overwritten, or two coroutines would drive one star.
void CarpetSpot::OnStickerPlaced(Ref<StickerController> placed) {
  sticker = std::move(placed);
  ResetDance();
  parade.Stop();
  parade = StartTask(ParadeDownTheCarpet());
}

void CarpetSpot::OnStickerRemoved() {
  // With the sticker cleared first, Update does nothing more for the star while the parade is
  // being wound up.
  sticker = nullptr;
  if (Slot) Slot->ResetSlotHighlight(true);
  if (Carpet) Carpet->EndParade();
  // The star that settles on its cheer spot takes itself off the carpet; its parade ends there by itself.
  if (!settling) StopAllTasks();
}

void CarpetSpot::ResetDance() {
  spinTime = twirlTime = accumTime = 0;
  timeToPivot = Random().Range(3.5f, 4.5f);
  timeToTwirl = Random().Range(1.0f, 1.5f);
  state = StickerState::MOVING;
  spinSpeed = Random().Range(-baseSpinSpeed, baseSpinSpeed);
  // Keeps the sway visible: with a base speed of 3, a draw of -0.4 becomes -1 while 2.2 stays. A
  // draw of exactly 0 becomes 1.
  if (std::abs(spinSpeed) < MinimumDanceSpeed) spinSpeed = spinSpeed < 0 ? -1.0f : 1.0f;
  twirlStart = twirlEnd = stickerRotation = Vec3();
  if (sticker) sticker->TransformController().SetInteractableRotation({});
}

void CarpetSpot::Update() {
  if (!sticker) return;
  if (state == StickerState::SPINNING) Twirl();
  if (state == StickerState::PIVOTING) Sway();
}

// Swings the star left and right on a sine: with a spinSpeed of 2 and a limit of 45 degrees it is
// fully turned after about 0.79 seconds. Only spinTime measures the length of this pivot;
// accumTime runs on, so a later pivot takes up the swing where this one left it.
void CarpetSpot::Sway() {
  stickerRotation = Vec3(0, std::sin(accumTime * spinSpeed) * maxSpinRotation, 0);
  sticker->TransformController().SetInteractableRotation(stickerRotation);
  spinTime += Time::Delta();
  accumTime += Time::Delta();
  if (spinTime <= timeToPivot) return;
  spinTime = 0;
  twirlStart = sticker->GetTransform()->LocalEuler();
  // Two full turns, to either side with an even chance.
  twirlEnd = twirlStart + Vec3(0, Random().Value() < 0.5f ? -720 : 720, 0);
  // This is the signal that ParadeDownTheCarpet waits for at a PIVOT point.
  state = StickerState::MOVING;
}

void CarpetSpot::Twirl() {
  // Starts and ends gently: 0.6 seconds into a twirl of 1.2 the fraction is 0.5, so half of the
  // turn is done. A twirl without length counts as finished.
  const float f = SmoothStep(0, 1, timeToTwirl > 0 ? twirlTime / timeToTwirl : 1);
  sticker->TransformController().SetInteractableRotation(LerpUnclamped(twirlStart, twirlEnd, f));
  twirlTime += Time::Delta();
  if (twirlTime <= timeToTwirl) return;
  twirlTime = 0;
  state = StickerState::MOVING;
}

// Needs a sticker when it is called; after that it holds the transform itself and skips its steps
// once that is gone. The turn runs at double pace and is complete halfway along, at t = 0.5. While
// the star is SPINNING its rotation is left to Twirl.
Task CarpetSpot::MoveSticker(float duration, Vec3 startPoint, Vec3 endPoint, Quat startRotation, Quat endRotation) {
  const Quat end = Upright(endRotation);
  const Ref<Transform> moved = sticker->GetTransform();
  const auto step = [this, moved, startPoint, endPoint, startRotation, end](float t) {
    if (!moved) return;
    moved->SetPosition(Lerp(startPoint, endPoint, t));
    if (state != StickerState::SPINNING) moved->SetRotation(Slerp(startRotation, end, std::min(1.0f, 2 * t)));
  };
  co_await Utils::DoActionForDuration(duration, step);
}

Task CarpetSpot::ParadeDownTheCarpet() {
  if (Carpet) Carpet->StartParade();
  if (audio && CheerClip) audio->PlayOneShot(CheerClip);
  const Ref<StickerController> star = sticker;
  const Quat origin = star->GetTransform()->Rotation();

  for (const Ref<CarpetWayPoint>& point : WayPoints) {
    if (!point || !sticker) continue;
    const Vec3 from = sticker->GetTransform()->Position();
    const Vec3 to = point->GetTransform()->Position();
    // A sticker is a flat card: turned to look along the carpet it would show the child only its edge, so it walks
    // with the turn it had when it was put down.
    co_await MoveSticker(glm::distance(from, to) * kSecondsPerUnit, from, to, sticker->GetTransform()->Rotation(),
                         origin);

    // Ends a twirl that is still running from the point before, as the star spins on while it
    // walks.
    state = StickerState::MOVING;
    switch (point->Type) {
      case CarpetWayPoint::WayPointType::PIVOT:
        state = StickerState::PIVOTING;
        // Sway returns the state to MOVING after 3.5 to 4.5 seconds; until then the star stays at
        // this point.
        co_await Until([this] { return state == StickerState::MOVING; });
        break;
      case CarpetWayPoint::WayPointType::TWIRL:
        twirlStart = sticker->GetTransform()->LocalEuler();
        if (audio && SpinClip) audio->PlayOneShot(SpinClip);
        state = StickerState::SPINNING;
        break;
      case CarpetWayPoint::WayPointType::STEP:
        sticker->TransformController().Wobble();
        break;
    }
  }
  // The last point may be a TWIRL, which the loop does not wait for, so its spin ends here before
  // the star heads for a cheer spot.
  co_await Until([this] { return state == StickerState::MOVING; });

  // A child may have dropped another sticker on the chosen spot during the walk, so each arrival looks again.
  EndSpot = Carpet ? Carpet->GetEndCheerSpot() : nullptr;
  while (EndSpot && sticker) {
    const Vec3 from = sticker->GetTransform()->Position();
    const Vec3 to = EndSpot->GetSlot()->GetTransform()->Position();
    co_await MoveSticker(glm::distance(from, to) * kSecondsPerUnit, from, to, sticker->GetTransform()->Rotation(),
                         origin);
    state = StickerState::SPINNING;
    co_await Until([this] { return state == StickerState::MOVING; });
    // The slot is checked only after the arrival spin, as it may have been filled in the meantime.
    // If so, the star walks on from here to the next free spot; with none left, EndSpot is null
    // and the loop ends.
    if (!EndSpot->GetSlot()->IsOccupied()) break;
    EndSpot = Carpet ? Carpet->GetEndCheerSpot() : nullptr;
  }
  if (!sticker) co_return;
  if (!EndSpot) {
    // No spot is free: the star spins where it stands, and the parade goes on until it is taken off.
    state = StickerState::SPINNING;
    const Vec3 here = sticker->GetTransform()->Position();
    const Quat turn = sticker->GetTransform()->Rotation();
    co_await MoveSticker(kStandStill, here, here, turn, turn);
    co_return;
  }
  Settle(EndSpot);
}

// Moves the star from the carpet to the slot of the cheer spot. It works on its own reference,
// because OnStickerRemoved clears the member when the star leaves the carpet. The settling flag
// must cover that whole exchange, or the coroutine that is running this would be stopped halfway.
void CarpetSpot::Settle(Ref<CheerSpot> spot) {
  const Ref<StickerController> star = sticker;
  const Ref<SlotInteractable> slot = spot->GetSlot();
  settling = true;
  star->InteractableController().RemoveFromInteractable();
  star->InteractableController().SnapToInteractable(slot->Object(), /*playSound=*/true);
  slot->OnStickerPlaced(star->Object());
  // Written before EndParade, whose save then stores the star in its new slot.
  if (const auto unit = star->SaveData()) {
    unit->position = slot->GetTransform()->Position();
    unit->slotID = slot->GetSlotID();
  }
  if (Carpet) Carpet->EndParade();
  settling = false;
}

void CheerSpot::Describe(Schema<CheerSpot>& schema) {
  schema.Field("Slot", &CheerSpot::Slot);
  schema.Field("maxSpinRotation", &CheerSpot::maxSpinRotation);
  schema.Field("confetti", &CheerSpot::confetti);
  schema.Field("confettiClip", &CheerSpot::confettiClip);
}

void CheerSpot::OnStart(Ref<RedCarpet> owner) {
  carpet = std::move(owner);
  if (Slot && !subscribed) {
    subscribed = true;
    Slot->StickerPlaced().AddListener({this, &CheerSpot::OnStickerPlaced});
    Slot->StickerRemoved().AddListener({this, &CheerSpot::OnStickerRemoved});
    Slot->StickerLoadedInSlot().AddListener({this, &CheerSpot::OnStickerLoaded});
  }
  // Replaces the header's starting value of timeToPivot with 1.5 to 2 seconds before the first
  // cheer.
  ResetSpot();
}

void CheerSpot::OnDestroyed() {
  StopAllTasks();
  if (!Slot || !subscribed) return;
  Slot->StickerPlaced().RemoveListener({this, &CheerSpot::OnStickerPlaced});
  Slot->StickerRemoved().RemoveListener({this, &CheerSpot::OnStickerRemoved});
  Slot->StickerLoadedInSlot().RemoveListener({this, &CheerSpot::OnStickerLoaded});
}

void CheerSpot::ResetSpot() {
  spinTime = accumTime = 0;
  timeToPivot = Random().Range(1.5f, 2.0f);
  state = StickerState::IDLE;
  spinSpeed = 5;
  stickerRotation = twirlStart = twirlEnd = Vec3();
  if (sticker) sticker->TransformController().SetInteractableRotation({});
}

void CheerSpot::OnStickerPlaced(Ref<StickerController> placed) {
  sticker = std::move(placed);
  ResetSpot();
  // Has to follow ResetSpot, which sets the state to IDLE.
  if (carpet && carpet->State == RedCarpet::ParadeState::ON) state = StickerState::CHEERING;
}

void CheerSpot::OnStickerLoaded(Ref<StickerController> loaded) {
  sticker = std::move(loaded);
  ResetSpot();
}

void CheerSpot::OnStickerRemoved() {
  if (confetti) confetti->Stop();
  state = StickerState::IDLE;
  if (Slot) Slot->ResetSlotHighlight(true);
  sticker = nullptr;
  StopAllTasks();
}

// Marks empty spots as cheering too; Update waits for a sticker before it moves anything.
void CheerSpot::Cheer(bool enable) {
  if (enable) {
    state = StickerState::CHEERING;
    return;
  }
  if (confetti) confetti->Stop();
  state = StickerState::IDLE;
}

// Sways on a sine, by default up to 15 degrees, and each time timeToPivot has passed adds a wobble
// and a burst of confetti. Only spinTime starts again then; resetting accumTime as well would make
// the sway jump back to the middle.
void CheerSpot::Update() {
  if (!sticker || state != StickerState::CHEERING) return;
  stickerRotation = Vec3(0, std::sin(accumTime * spinSpeed) * maxSpinRotation, 0);
  sticker->TransformController().SetInteractableRotation(stickerRotation);
  spinTime += Time::Delta();
  accumTime += Time::Delta();
  if (spinTime <= timeToPivot) return;
  sticker->TransformController().Wobble();
  spinTime = 0;
  if (confetti) confetti->Play();
}

}  // namespace Vantel::Playset::Lunavale
