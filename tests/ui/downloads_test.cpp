/*
 * Follows packages from a cover on the screen through download, failure and repeat until the page
 * or scene can be used. Some tests work on one cover made from its template; the others walk
 * through the app, two of them against a loopback server that can stall, cut or spoil a reply.
 * Covers show their state through two child objects, Cover and Progress, and through the fill of
 * an image, which runs from 1 down to 0 as data arrives.
 */
#include "content/packages/asset_manager_interface.h"
#include "content/packages/utility.h"
#include "core/dialogs/dialog_string.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/canvas/image.h"
#include "platform/runtime/application.h"
#include "platform/scene/template.h"
#include "platform/storage/settings.h"
#include "support/loopback_server.h"
#include "ui/downloads/asset_bundle_download_controller.h"
#include "ui/downloads/asset_bundle_downloader.h"
#include "ui/downloads/download_progress_overlay.h"

namespace {

using Trisk::Core::UI::AssetBundleDownloader;
using Trisk::Core::UI::BundleType;
using Vantel::Core::AssetBundles::AssetBundleDownloadController;

class DownloadCoverTest : public AppTest {
 protected:
  // The component is looked up on the root of the new object, so Cover must be a type that the
  // template carries there.
  template <class Cover>
  static Ref<Cover> Make(const char* path) {
    return Instantiate(Resources().Require<Template>(path))->GetComponent<Cover>();
  }

