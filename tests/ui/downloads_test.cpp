#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/canvas/image.h"
#include "platform/runtime/application.h"
#include "platform/scene/template.h"
#include "ui/downloads/asset_bundle_download_controller.h"
#include "ui/downloads/asset_bundle_downloader.h"
#include "ui/downloads/download_progress_overlay.h"

namespace {

using Trisk::Core::UI::AssetBundleDownloader;
using Trisk::Core::UI::BundleType;
using Vantel::Core::AssetBundles::AssetBundleDownloadController;

class DownloadCoverTest : public AppTest {
 protected:
  template <class Cover>
  static Ref<Cover> Make(const char* path) {
    return Instantiate(Resources().Require<Template>(path))->GetComponent<Cover>();
  }

  static auto Assets() { return ServiceContainer::GetService<AssetBundles::IAssetManager>(); }
};

TEST_F(DownloadCoverTest, APlaysetThatLacksOnlyItsSceneFetchesThatOnce) {
  Application::SetStreamingFolder(Application::ProgramFolder() / "test-data" / "streaming");
  Start("TEST_Empty");
  Assets()->DownloadAssetBundleAsync("playset_far", {}, {}, true);
  Play("wait 1");
  ASSERT_TRUE(Assets()->IsAssetBundleAvailable("playset_far"));

  const auto cover = Make<AssetBundleDownloadController>("Prefabs/AssetBundleDownloadPlayset");
  cover->SetDownloadAssetBundleName("playset_far", true);
  cover->SetDownloadAssetBundleName("playset_far", true);
  Play("expect object DownloadCover/Cover within 0");

  std::vector<std::string> fetched;
  cover->DoDownload({cover, [&](const std::string& name) { fetched.push_back(name); }}, {});
  EXPECT_TRUE(cover->IsDownloading());
  Play("expect no object DownloadCover/Cover \n expect no object DownloadCover/Progress");
  EXPECT_THAT(fetched, testing::ElementsAre("playset_far_scene"));
}

TEST_F(DownloadCoverTest, AFailedDownloadFillsTheCoverAgainAndCanBeRepeated) {
  Start("TEST_Empty");
  const auto cover = Make<AssetBundleDownloader>("UI/TileDownloadCover");
  cover->SetStickerDownloadAssetBundleData("sticker_nivra", BundleType::STICKER);
  cover->HandleDownloadLogic();
  Play("expect object DownloadCover/Progress within 0");
  Assets()->ClearAllDownloads();
  Play("wait 0.2 \n expect no object DownloadCover/Progress within 0 \n expect object DownloadCover/Cover within 0");
  EXPECT_EQ(cover->OverlayImage->fillAmount, 1);

  const auto overlay = SceneObject::Create("Overlay", cover->Object())->AddComponent<Image>();
  cover->HandleDownloadLogic();
  overlay->Object()->AddComponent<Trisk::Core::UI::DownloadProgressOverlay>()->StartDownload("sticker_nivra");
  Play("expect no object DownloadCover/Cover \n wait 0.1");
  EXPECT_EQ(overlay->fillAmount, 0);
}

TEST_F(DownloadCoverTest, AnUnknownPackageIsNamedAndNothingStarts) {
  Start("TEST_Empty");
  const auto cover = Make<AssetBundleDownloader>("UI/TileDownloadCover");
  cover->SetStickerDownloadAssetBundleData("nowhere", BundleType::STICKER);
  cover->HandleDownloadLogic();
  EXPECT_FALSE(cover->IsDownloading());
  EXPECT_EQ(cover->CheckDownloadStatus(), 0);

  const Delegate<> fail = [] {};
  EXPECT_EQ(cover->DownloadAvailable({}, fail, {}), fail);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("can't find bundle name 'nowhere'")));
  Play("expect text \"Error AssetBundleName: nowhere\"");
}

}  // namespace
