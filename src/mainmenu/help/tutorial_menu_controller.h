#pragma once

#include <vector>

#include "platform/assets/resources.h"
#include "platform/scene/data_asset.h"
#include "ui/navigation/menu_controller.h"

inline namespace Engine {
class Button;
class ScrollView;
class Sprite;
class Template;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Vantel::UI::MainMenu {

/// The pictures of the help pages, for one language.
struct TutorialImageDescriptor final : DataAsset {
  static void Describe(Schema<TutorialImageDescriptor>& schema);

  std::vector<Shared<Sprite>> tutorialImages;
};

/// The help pages: a row of pictures, each of which is captioned and read out once it has come to rest. The pictures
/// are in memory only while the panel shows.
class TutorialMenuController final : public Common::MenuController {
 public:
  static void Describe(Schema<TutorialMenuController>& schema);

  /// Returns to the home panel, wherever the pages were opened from.
  void BackButton() override;

  void NextScreen() { GoToScreen(currentPage + 1); }
  void PreviousScreen() { GoToScreen(currentPage - 1); }
  /// Nothing happens for a page that does not exist.
  void GoToScreen(int index);
  int CurrentPage() const { return currentPage; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Update() override;
  void OnDisabled() override;

  Task LoadTutorialImages();
  void DistributeObjects();
  void SetToggleSettings();
  void InstantiateTutorialContent();
  void OnCurrentScreenChange(int index);
  void EndScreenChange();
  void ToggleClick(bool toggle);

  Ref<ToggleGroup> BreadcrumbGroup;
  Shared<Template> BreadcrumbPrefab;
  Ref<Button> NextButton, PreviousButton;
  Ref<RectTransform> screensContainer;  // as large as one page
  Ref<ScrollView> scrollRect;

  Ref<Common::CanvasController> canvasController;
  Shared<Template> imgHolder;
  std::vector<Ref<Toggle>> paginationChildren;
  Ref<SceneObject> tutorialContentGO;
  int currentPage = -1;
  int screensCount = 0;
  bool screenContainerSettled = false;
};

}  // namespace Vantel::UI::MainMenu
