#pragma once

#include <vector>

#include "ui/navigation/menu_controller.h"

namespace Vantel::UI::MainMenu {

class ColoringSelectMenuController;
class PlaysetSelectMenuController;
using Common::MenuState;

/// Shows one panel of the main menu at a time, starting with the one that the scene before asked for.
class MainMenuCanvasController final : public Common::CanvasController {
 public:
  static void Describe(Schema<MainMenuCanvasController>& schema);

  /// Every change takes one frame, in which further requests are dropped.
  void ShowMenu(MenuState newTargetState, bool immediate) override;
  /// Settings, help and credits handle the way back themselves.
  void OnBack() override;
  MenuState CurrentState() const { return state.Current(); }
  void ExitWithPrompt();

  Ref<PlaysetSelectMenuController> playsetSelectMenu;
  Ref<ColoringSelectMenuController> coloringSelectMenu;

 private:
  void OnEnabled() override;
  void Start() override;
  void Update() override { state.Update(); }
  /// None for a state that has no panel here.
  Ref<Common::MenuController> PanelOf(MenuState menuState) const;

  Ref<Common::MenuController> mainMenu, settingsMenu, tutorialMenu, creditsMenu;
  Common::MenuStateMachine state;
};

}  // namespace Vantel::UI::MainMenu
