#pragma once

#include "core/dialogs/dialog_service_interface.h"
#include "ui/navigation/menu_controller.h"

inline namespace Engine {
class Text;
}

namespace Vantel::UI::MainMenu {

/// The parents' settings. The gate stands before the panel, so nothing in it asks again.
class SettingsMenuController final : public Common::MenuController {
 public:
  static void Describe(Schema<SettingsMenuController>& schema);

  void ShowMenu(float transitionTime) override;
  void BackButton() override { Open(Common::MenuState::MainMenu); }

  /// Asks first. Paintings and unlocked stickers stay.
  void OnResetAllPlaysets();
  void OnPrivacyPolicy();
  void OnTermsOfUse();
  void OnLanguages();
  void OnContactUs();
  /// Opens the help pages. The guided first run is not touched.
  void OnReplayTutorial() { Open(Common::MenuState::TutorialScreen); }
  void OnCredits() { Open(Common::MenuState::CreditsScreen); }
  void OnLogout();

 private:
  void OnCreated() override;
  void Open(Common::MenuState panel);
  void OnDeleteAllResponse(Quorrin::UI::DialogResult result);
  void OnLanguageViewClosed();

  Ref<Text> versionNumberTexMesh;
  Ref<SceneObject> LogoutBtn;  // optional

  Ref<Common::CanvasController> canvasController;
  Ref<Quorrin::UI::IDialogService> dialogSvc;
};

}  // namespace Vantel::UI::MainMenu
