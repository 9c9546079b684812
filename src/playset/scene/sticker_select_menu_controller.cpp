/*
 * Slides the sticker book in and out, speaks its invitations and leads the tutorial through steps
 * 14 to 16. ShowMenu places the strips out of sight, then starts three tasks: the slide, the
 * restoring of the scroll positions and the invitation loop. HideMenu ends the loop, notes the
 * scroll positions for the next opening and slides the strips away. Step 14 ends when the book has
 * opened, step 15 when the dragged sticker is let go, and step 16 when the book is closed with the
 * back button.
 */
#include "playset/scene/sticker_select_menu_controller.h"

#include "core/audio/audio_service_interface.h"
#include "core/audio/audio_source_asset.h"
#include "core/audio/audio_vo.h"
#include "platform/canvas/canvas.h"
#include "platform/graphics/screen.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "playset/scene/playset_canvas_controller.h"
#include "ui/tiles/tile_list.h"

// Opening and closing, the voice, and the tutorial. The tabs and tiles are in sticker_select_menu_contents.cpp.

namespace Vantel::UI::Playset {

using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;

namespace {

constexpr float kSecondsBetweenInvitations = 25;
constexpr float kInvitationFadeSeconds = 0.5f;
constexpr int kInvitationCount = 2;

/// When the tutorial stands at that step, moves it on, and its mask with it.
bool FinishTutorialStep(TutorialState step, PlaysetCanvasController& overlay) {
  // Any other step leaves tutorial and masks untouched, so callers may try this at every opening,
  // drop or closing.
  if (!Tutorial::Get()->IsCurrentState(step)) return false;
  overlay.SetTutorialMaskActive(step, false);
  Tutorial::Get()->NextStep();
  // The state is read again after NextStep, so this raises the mask of the new step.
  overlay.SetTutorialMaskActive(Tutorial::Get()->GetTutorialState(), true);
  return true;
}

}  // namespace

void StickerSelectMenuController::Describe(Schema<StickerSelectMenuController>& schema) {
  using Self = StickerSelectMenuController;
  schema.Field("canvasController", &Self::canvasController);
  schema.Field("stickerContainer", &Self::stickerContainer);
  schema.Field("ipButtonContainer", &Self::ipButtonContainer);
  schema.Field("editModeOnButton", &Self::editModeOnButton);
  schema.Field("editModeOffButton", &Self::editModeOffButton);
  schema.Field("stickerScrollRect", &Self::stickerScrollRect);
  schema.Field("ipButtonScrollRect", &Self::ipButtonScrollRect);
  schema.Field("stickerMenuPanel", &Self::stickerMenuPanel);
  schema.Field("stickerBackingPanel", &Self::stickerBackingPanel);
  schema.Field("ipMenuPanel", &Self::ipMenuPanel);
  schema.Field("ipBackingPanel", &Self::ipBackingPanel);
  schema.Method("OnBackButton", &Self::OnBackButton);
  schema.Method("OnEditModeOnButton", &Self::OnEditModeOnButton);
  schema.Method("OnEditModeOffButton", &Self::OnEditModeOffButton);
}

void StickerSelectMenuController::Start() {
  // Panel sizes are in canvas units and touches in pixels. Strips of 60 and 140 units at a scale
  // of 2 make a band of 400 pixels, which on a screen 1080 high starts at y 680 in IsOnBand.
  panelHeight = Canvas::Scale() * (ipBackingPanel->Size().y + stickerBackingPanel->Size().y);
  SetUpTabs();
}

bool StickerSelectMenuController::IsOnBand(Vec2 screenPosition) const {
  return Owner().IsActiveInHierarchy() && screenPosition.y >= Screen::Height() - panelHeight;
}

void StickerSelectMenuController::ShowMenu(float transitionTime) {
  PlaceStrips(HiddenHeight(), HiddenHeight());
  MenuController::ShowMenu(transitionTime);
  // The camera stays blocked until Open has finished step 14.
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_14)) canvasController->SetCameraOnBlock(true);
  // Two slides at once would both place the strips in every frame.
  sliding.Stop();
  sliding = StartTask(Open(transitionTime));
  StartTask(RestoreScrollPositions());
  // A loop that still runs is kept, so that two voices never overlap.
  if (!DragStickerIncentiveCR.IsRunning()) DragStickerIncentiveCR = StartTask(InviteToDrag());
}

void StickerSelectMenuController::HideMenu(float transitionTime) {
  StopInviting();
  // Read before the strips move away; the next ShowMenu goes back to these places unless
  // SetMenuPosition overwrites them.
  coloringMenuTargetIdx = stickerScrollRect->positionIndex();
  ipMenuTargetPos = ipButtonScrollRect->NormalizedPosition().x;
  sliding.Stop();
  sliding = StartTask(Slide(HiddenHeight(), HiddenHeight(), transitionTime));
  MenuController::HideMenu(transitionTime);
}

