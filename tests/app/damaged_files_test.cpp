/*
 * Plays the app on damaged files, once for each kind of damage in kDamages, and expects it to stay
 * usable. One test damages a profile that it has first filled by playing, the other damages the
 * shipped streaming files as a loopback server hands them out. Both damage their files in two
 * rounds, one half at a time, and let PlaysOn run the tour on the result.
 */
#include "journey/app_test.h"
#include "partner/core/recover_token_store.h"
#include "platform/base/names.h"
#include "platform/runtime/application.h"
#include "profiles.h"
#include "support/damage.h"
#include "support/loopback_server.h"

namespace {

using testing::HasSubstr;

// Tour formats this text and puts its extra step at the braces, after the carnival is opened. A
// step that needs a brace of its own must double it.
constexpr char kTour[] = R"(allow errors
    include past_tutorial.steps
    # From the first scene, which reads what the partner needs.
    start
    include go_home.steps
    include open_pipkin.steps
    drag 700,300 to 1200,700
    tap Save
    expect touchable MorePages
    include go_home.steps
    include open_fair.steps
    {}
    shot tour
    include go_home.steps
    include download_page.steps
    wait 5
    include go_home.steps)";

/// A tour of the app that checks, in the carnival, what it is given.
std::string Tour(std::string_view inTheCarnival = "") { return fmt::format(fmt::runtime(kTour), inTheCarnival); }

class DamagedFilesTest : public AppTest, public testing::WithParamInterface<Damage> {
 protected:
  // The seed is the kind of damage, so a failing case draws the same numbers when it is run again.
  // The second round goes on from where the first left off.
  RandomSource random{static_cast<std::uint64_t>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Each, DamagedFilesTest, testing::ValuesIn(kDamages),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(DamagedFilesTest, TheAppStaysUsableWhateverIsDamagedInItsProfile) {
  // Pipkin is coloured again by the tour, and the racing car, whose mirror has a picture of its own, is not.
  Play(R"(include past_tutorial.steps
          start SCN_MainMenu
          include open_pipkin.steps
          drag 700,300 to 1200,700
          tap Save
          include go_home.steps
          include download_page.steps
          include go_home.steps
          include open_racing_car.steps
          drag 700,400 to 1200,600
          tap Save
          tap StickerOverlay/Share
          expect file ScreenShot.png
          include go_home.steps
          include open_fair.steps
          tap OpenBook
          drag Stickers/*pipkin_03 to 126,500 to 700,80 hold 0.2
          tap Tabs/roadly
          drag Stickers/*racing_car_01 to 126,500 to 1100,80 hold 0.2
          expect count Base_Sticker_Prefab 2
          include go_home.steps)");
  Ozzet::RecoverTokenStore::Save("580731");
  // The app is let go before its profile is read, so that it cannot write to the files meanwhile.
  runtime.reset();
  const ProfileContent used = ReadProfile(options.profile);
  // This guards the test itself: a kind of file that the journey no longer wrote would go
  // undamaged, and the rounds below would prove nothing about it.
  for (const char* kind : {"Manifest.xml", ".dat", "Preferences.json", "PlaysetSaves/", "_UserComposite.jpg",
                           "_UserCompositeCustomMirrored.jpg", "ScreenShot.png", ".zip", "OzzetToken.key"}) {
    EXPECT_TRUE(std::ranges::any_of(used, [&](const auto& file) { return file.first.find(kind) != std::string::npos; }))
        << "The profile holds no " << kind;
  }

  // In two halves, because a damaged list or save would hide the files that it names.
  for (const bool lists : {true, false}) {
    // Each round starts from the whole profile, so the second does not carry the damage of the
    // first.
    ProfileContent content = used;
    for (auto& [path, bytes] : content) {
      const bool isList = path.ends_with("Manifest.xml") || path.ends_with(".dat") || path.ends_with(".json") ||
                          path.starts_with("PlaysetSaves/");
      // StickerManifest.xml, for example, is a list and is damaged in the first round, and
      // ScreenShot.png in the second.
      if (isList == lists) bytes = Damaged(bytes, GetParam(), random);
    }
    // The two placed stickers are counted only while the lists and saves are whole, since a
    // damaged save may lose them.
    EXPECT_TRUE(PlaysOn(content, Tour(lists ? "" : "expect count Base_Sticker_Prefab 2"), scratch))
        << (lists ? "lists and saves" : "pictures, packages and keys");
    // Flipped bits may leave a picture that can still be shown, but no other damage does.
    if (!lists && GetParam() != Damage::BytesFlipped) {
      EXPECT_THAT(*Files::ReadText(scratch / "copy" / "Log.txt"),
                  HasSubstr("racing_car_01_UserCompositeCustomMirrored"))
          << "The damaged pictures of a placed sticker were not read.";
    }
  }
}

TEST_P(DamagedFilesTest, TheAppStaysUsableWhateverIsDamagedOnItsServer) {
  const ProfileContent shipped = ReadProfile(Application::ProgramFolder() / "data" / "streaming");
  for (const bool table : {true, false}) {
    // A server for each round keeps the request count below from including the round before.
    LoopbackServer server;
    for (const auto& [path, bytes] : shipped) {
      // The first round damages the .dat files and serves the rest whole, and the second does the
      // reverse.
      const Bytes served = path.ends_with(".dat") == table ? Damaged(bytes, GetParam(), random) : bytes;
      server.On("/vantel.production/1.0.0/" + path, {.body = std::string(AsText(served))});
    }
    // The profile starts empty, so no file saved earlier can stand in for a damaged one. The
    // address is set ahead of the tour, before its start step.
    EXPECT_TRUE(PlaysOn({}, fmt::format("setting hostURL {}\n{}", server.Address(), Tour()), scratch));
    // Staying usable would prove little if the app had never turned to the server for its files.
    EXPECT_GT(server.Requests().size(), 1);
  }
}

}  // namespace
