#pragma once

#include <string>
#include <vector>

#include "ui/navigation/menu_controller.h"

inline namespace Engine {
class ScrollView;
}
namespace Vantel::Data {
struct PlaysetData;
}
namespace Vantel::Core::AssetBundles {
class AssetBundleDownloadController;
}

namespace Vantel::UI::MainMenu {

class PlaysetButton;

/// The playset chooser: a row of portals, which it matches with the playsets' records each time it is shown. Each
/// portal stands in a holder that is named "playset_portal_" and the last word of its id.
class PlaysetSelectMenuController final : public Common::MenuController {
 public:
  static void Describe(Schema<PlaysetSelectMenuController>& schema);

  void ShowMenu(float transitionTime) override;
  void BackButton() override { OnBackButton(); }
  /// At the tutorial's last step it finishes the tutorial and shows the page that says so; the next call goes home.
  void OnBackButton();
  /// Scrolls a portal to the start, as far as the row reaches. Takes the last word of the id.
  void SetNewPlaySetAlign(const std::string& playsetID);
  void RefreshPlaysetButtons() { SetUpPlaysetButtons(); }

 private:
  void OnEnabled() override;
  void SetUpPlaysetButtons();
  void AddDownloadCover(const PlaysetButton& button, const Data::PlaysetData& record);
  void OnPlaysetUnlockedButton(const std::string& playsetName, const std::string& sceneName);
  /// The download cover of a packaged playset's portal.
  Ref<Core::AssetBundles::AssetBundleDownloadController> CoverOf(const std::string& playsetID) const;
  void Download(const std::string& playsetID);
  void Open(const Data::PlaysetData& record, const std::string& sceneName);

  Ref<Common::CanvasController> canvasController;
  Ref<ScrollView> playsetsScrollView;
  Ref<SceneObject> tutorailMaskStep12, tutorailMaskStep18, tutorailSuccessedPage;

  std::vector<Ref<PlaysetButton>> playsetButtons;  // those in use, in their order
};

}  // namespace Vantel::UI::MainMenu
