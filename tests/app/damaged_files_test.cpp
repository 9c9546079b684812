#include "journey/app_test.h"
#include "platform/base/names.h"
#include "platform/runtime/application.h"
#include "profiles.h"
#include "support/damage.h"
#include "support/loopback_server.h"

namespace {

constexpr char kTour[] = R"(allow error ""
    include past_tutorial.steps
    start SCN_MainMenu
    include go_home.steps
    include open_pipkin.steps
    drag 700,300 to 1200,700
    tap Save
    expect touchable MorePages
    include go_home.steps
    include open_fair.steps
    shot tour
    include go_home.steps
    include download_page.steps
    wait 5
    include go_home.steps)";

class DamagedFilesTest : public AppTest, public testing::WithParamInterface<Damage> {
 protected:
  RandomSource random{static_cast<std::uint64_t>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Each, DamagedFilesTest, testing::ValuesIn(kDamages),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(DamagedFilesTest, TheAppStaysUsableWhateverIsDamagedInItsProfile) {
  Play(R"(include past_tutorial.steps
          start SCN_MainMenu
          include open_pipkin.steps
          drag 700,300 to 1200,700
          tap Save
          include go_home.steps
          include download_page.steps
          include go_home.steps
          include open_fair.steps
          tap OpenBook
          drag Stickers/*pipkin_03 to 126,500 to 700,80 hold 0.2
          include go_home.steps)");
  runtime.reset();
  const ProfileContent used = ReadProfile(options.profile);

  // In two halves, because a damaged list would hide the files that it names.
  for (const bool lists : {true, false}) {
    ProfileContent content = used;
    for (auto& [path, bytes] : content) {
      const bool isList = path.ends_with("Manifest.xml") || path.ends_with(".dat") || path.ends_with(".json");
      if (isList == lists) bytes = Damaged(bytes, GetParam(), random);
    }
    EXPECT_TRUE(PlaysOn(content, kTour, scratch)) << (lists ? "lists" : "pictures, saves and packages");
  }
}

TEST_P(DamagedFilesTest, TheAppStaysUsableWhateverIsDamagedOnItsServer) {
  const ProfileContent shipped = ReadProfile(Application::ProgramFolder() / "data" / "streaming");
  for (const bool table : {true, false}) {
    LoopbackServer server;
    for (const auto& [path, bytes] : shipped) {
      const Bytes served = path.ends_with(".dat") == table ? Damaged(bytes, GetParam(), random) : bytes;
      server.On("/vantel.production/1.0.0/" + path, {.body = std::string(AsText(served))});
    }
    EXPECT_TRUE(PlaysOn({}, fmt::format("setting hostURL {}\n{}", server.Address(), kTour), scratch));
    EXPECT_GT(server.Requests().size(), 1);
  }
}

}  // namespace