void StickerSelectMenuController::OnBackButton() {
  // No mask is up while the first sticker is carried, and the next step needs the book open.
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_15)) return;
  PlaySystemSFX(SystemSFX::StickerBook_Close);
  canvasController->OnBack();
  FinishTutorialStep(TutorialState::Step_16, *canvasController);
}

void StickerSelectMenuController::OnCreateSticker(const std::string& id, const PointerEvent& pointer) {
  onCreateSticker(id, pointer);
  StopInviting();
  // A new task starts its wait from zero: a drag 20 s into the wait puts the next invitation 25 s
  // off, not 5.
  DragStickerIncentiveCR = StartTask(InviteToDrag());
  OnStickerDragBegin();
}

void StickerSelectMenuController::OnStickerDragBegin() {
  Log::Info("OnStickerDragBegin");
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_15)) {
    // Only the mask goes, so that the sticker can be carried over the scene. The step itself lasts
    // until OnStickerDragEnd.
    canvasController->SetTutorialMaskActive(TutorialState::Step_15, false);
  }
}

void StickerSelectMenuController::OnStickerDragEnd() {
  Log::Info("OnStickerDragEnd");
  // Gives back the sideways scrolling that Open took away at the end of step 14.
  if (FinishTutorialStep(TutorialState::Step_15, *canvasController)) stickerScrollRect->horizontal = true;
}

float StickerSelectMenuController::HiddenHeight() const {
  // The taller of the two backings, so that one height hides both strips.
  return std::max(stickerBackingPanel->Size().y, ipBackingPanel->Size().y);
}

void StickerSelectMenuController::PlaceStrips(float stickersY, float tabsY) {
  const auto place = [](const Ref<RectTransform>& panel, float y) {
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, y});
  };
  place(stickerMenuPanel, stickersY);
  place(stickerBackingPanel, stickersY);
  place(ipMenuPanel, tabsY);
  place(ipBackingPanel, tabsY);
}

Task StickerSelectMenuController::Slide(float stickersY, float tabsY, float seconds) {
  // Starts from where the strips stand now, so a slide that replaces a stopped one goes on without
  // a jump.
  const float stickersFrom = stickerMenuPanel->AnchoredPosition().y, tabsFrom = ipMenuPanel->AnchoredPosition().y;
  float time = 0;
  do {
    co_await NextFrame();
    const float way = SmoothStep(0, 1, Progress(time, seconds));
    PlaceStrips(Lerp(stickersFrom, stickersY, way), Lerp(tabsFrom, tabsY, way));
    time += Time::Delta();
  } while (time < seconds);
  // The loop can end short of the goal: with 0.5 s and frames of 0.2 s, its last step is at 0.4 s.
  // This call covers the rest.
  PlaceStrips(stickersY, tabsY);
}

Task StickerSelectMenuController::Open(float seconds) {
  // The tabs rest at the top edge, and the stickers hang below them by the height of the tabs'
  // backing.
  co_await Slide(-ipBackingPanel->Size().y, 0, seconds);
  if (FinishTutorialStep(TutorialState::Step_14, *canvasController)) {
    canvasController->SetCameraOnBlock(false);
    // The strip is held still while the tutorial has the child drag out a sticker.
    stickerScrollRect->horizontal = stickerScrollRect->vertical = false;
  } else {
    PlaySystemVO(SystemVo::AudioVO::instruction_double_tap_menu_edit_1());
  }
}

Task StickerSelectMenuController::RestoreScrollPositions() {
  co_await EndOfFrame();
  // Spent on use, so an old position is not applied twice.
  stickerScrollRect->SetPositionIndex(std::exchange(coloringMenuTargetIdx, 0));
  ipButtonScrollRect->SetNormalizedPosition(std::exchange(ipMenuTargetPos, 0.0f), 0);
}

Task StickerSelectMenuController::InviteToDrag() {
  const Ref<AudioSourceAsset> voice = GetComponent<AudioSourceAsset>();
  // Without a voice component the task ends at once.
  while (voice) {
    co_await Seconds(kSecondsBetweenInvitations);
    // The mode is read after the wait, so the line fits what the child is doing now. The added 1
    // is there because the clip names count from 1.
    const std::string line = IsEditMode()
                                 ? "instruction_recolor_3"
                                 : fmt::format("drag_sticker_incentive_{}", 1 + Random().Range(0, kInvitationCount));
    audioID = voice->Play(line);
    // Waiting out the clip makes the pause run from the end of one line to the start of the next.
    co_await Seconds(voice->GetAudioClipLength(line));
  }
}

void StickerSelectMenuController::StopInviting() {
  DragStickerIncentiveCR.Stop();
  // The loop is stopped first, so no new line can begin after this. Clearing the id keeps a second
  // call from stopping the same line again.
  if (!audioID.empty()) GetComponent<AudioSourceAsset>()->Stop(std::exchange(audioID, {}), kInvitationFadeSeconds);
}

}  // namespace Vantel::UI::Playset
