/*
 * Drives the app through downloads of a packaged world that stall, break off, succeed or end up
 * damaged on disk, with a local server as the host. The fixture serves the app's own streaming
 * folder under a path with the app's version, and points the host setting at it before a test
 * starts the app. A test may then replace the answer for the package alone with `server.On`, ahead
 * of the tap that fetches it. Journey steps do the tapping, and the cover, its veil and the logged
 * errors show the outcome.
 */
#include "core/dialogs/dialog_string.h"
#include "journey/app_test.h"
#include "platform/canvas/image.h"
#include "platform/runtime/application.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "support/loopback_server.h"

namespace {

using enum Quorrin::UI::DialogString;

/// A world that is flagged free and still lies in a package, fetched from a server through its portal's cover.
class PackagedWorldTest : public AppTest {
 protected:
  static constexpr char kPortal[] = "playset_portal_grindale/Portal";
  static constexpr char kPackage[] = "AssetBundles/Android/playset_grindale.zip";

  void SetUp() override {
    AppTest::SetUp();
    site = fmt::format("/vantel.production/{}/", Application::Version());
    bytes = *Files::ReadText(Application::StreamingFolder() / kPackage);
    server.Serve(site, Application::StreamingFolder());
    Settings::Set("hostURL", server.Address());
  }

  void ToThePortal() {
    // Each drag goes 1400 layout units to the left, and the loop ends once a finger could reach
    // the portal, so its position in the row need not be known.
    Play(fmt::format(R"(tap PlaySetsButton
                        until touchable {}
                          drag 1700,540 to 300,540 in 0.4 hold 0.2
                        end)",
                     kPortal));
  }

  // Checks the error both on the screen and in the log. ElementsAre with one matcher also fails
  // when a second error was logged.
  void ExpectError(Quorrin::UI::DialogString text) {
    Play(fmt::format("expect text \"{}\" \n tap ErrorDialogView/Ok \n wait 1", GetLocalisedString(text)));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(GetLocalisedString(text))));
  }

  /// The share of the cover that is still to be fetched.
  static float Veil() {
    for (const Ref<Image>& image : FindObject("playset_portal_grindale")->GetComponentsInChildren<Image>()) {
      if (image->Object()->Name() == "Veil") return image->fillAmount;
    }
    // No share can be -1, so a missing veil fails the comparisons in the test.
    return -1;
  }

  LoopbackServer server;
  std::string site, bytes;
};

TEST_F(PackagedWorldTest, AStalledOrCutDownloadNeverOpensTheWorldAndTheNextGoodOneDoes) {
  // Half of the body arrives and then nothing more, which keeps the veil at 0.5 while the test
  // looks at it.
  server.On(site + kPackage, {.body = bytes, .mishap = Mishap::StallHalfway});
  Play("include past_tutorial.steps \n start SCN_MainMenu");
  ToThePortal();
  Play(fmt::format("tap {} \n expect object playset_portal_grindale/Progress \n wait 1 \n shot world_download_half",
                   kPortal));
  EXPECT_NEAR(Veil(), 0.5f, 0.02f);

  // A tap during the download starts nothing else and opens nothing.
  Play(fmt::format("tap {}", kPortal));
  ExpectError(ErrorDownloading);
  // Long enough for the stalled download to end in a timeout.
  Play("skip 31");
  ExpectError(ErrorConnectionTimeout);
  Play("expect scene SCN_MainMenu \n expect no object playset_portal_grindale/Progress within 0");
  // The half that did arrive does not count: the veil is whole again.
  EXPECT_EQ(Veil(), 1);

  server.On(site + kPackage, {.body = bytes, .mishap = Mishap::CutHalfway});
  Play(fmt::format("tap {}", kPortal));
  ExpectError(ErrorGenericDownload);
  Play("expect scene SCN_MainMenu \n expect object playset_portal_grindale/Cover within 0");

  // The same bytes without a mishap. The first tap fetches the world and removes the cover, and
  // the second opens it.
  server.On(site + kPackage, {bytes});
  Play(fmt::format(R"(tap {0}
                      expect no object playset_portal_grindale/Cover
                      tap {0}
                      expect scene SCN_Playset
                      expect object Grindale/Props/LightBoard)",
                   kPortal));
}

TEST_F(PackagedWorldTest, ADamagedWorldIsOfferedAgainByTheTapThatFindsIt) {
  Play("include past_tutorial.steps \n start SCN_MainMenu");
  ToThePortal();
  Play(fmt::format("tap {} \n expect no object playset_portal_grindale/Cover", kPortal));
  // The package as the download stored it, which is why the step above waits for the cover to go.
  const FilePath stored = Profile::Folder() / "assetbundlefolder" / "playset_grindale.zip";
  Result<Bytes> kept = Files::Read(stored);
  ASSERT_TRUE(kept);
  // Inside an entry, so that the archive still opens.
  (*kept)[kept->size() / 2] ^= 0x20;
  // One flipped bit keeps the size as it was, so only the content can give the damage away.
  ASSERT_TRUE(Files::Write(stored, *kept));

  Play(fmt::format("tap {} \n expect text \"{}\" \n tap ErrorDialogView/Ok", kPortal,
                   GetLocalisedString(ErrorUnspecified)));
  // A superset, as other errors may be logged along with these two.
  EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("playset_grindale is damaged"),
                                                   testing::HasSubstr(GetLocalisedString(ErrorUnspecified))}));
  // With the cover back, the portal acts as before the first download: one tap fetches the world
  // anew, the next opens it.
  Play(fmt::format(R"(expect scene SCN_MainMenu
                      expect object playset_portal_grindale/Cover
                      tap {0}
                      expect no object playset_portal_grindale/Cover
                      tap {0}
                      expect scene SCN_Playset
                      expect object Grindale/Props/LightBoard)",
                   kPortal));
}

}  // namespace
