#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/navigation/menu_controller.h"

class LanguageSwitch;
inline namespace Engine {
class ScrollView;
}
namespace Vantel::Data {
struct StickerData;
}
namespace Vantel::UI::Common {
class IPButton;
class LoadOnDemandButton;
class RecyclingLoadOnDemandButtonScrollRect;
}  // namespace Vantel::UI::Common

namespace Vantel::UI::MainMenu {

/// The page browser: a strip of categories over a list of their pages, beside a `LoadOnDemandController`. Its start
/// sends an unfinished tutorial back to step 1, so a scene saves it inactive.
class ColoringSelectMenuController final : public Common::MenuController {
 public:
  static void Describe(Schema<ColoringSelectMenuController>& schema);

  void ShowMenu(float transitionTime) override;
  void BackButton() override { OnBackButton(); }
  void OnBackButton();

  /// Selects a category, and brings its tab into view. Nothing happens for one that has no tab.
  void OnIPButton(const std::string& filter);
  /// The same without moving the strip. Gives the tab, or logs that there is none.
  Ref<Common::IPButton> OnIPButtonOnWhatsNew(const std::string& filter);
  /// Selects a category, or the first one, and scrolls to a page of it at the end of the frame of `ShowMenu`.
  void SetMenuPosition(const std::string& filter, int targetMenuIdx);
  /// The same for the first category that holds this page.
  void SetMenuPosition(const std::string& stickerID);
  void closeEngDialog() { engDialog->SetActive(false); }

 private:
  void OnEnabled() override;
  void Start() override;
  void OnDisabled() override;

  std::vector<Ref<Common::IPButton>> Tabs() const;
  Ref<Common::IPButton> FindTab(const std::string& filter) const;
  void SetUpTabs();
  void OpenFirstCategory();
  void GuideToTutorialPage();
  void SelectTab(const Ref<Common::IPButton>& tab);
  void BringIntoView(const Common::IPButton& tab);
  void UpdateEnglishNotice(const Common::IPButton& tab);
  void ReopenCategory();
  Task DownloadFestivalPack();
  Task ScrollToTarget();

  void PopulateColoringMenu(const std::string& filter, bool isEng);
  void OnButtonLoaded(Ref<SceneObject> tile, const std::string& stickerID);
  void OnColoringPageButton(Data::StickerData& page, Common::LoadOnDemandButton& tile, bool isEng);
  void QueueWayThereAndBack(const Data::StickerData& page, bool isEng) const;
  void DownLoadProgressCheck(const std::string& packageName);
  void DownLoadFail(const std::string& packageName, const std::string& error);

  Ref<Common::CanvasController> canvasController;
  Ref<ScrollView> ipButtonScrollRect;
  Ref<Common::RecyclingLoadOnDemandButtonScrollRect> coloringPageScrollRect;
  Ref<SceneObject> tutorailMask;
  Ref<SceneObject> ShapeButtonGO;  // optional; hidden at the start
  Ref<SceneObject> engDialog;
  Ref<LanguageSwitch> engDialogLanguage;
  std::string defaultIP;    // the category of the tutorial's page
  std::string newIpButton;  // the category that a visit starts with, if it is another

  Ref<Common::IPButton> lastSelectedButton;
  int coloringPageMenuTargetIdx = 0;
};

}  // namespace Vantel::UI::MainMenu
