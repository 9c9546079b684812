#pragma once

#include <string>

#include "ui/navigation/menu_controller.h"

class DeeplinkDispatcher;
class LanguageSwitch;
class WhatsNewManager;
inline namespace Engine {
class Button;
}

namespace Vantel::UI::MainMenu {

class CarouselController;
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
  void OnMoreAppsButton();
  /// Opens a banner's address, behind the gate.
  void OnOpenURL(const std::string& url, const std::string& advertName);
  /// Either action may be empty. Nothing happens while a gate is up already.
  void InvokeAgeGate(Delegate<> onSuccess, Delegate<> onFailed);
  /// Ends the nudging until the panel is next shown.
  void ResetIncentiveUserCR() { IncentiveCR.Stop(); }
  /// A button that is switched off looks faded.
  static void SetButtonInteractable(const Ref<SceneObject>& obj, bool interactable);

  Ref<MainMenuCanvasController> canvasController;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Start() override;
  void OnDisabled() override;
  void OnWhatsNewInit();
  void openWhatsNew();
  void AnnounceNews();
  void TutorialMainMenuButtonSetting();
  Task SpeakFirstTutorialLine();
  /// Tells an idle child what to do next, again and again.
  Task IncentiveUserToDoSomething();
  void Open(Common::MenuState panel);
  void OnGateFailed();

  Ref<LanguageSwitch> ColoringLanguage, PlaySetsLanguage;
  Ref<SceneObject> TutorialHand, TutorialMask;
  Ref<SceneObject> MainPageContent;
  Ref<WhatsNewManager> WhatsNew;  // optional
  Ref<Button> WhatsNewButton;
  Ref<CarouselController> carousel;
  Ref<SceneObject> MoreAppsButton;

  Ref<DeeplinkDispatcher> dispatcher;
  TaskHandle IncentiveCR;
  bool isAgeGateActive = false;
};

}  // namespace Vantel::UI::MainMenu
