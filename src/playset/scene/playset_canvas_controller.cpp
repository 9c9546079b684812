/*
 * Switches between the playset's play menu and its sticker menu, and leads back to the main menu.
 * Buttons come in through PlaysetMenuController, which plays the sound, saves where needed and
 * calls the canvas controller. ShowMenu is where the two menus change places; it records the
 * change in state, which the other methods consult. Messages carry the wanted menu across scenes:
 * Initialize reads them on the way in and ReturnToMainMenu queues one on the way out. The
 * tutorial's masks and blockers are switched here as well, apart from the menu state.
 */
#include "playset/scene/playset_canvas_controller.h"

#include "core/audio/audio_service_interface.h"
#include "platform/scene/schema.h"
#include "playset/scene/playset_service.h"
#include "playset/scene/sticker_select_menu_controller.h"
#include "ui/navigation/broadcasts.h"
#include "ui/navigation/ui_manager_service.h"
#include "ui/widgets/tutorial_mask.h"

namespace Vantel::UI::Playset {

using namespace Common;
using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;

namespace {

void SetActiveIfPresent(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void PlaysetCanvasController::Describe(Schema<PlaysetCanvasController>& schema) {
  using Self = PlaysetCanvasController;
  schema.Field("stickerSelectMenu", &Self::stickerSelectMenu);
  schema.Field("playsetPlayMenu", &Self::playsetPlayMenu);
  schema.Field("stickerSelectShowMenuAnimationTime", &Self::stickerSelectShowMenuAnimationTime);
  schema.Field("stickerSelectHideMenuAnimationTime", &Self::stickerSelectHideMenuAnimationTime);
  schema.Field("tutorialMaskStep13", &Self::tutorialMaskStep13);
  schema.Field("tutorialMaskStep13b", &Self::tutorialMaskStep13b);
  schema.Field("tutorialMaskStep14", &Self::tutorialMaskStep14);
  schema.Field("tutorialMaskStep15", &Self::tutorialMaskStep15);
  schema.Field("tutorialMaskStep16", &Self::tutorialMaskStep16);
  schema.Field("tutorialMaskStep17", &Self::tutorialMaskStep17);
  schema.Field("cameraBlocker", &Self::cameraBlocker);
  schema.Field("tutorialCameraBlockerGO", &Self::tutorialCameraBlockerGO);
}

void PlaysetCanvasController::OnCreated() {
  // Both menus start hidden, and Initialize then shows the one that is wanted.
  stickerSelectMenu->InstantDisable();
  playsetPlayMenu->InstantDisable();
}

void PlaysetCanvasController::Initialize() {
  // Both messages are taken before either is tested, so a lone one is used up too and can't affect
  // a later visit. It takes the pair to restore the sticker menu's place; otherwise the play menu
  // opens and the book goes back to its start.
  const auto menu = MessagingManagerHelper::TryGetMessageAndClear<MenuStateBroadcast>();
  const auto book = MessagingManagerHelper::TryGetMessageAndClear<PlaysetStickerMenuBroadcast>();
  if (menu && book) {
    ShowMenu(menu->targetMenuState, true);
    stickerSelectMenu->SetMenuPosition(book->ipFilter, book->stickerIndex, book->ipMenuPosition);
  } else {
    ShowMenu(MenuState::PlaysetMenu, true);
    stickerSelectMenu->SetMenuPosition("", 0, 0);
  }
}

void PlaysetCanvasController::ShowMenu(MenuState newTargetState, bool immediate) {
  // A request during a transition is dropped, not queued.
  if (state.IsTransitioning()) return;
  float seconds = 0;
  if (newTargetState == MenuState::PlaysetStickerSelectMenu) {
    // The play menu comes and goes at once, while the sticker menu takes its configured time. That
    // time is also how long the transition lasts; for other changes it is 0.
    if (state.Current() == MenuState::PlaysetMenu) playsetPlayMenu->HideMenu(0);
    seconds = stickerSelectShowMenuAnimationTime;
    stickerSelectMenu->ShowMenu(seconds);
  } else if (newTargetState == MenuState::PlaysetMenu) {
    if (state.Current() == MenuState::PlaysetStickerSelectMenu) {
      seconds = stickerSelectHideMenuAnimationTime;
      stickerSelectMenu->HideMenu(seconds);
    }
    // Asking for the play menu while it is open doesn't show it a second time.
    if (state.Current() != MenuState::PlaysetMenu) playsetPlayMenu->ShowMenu(0);
  }
  // Comes last, because the tests above need the menu that is being left.
  state.Begin(newTargetState, seconds, immediate);
}

void PlaysetCanvasController::CloseOpenMenuImmediately() {
  // Hides the menu without touching the state, which goes on naming it.
  if (state.Current() == MenuState::PlaysetStickerSelectMenu) stickerSelectMenu->HideMenu(0);
  if (state.Current() == MenuState::PlaysetMenu) playsetPlayMenu->HideMenu(0);
}

void PlaysetCanvasController::OnBack() {
  switch (state.Current()) {
    case MenuState::Transitioning:
      break;
    case MenuState::PlaysetStickerSelectMenu:
      // Edit mode is ended while the sticker menu is still the current one, before it slides away.
      stickerSelectMenu->OnEditModeOffButton();
      ShowMenu(MenuState::PlaysetMenu, false);
      break;
    case MenuState::PlaysetMenu:
      playsetPlayMenu->HideMenu(0);
      ReturnToMainMenu(MenuState::MainPlaysetSelectMenu);
      break;
    default:
      Log::Error("OnBack() called in Playset from an invalid state ({})", EnumName(state.Current()));
  }
}

void PlaysetCanvasController::OnColoringMenuSelect() {
  playsetPlayMenu->HideMenu(0);
  ReturnToMainMenu(MenuState::MainColoringPageSelectMenu);
}

void PlaysetCanvasController::ReturnToMainMenu(MenuState menuState) {
  MenuStateBroadcast message;
  message.targetMenuState = menuState;
  // The message is queued before the scene is requested, so that it is already waiting when the
  // main menu looks for it.
  MessagingManagerHelper::Queue(message);
  UIManagerService::Instance()->Show(kMainMenuScene, UITransition::DefaultCrossFade);
}

void PlaysetCanvasController::SetTutorialMaskActive(TutorialState step, bool isActive) {
  // Keeps the index below within the five masks.
  if (step < TutorialState::Step_13 || step > TutorialState::Step_17) return;
  const std::array masks{tutorialMaskStep13, tutorialMaskStep14, tutorialMaskStep15, tutorialMaskStep16,
                         tutorialMaskStep17};
  // The masks stand in the order of their steps, so Step_15 picks index 2. The extra mask
  // tutorialMaskStep13b has no step of its own and is switched by BlockInput.
  SetActiveIfPresent(masks[static_cast<int>(step) - static_cast<int>(TutorialState::Step_13)], isActive);
}

void PlaysetCanvasController::BlockInput(bool block, bool newHandFlag) {
  if (!tutorialMaskStep13b) return;
  // The flag is set first, so the mask already has it when it becomes active. The object must
  // carry a TutorialMask, as the result is used without a test.
  tutorialMaskStep13b->GetComponent<TutorialMask>()->setNewHandFlag(newHandFlag);
  tutorialMaskStep13b->SetActive(block);
}

// This and SetCameraBlocker switch two separate objects, and either may be left unset.
void PlaysetCanvasController::SetCameraOnBlock(bool active) { SetActiveIfPresent(tutorialCameraBlockerGO, active); }

void PlaysetCanvasController::SetCameraBlocker(bool active) { SetActiveIfPresent(cameraBlocker, active); }

void PlaysetMenuController::Describe(Schema<PlaysetMenuController>& schema) {
  schema.Field("canvasController", &PlaysetMenuController::canvasController);
  schema.Method("OnStickerSelectButton", &PlaysetMenuController::OnStickerSelectButton);
  schema.Method("OnColoringMenuButton", &PlaysetMenuController::OnColoringMenuButton);
  schema.Method("OnBackButton", &PlaysetMenuController::OnBackButton);
}

void PlaysetMenuController::OnStickerSelectButton() {
  PlaySystemSFX(SystemSFX::StickerBook_Open);
  canvasController->ShowMenu(MenuState::PlaysetStickerSelectMenu, false);
}

void PlaysetMenuController::OnColoringMenuButton() {
  PlaySystemSFX(SystemSFX::UI_Select_Item);
  // Saved while the playset is still open, since the next call starts to leave the scene.
  Vantel::Playset::SaveOpenPlayset();
  canvasController->OnColoringMenuSelect();
}

void PlaysetMenuController::OnBackButton() {
  // The tutorial must not move on for a tap that the overlay ignores.
  if (canvasController->IsSwitching()) return;
  PlaySystemSFX(SystemSFX::UI_Select_Item);
  // As with the colouring button, saving comes before OnBack, which may leave the scene.
  Vantel::Playset::SaveOpenPlayset();
  canvasController->OnBack();
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_17)) {
    Tutorial::Get()->NextStep();
    // Names Step_17 outright, because NextStep has already moved the tutorial's own state on.
    canvasController->SetTutorialMaskActive(TutorialState::Step_17, false);
  }
}

}  // namespace Vantel::UI::Playset
