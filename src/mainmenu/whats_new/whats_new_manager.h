#pragma once

#include <vector>

#include "core/input/hardware_button.h"
#include "mainmenu/whats_new/whats_new_content.h"

inline namespace Engine {
class Button;
}
namespace Vantel::UI::MainMenu {
class MainMenuController;
}

/// The what's-new panel, which takes the place of the home panel's content while it shows.
class WhatsNewManager final : public Component, public Quorrin::Inputs::IHardwareButtonListener, public IWhatsNew {
 public:
  static void Describe(Schema<WhatsNewManager>& schema);

  /// Hides the tabs that have nothing to show and selects the first of the others. False when there is none.
  bool OnInitialization();
  void SetMainMenuObject(Ref<Vantel::UI::MainMenu::MainMenuController> home, Ref<SceneObject> mainPage);
  bool HasUnseenContent() const;

  /// Opens the panel. It may be open already.
  void OnWhatsNewBtn();
  void BackButton() override;

  void LoadNewSticker(const std::string& stickerID) override;
  void LoadNewPlaySet(const std::string& playsetID) override;

 private:
  void OnCreated() override;
  void Show(bool shown);

  std::vector<Ref<WhatsNewContent>> WhatsNewContents;
  Ref<Button> BackBtn;

  Ref<SceneObject> menuMainPageContent;
  Ref<Vantel::UI::MainMenu::MainMenuController> mainMenuController;
};