  static auto Assets() { return ServiceContainer::GetService<AssetBundles::IAssetManager>(); }
};

TEST_F(DownloadCoverTest, APlaysetThatLacksOnlyItsSceneFetchesThatOnce) {
  Application::SetStreamingFolder(Application::ProgramFolder() / "test-data" / "streaming");
  Start("TEST_Empty");
  // The playset itself is fetched beforehand, which leaves its scene package as the one thing
  // missing.
  Assets()->DownloadAssetBundleAsync("playset_far", {}, {}, true);
  Play("wait 1");
  ASSERT_TRUE(Assets()->IsAssetBundleAvailable("playset_far"));

  const auto cover = Make<AssetBundleDownloadController>("Prefabs/AssetBundleDownloadPlayset");
  cover->SetDownloadAssetBundleName("playset_far", true);
  // Naming the same package twice must not queue it twice; the single entry in fetched proves it.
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
  // Clearing the downloads plays the part of the failure. The cover has to come back full, with
  // its fill at 1, and accept another start.
  Assets()->ClearAllDownloads();
  Play("wait 0.2 \n expect no object DownloadCover/Progress within 0 \n expect object DownloadCover/Cover within 0");
  EXPECT_EQ(cover->OverlayImage->fillAmount, 1);

  // A second image follows the same package by name, without a cover of its own. The download is
  // started first, so that StartDownload finds one running; when it is done the fill is 0.
  const auto overlay = SceneObject::Create("Overlay", cover->Object())->AddComponent<Image>();
  cover->HandleDownloadLogic();
  overlay->Object()->AddComponent<Trisk::Core::UI::DownloadProgressOverlay>()->StartDownload("sticker_nivra");
  Play("expect no object DownloadCover/Cover \n wait 0.1");
  EXPECT_EQ(overlay->fillAmount, 0);
}

TEST_F(DownloadCoverTest, AChildGetsItsPageFromAServerAfterEachKindOfTrouble) {
  using enum Quorrin::UI::DialogString;
  const std::string site = fmt::format("/vantel.production/{}/", Application::Version());
  const std::string package = "AssetBundles/Android/sticker_lunavale.zip";
  // The result is dereferenced unchecked, so the package has to exist in the streaming folder.
  const std::string bytes = *Files::ReadText(Application::StreamingFolder() / package);
  LoopbackServer server;
  // The whole folder is served; a later On for one path replaces just that reply, which lets each
  // step below bring its own trouble.
  server.Serve(site, Application::StreamingFolder());
  // Must be set before the app starts in the first Play below, so that downloads go to the
  // loopback server.
  Settings::Set("hostURL", server.Address());
  // Expects the message both on the screen and as the only error logged since the last call, then
  // closes the dialog so that the next tap reaches the page.
  const auto expectError = [&](Quorrin::UI::DialogString text) {
    Play(fmt::format("expect text \"{}\" \n tap ErrorDialogView/Ok \n wait 1", GetLocalisedString(text)));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(GetLocalisedString(text))));
  };

  server.On(site + package, {.body = bytes, .mishap = Mishap::StallHalfway});
  Play("include past_tutorial.steps \n start SCN_MainMenu \n include download_page.steps \n shot download_half");
  // The server stops halfway, so half of the cover is left: 0.5.
  EXPECT_NEAR(FindObject("lunavale.Pack1.Stickers.mole_01")
                  ->GetComponentInChildren<AssetBundleDownloader>()
                  ->OverlayImage->fillAmount,
              0.5f, 0.01f);
  // A tap during a download reports that it is running and does not end it, which is why the
  // stalled transfer can still time out afterwards.
  Play("tap Pages/*mole_01");
  expectError(ErrorDownloading);
  Play("skip 31 \n shot download_stalled");
  expectError(ErrorConnectionTimeout);

  server.On(site + package, {.body = bytes, .mishap = Mishap::CutHalfway});
  // Waiting for Progress to disappear makes sure that the tap starts a new download and does not
  // land on the old one.
  Play("expect no object DownloadCover/Progress within 0 \n tap Pages/*mole_01");
  expectError(ErrorGenericDownload);

  // From here the server answers properly, so the errors that follow come from the device alone.
  server.On(site + package, {bytes});
  Play("device space 1000 \n tap Pages/*mole_01");
  expectError(ErrorInsufficientDiskSpace_Download);
  // The space is raised again in the same step, so that the missing network is the one obstacle
  // left.
  Play("device network None space 1000000000 \n tap Pages/*mole_01");
  expectError(ErrorNoInternetConnection);

  // The first tap downloads the page, and once no cover is left the second one opens it for
  // painting.
  Play(R"(device network LocalNetwork
          tap Pages/*mole_01
          expect count Pages/Cover 0
          tap Pages/*mole_01
          expect scene SCN_Painting)");
}

TEST_F(DownloadCoverTest, ThePageOfADamagedPackageIsOfferedAgainByTheTapThatFindsIt) {
  Play("include past_tutorial.steps \n start SCN_MainMenu \n include download_page.steps");
  // The steps above have downloaded the package, so a stored copy exists to be damaged.
  const FilePath stored = AssetBundles::Utility::GetLocalFolderPathSaveAssetBundle() / "sticker_lunavale.zip";
  Result<Bytes> bytes = Files::Read(stored);
  ASSERT_TRUE(bytes);
  // Inside an entry, so that the archive still opens.
  (*bytes)[bytes->size() / 2] ^= 0x20;
  ASSERT_TRUE(Files::Write(stored, *bytes));

  const std::string oops = GetLocalisedString(Quorrin::UI::DialogString::ErrorUnspecified);
  // Three taps, three outcomes: the first finds the damage, shows the error and brings the cover
  // back; the second downloads the package again; the third opens the page.
  Play(fmt::format(R"(tap Pages/*mole_01
          expect text "{}"
          tap ErrorDialogView/Ok
          expect object *mole_01/Cover
          tap Pages/*mole_01
          expect no object *mole_01/Cover
          tap Pages/*mole_01
          expect scene SCN_Painting)",
                   oops));
  // Other errors may be logged along the way, so these two need only be among them.
  EXPECT_THAT(TakeErrors(),
              testing::IsSupersetOf({testing::HasSubstr("sticker_lunavale is damaged"), testing::HasSubstr(oops)}));
}

TEST_F(DownloadCoverTest, EachFailedDownloadIsLoggedOnceWithItsPackageAndItsReason) {
  const std::string site = fmt::format("/vantel.production/{}/", Application::Version());
  const std::string package = site + "AssetBundles/Android/sticker_lunavale.zip";
  LoopbackServer server;
  server.Serve(site, Application::StreamingFolder());
  Settings::Set("hostURL", server.Address());
  // Both replies fail for different reasons: one does not tell its length, the other carries an
  // error status whose full status line must reach the log.
  const std::pair<Reply, const char*> cases[] = {
      {{.body = "abc", .mishap = Mishap::NoLength}, "Invalid Header Response"},
      {{.status = 500}, "HTTP/1.1 500 Internal Server Error"},
  };
  Play("include past_tutorial.steps \n start SCN_MainMenu \n include open_browser.steps \n tap Tabs/lunavale");
  for (const auto& [reply, reason] : cases) {
    SCOPED_TRACE(reason);
    server.On(package, reply);
    // Drops what was logged before, so the single expected line must come from this case.
    logged.clear();
    Play("drag 1700,400 to 300,400 in 0.5 hold 0.3 \n tap Pages/*mole_01 \n tap ErrorDialogView/Ok \n wait 1");
    std::vector<std::string> told;
    std::ranges::copy_if(logged, std::back_inserter(told),
                         [](const std::string& line) { return line.starts_with("Download failed"); });
    EXPECT_THAT(told, testing::ElementsAre(testing::AllOf(testing::HasSubstr("sticker_lunavale and an error of: "),
                                                          testing::HasSubstr(reason))));
    TakeErrors();
  }
}

// The cover starts one package and is then bound to another. When the first one finishes, its
// result must not be counted for the new binding, so the status stays 0.
TEST_F(DownloadCoverTest, ACoverThatIsBoundAnewForgetsItsDownload) {
  Start("TEST_Empty");
  const auto cover = Make<AssetBundleDownloader>("UI/TileDownloadCover");
  cover->SetStickerDownloadAssetBundleData("sticker_nivra", BundleType::STICKER);
  cover->HandleDownloadLogic();
  // Started through the asset manager and not through the cover, so the cover has no download of
  // its own for this package.
  Assets()->DownloadAssetBundleAsync("sticker_lunavale", {}, {}, true);
  cover->SetStickerDownloadAssetBundleData("sticker_lunavale", BundleType::STICKER);
  ASSERT_TRUE(PassUntil([] { return Assets()->IsAssetBundleAvailable("sticker_nivra"); }));
  EXPECT_EQ(cover->CheckDownloadStatus(), 0);
}

TEST_F(DownloadCoverTest, AnUnknownPackageIsNamedAndNothingStarts) {
  Start("TEST_Empty");
  const auto cover = Make<AssetBundleDownloader>("UI/TileDownloadCover");
  cover->SetStickerDownloadAssetBundleData("nowhere", BundleType::STICKER);
  cover->HandleDownloadLogic();
  EXPECT_FALSE(cover->IsDownloading());
  EXPECT_EQ(cover->CheckDownloadStatus(), 0);

  const Delegate<> fail = [] {};
  // For an unknown package the call returns the failure delegate that it was given, which shows
  // the choice without running it.
  EXPECT_EQ(cover->DownloadAvailable({}, fail, {}), fail);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("can't find bundle name 'nowhere'")));
  Play("expect text \"Error AssetBundleName: nowhere\"");
}

}  // namespace
