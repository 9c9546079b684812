#pragma once

#include "core/tutorial/tutorial.h"
#include "ui/navigation/menu_controller.h"

namespace Vantel::UI::Playset {

class PlaysetMenuController;
class StickerSelectMenuController;

/// A playset's overlay: it shows either the buttons or the sticker book, and holds the tutorial's masks.
class PlaysetCanvasController final : public Common::CanvasController {
 public:
  static void Describe(Schema<PlaysetCanvasController>& schema);

  /// Shows the buttons, or the book as it was left for colouring.
  void Initialize();

  /// Ignored while the book opens or closes, as is `OnBack`.
  void ShowMenu(Common::MenuState newTargetState, bool immediate) override;
  /// Closes the book, or leaves for the playset chooser.
  void OnBack() override;
  bool IsSwitching() const { return state.IsTransitioning(); }
  /// For leaving the scene: the state stays as it is.
  void CloseOpenMenuImmediately();

  /// Leaves for the page browser.
  void OnColoringMenuSelect();
  void ReturnToMainMenu(Common::MenuState menuState);

  /// For steps 13 to 17. Others are ignored.
  void SetTutorialMaskActive(Ozzet::Tutorial::TutorialState step, bool isActive);
  /// Covers all but the middle of the screen. Without `newHandFlag` the cover is silent and shows no hand.
  void BlockInput(bool block, bool newHandFlag);
  // Two covers that keep touches off the world: the sticker book's, during the tutorial, and the world's own.
  void SetCameraOnBlock(bool active);
  void SetCameraBlocker(bool active);

 private:
  void OnCreated() override;
  void Update() override { state.Update(); }

  Ref<StickerSelectMenuController> stickerSelectMenu;
  Ref<PlaysetMenuController> playsetPlayMenu;
  float stickerSelectShowMenuAnimationTime = 0.3f;  // seconds
  float stickerSelectHideMenuAnimationTime = 0.2f;
  Ref<SceneObject> tutorialMaskStep13, tutorialMaskStep13b, tutorialMaskStep14, tutorialMaskStep15;
  Ref<SceneObject> tutorialMaskStep16, tutorialMaskStep17;
  Ref<SceneObject> cameraBlocker, tutorialCameraBlockerGO;

  Common::MenuStateMachine state;
};

/// The overlay's buttons.
class PlaysetMenuController final : public Common::MenuController {
 public:
  static void Describe(Schema<PlaysetMenuController>& schema);

  void OnStickerSelectButton();
  void OnColoringMenuButton();
  void OnBackButton();
  void BackButton() override { OnBackButton(); }

 private:
  Ref<PlaysetCanvasController> canvasController;
};

}  // namespace Vantel::UI::Playset
