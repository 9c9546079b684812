/*
 * Owns the main menu's panels and switches between them. Start hides them all and shows the first;
 * after that, ShowMenu hides the panel of the current state, shows the requested one and records
 * the new state. OnBack decides by that same state whether to go home, ask about quitting or do
 * nothing.
 */
#include "mainmenu/main_menu_canvas_controller.h"

#include "core/audio/audio_service_interface.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/services/service_container.h"
#include "mainmenu/browser/coloring_select_menu_controller.h"
#include "mainmenu/chooser/playset_select_menu_controller.h"
#include "platform/input/input.h"
#include "platform/runtime/application.h"
#include "platform/scene/schema.h"
#include "ui/navigation/broadcasts.h"

namespace Vantel::UI::MainMenu {
namespace {

constexpr char MainMenuMusic[] = "mainmenu_music";
constexpr float kMusicFadeSeconds = 1;

}  // namespace

void MainMenuCanvasController::Describe(Schema<MainMenuCanvasController>& schema) {
  schema.Field("mainMenu", &MainMenuCanvasController::mainMenu);
  schema.Field("playsetSelectMenu", &MainMenuCanvasController::playsetSelectMenu);
  schema.Field("coloringSelectMenu", &MainMenuCanvasController::coloringSelectMenu);
  schema.Field("settingsMenu", &MainMenuCanvasController::settingsMenu);
  schema.Field("tutorialMenu", &MainMenuCanvasController::tutorialMenu);
  schema.Field("creditsMenu", &MainMenuCanvasController::creditsMenu);
}

void MainMenuCanvasController::OnEnabled() {
  Engine::Input::SetMultiTouch(false);
  const auto audio = ServiceContainer::GetService<IAudioManagementService>();
  // With music switched off in the settings, the audio state is left as it is.
  if (audio->MusicEnabled()) audio->SetAudioState(AudioState::On, kMusicFadeSeconds);
}

void MainMenuCanvasController::Start() {
  // Must come before ShowMenu below, or it would hide the panel just chosen.
  for (const auto& panel : Object()->GetComponentsInChildren<Common::MenuController>()) panel->InstantDisable();
  ServiceContainer::GetService<IAudioManagementService>()->PlayMusic(MainMenuMusic);
  // Taking the request also clears it, so it steers one start only; without one, the home panel
  // opens.
  const auto request = Common::MessagingManagerHelper::TryGetMessageAndClear<Common::MenuStateBroadcast>();
  ShowMenu(request ? request->targetMenuState : MenuState::MainMenu, true);
}

Ref<Common::MenuController> MainMenuCanvasController::PanelOf(MenuState menuState) const {
  switch (menuState) {
    case MenuState::MainMenu:
      return mainMenu;
    case MenuState::MainPlaysetSelectMenu:
      return playsetSelectMenu;
    case MenuState::MainColoringPageSelectMenu:
      return coloringSelectMenu;
    case MenuState::SettingsMenuScreen:
      return settingsMenu;
    case MenuState::TutorialScreen:
      return tutorialMenu;
    case MenuState::CreditsScreen:
      return creditsMenu;
    // States without a panel give null, which ShowMenu tests for on both sides.
    default:
      return nullptr;
  }
}

void MainMenuCanvasController::ShowMenu(MenuState newTargetState, bool) {
  // A request made during a transition is dropped, not queued. The unnamed flag has no effect.
  if (state.IsTransitioning()) return;
  if (const auto leaving = PanelOf(state.Current())) leaving->HideMenu(0);
  if (const auto coming = PanelOf(newTargetState)) coming->ShowMenu(0);
  // Recorded last, because the lookup of the leaving panel needs the old state. Code run by the
  // coming panel's ShowMenu therefore still sees the old one.
  state.Begin(newTargetState, 0, /*immediate=*/false);
}

void MainMenuCanvasController::OnBack() {
  switch (state.Current()) {
    case MenuState::MainMenu:
      return ExitWithPrompt();
    case MenuState::MainPlaysetSelectMenu:
    case MenuState::MainColoringPageSelectMenu:
      return ShowMenu(MenuState::MainMenu, false);
    // The help pages, for example, return home through their own BackButton, which calls ShowMenu
    // directly.
    default:
      return;
  }
}

void MainMenuCanvasController::ExitWithPrompt() {
  using namespace Quorrin::UI;
  ServiceContainer::GetService<IDialogService>()->ShowUserDialog(GetLocalisedString(DialogString::PromptBeforeQuit),
                                                                 DialogButtonOptions::NoYes, [](DialogResult answer) {
                                                                   // Quitting waits for the answer, and any answer but
                                                                   // Yes leaves the menu as it was. The callback
                                                                   // captures nothing, so it does not depend on this
                                                                   // controller still existing.
                                                                   if (answer == DialogResult::Yes) Application::Quit();
                                                                 });
}

}  // namespace Vantel::UI::MainMenu
