#pragma once

#include <memory>

#include "colouring/engine/painting_manager.h"
#include "ui/navigation/broadcasts.h"
#include "ui/navigation/menu_controller.h"

inline namespace Engine {
class ScrollView;
}

namespace Vantel::Data {
struct StickerData;
}

namespace Vantel::Painting::UI {

namespace Common = Vantel::UI::Common;

class ColoringMenuController;
class StickerUnlockedMenuController;

/// The panel that offers a finished picture for sharing.
class SharePanel : public Common::MenuController {
 public:
  /// The texture is none when the saved picture cannot be read.
  virtual void SetPicture(const Shared<Texture>& texture, const std::string& stickerId) = 0;
};

/// The colouring screen. It opens the page that the queued broadcasts name, shows its panels, and leads back to where
/// the child came from. Without such a page it shows an error and goes to the main menu.
class PaintingUIController final : public Common::CanvasController {
 public:
  static void Describe(Schema<PaintingUIController>& schema);

  /// A panel is shown over the earlier ones. Until the next frame, this and `OnBack` are then ignored.
  void ShowMenu(Common::MenuState newTargetState, bool immediate) override;
  void OnBack() override;
  /// Leaves for the main menu's playset chooser.
  void OnPlaysetMenu();
  void OnShare();

  /// For the steps 2 to 11 of the guided tutorial. Showing a mask also prepares the tools for its step.
  void SetTutorialMaskActive(int step, bool isActive);
  void UpdateColoringMenuAddDecButton();
  /// After so many seconds the brush list bobs, to show at step 7 that it scrolls, until the child drags it.
  void RunScrollViewAnime(float waitRime) { StartTask(BobBrushList(waitRime)); }

  PaintingSceneInputData PaintingData;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Start() override;
  void Update() override;
  void OnDisabled() override;

  void TakeMessages();
  /// Throws when anything is missing.
  void LoadPage();
  void OnTransitionComplete();
  void TryUpdateUnlockedSticker();
  void QueueMessagesForReturn();
  void MarkStickerWon();
  void DestroyOverlay();

  void onColorInTheLinesYes() { AnswerHint(true); }
  void onColorInTheLinesDone() { AnswerHint(false); }
  void AnswerHint(bool showSecondPage);

  void SetBrushListScrolls(bool scrolls);
  void FinishScrollingStep();
  Task BobBrushList(float delay);
  void OnDrag() { isScrollViewPlayAnime = false; }

  Ref<ColoringMenuController> coloringMenu;
  Ref<StickerUnlockedMenuController> stickerUnlockedOverlay;
  Ref<SharePanel> shareController;
  Ref<SceneObject> colorInTheLinesOverlay1, colorInTheLinesOverlay2;
  Ref<ScrollView> brushScrollView;
  std::vector<Ref<SceneObject>> tutorialMasks;  // from step 2 on
  // How the brush list bobs, in shares of its range.
  float svAnimeSpeed = 0.005f;  // each frame
  float svAnimeOffset = 0.2f;

  Common::MenuStateMachine state;
  bool isScrollViewPlayAnime = false;
  std::shared_ptr<Data::StickerData> record;  // none when the page could not be opened
  std::string fromScene;
  std::shared_ptr<Common::ColoringNavigationBroadcast> coloringNavigationMessage;
  std::shared_ptr<Common::MenuStateBroadcast> menuStateMessage;
  std::shared_ptr<Common::PlaysetStickerMenuBroadcast> playsetMenuMessage;
  std::shared_ptr<Common::MainColoringPageMenuBroadcast> mainMenuMessage;
};

}  // namespace Vantel::Painting::UI
