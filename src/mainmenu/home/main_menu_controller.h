#pragma once

#include <string>

#include "ui/navigation/menu_controller.h"

class LanguageSwitch;

namespace Vantel::UI::MainMenu {

class MainMenuCanvasController;

/// The home panel. Its buttons do nothing while the parental gate is up.
class MainMenuController final : public Common::MenuController {
 public:
  static void Describe(Schema<MainMenuController>& schema);

  void ShowMenu(float transitionTime) override;
  void HideMenu(float transitionTime) override;
  void BackButton() override;

  void OnColoringButton();
  void OnPlaysetsButton();
  void OnHelpButton();
  void OnSettingsButton();
  /// Either action may be empty. Nothing happens while a gate is up already.
  void InvokeAgeGate(Delegate<> onSuccess, Delegate<> onFailed);

  Ref<MainMenuCanvasController> canvasController;

 private:
  void OnCreated() override { InstantDisable(); }
  void OnEnabled() override;
  void Start() override;
  void TutorialMainMenuButtonSetting();
  Task SpeakFirstTutorialLine();
  /// Tells an idle child what to do next, again and again.
  Task IncentiveUserToDoSomething();
  void Open(Common::MenuState panel);
  void OnGateFailed();

  Ref<LanguageSwitch> ColoringLanguage, PlaySetsLanguage;
  Ref<SceneObject> TutorialHand, TutorialMask;
  Ref<SceneObject> MainPageContent;

  TaskHandle IncentiveCR;
  bool isAgeGateActive = false;
};

}  // namespace Vantel::UI::MainMenu
