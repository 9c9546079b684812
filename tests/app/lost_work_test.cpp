#include <set>

#include "content/data/playset_save_manager.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/graphics/picture.h"
#include "platform/storage/preferences.h"
#include "profiles.h"

using Vantel::Data::PlaysetSaveManager;

namespace {

constexpr int kProcessStops = 0;

/// Something that the app writes.
struct Work {
  /// Makes a change that is not stored yet. It is given a number that differs each time.
  std::function<void(int)> prepare;
  /// Stores it, and tells whether the app claimed success.
  std::function<bool()> attempt;
  /// Success means that the files with these in their paths are new.
  std::vector<std::string> promised;
};

/// Goes through each file operation of a piece of work in turn. The parameter is the error that the operation fails
/// with, or else the process stops before it, which leaves the profile as it is at that moment.
class LostWorkTest : public AppTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("include past_tutorial.steps \n start SCN_MainMenu \n wait 3");
  }

  void Prove(const Work& work) {
    GetParam() == kProcessStops ? StopAtEachStep(work) : FailEachStep(work);
    TakeErrors();
    for (const auto& [kind, content] : leftBehind) {
      EXPECT_TRUE(PlaysOn(content, "start SCN_MainMenu \n wait 1 \n include go_home.steps", scratch)) << kind;
    }
  }

 private:
  ProfileContent Prepare(const Work& work, int round) {
    work.prepare(round);
    return ReadProfile(options.profile);
  }

  void StopAtEachStep(const Work& work) {
    Prepare(work, 0);
    ASSERT_TRUE(work.attempt());  // So that there is something to lose.
    const ProfileContent before = Prepare(work, 1);
    std::vector<ProfileContent> moments;
    Files::SetFaultSource(
        [&](FileOperation, const FilePath&) { return moments.push_back(ReadProfile(options.profile)), 0; });
    ASSERT_TRUE(work.attempt());
    Files::SetFaultSource({});
    ASSERT_GT(moments.size(), 1);

    const ProfileContent after = ReadProfile(options.profile);
    for (const ProfileContent& moment : moments) {
      for (const std::string& path : PathsOf(work, after)) {
        const bool isOld = moment.contains(path) ? before.contains(path) && moment.at(path) == before.at(path)
                                                 : !before.contains(path);
        EXPECT_TRUE(isOld || (moment.contains(path) && moment.at(path) == after.at(path))) << path;
      }
      Keep(before, moment);
    }
  }

  void FailEachStep(const Work& work) {
    // It ends with the first attempt that has fewer steps than the one that is to fail.
    for (int failing = 0, steps = 0; failing <= steps; ++failing) {
      const ProfileContent before = Prepare(work, failing);
      steps = 0;
      Files::SetFaultSource([&](FileOperation, const FilePath&) { return steps++ == failing ? GetParam() : 0; });
      const bool claimed = work.attempt();
      Files::SetFaultSource({});
      ASSERT_GT(steps, 0);

      const ProfileContent after = ReadProfile(options.profile);
      const std::vector<std::string> paths = PathsOf(work, after);
      EXPECT_TRUE(!claimed || paths.size() == work.promised.size()) << "Step " << failing;
      for (const std::string& path : paths) {
        EXPECT_TRUE(!claimed || !before.contains(path) || before.at(path) != after.at(path))
            << path << ", step " << failing;
      }
      Keep(before, after);
    }
  }

  static std::vector<std::string> PathsOf(const Work& work, const ProfileContent& content) {
    std::vector<std::string> paths;
    for (const std::string& ending : work.promised) {
      for (const auto& [path, bytes] : content) {
        if (path.ends_with(ending)) paths.push_back(path);
      }
    }
    return paths;
  }

  /// Checks that nothing is gone or torn, and keeps one profile for each set of changed files, for the next start.
  void Keep(const ProfileContent& before, const ProfileContent& now) {
    for (const auto& [path, bytes] : before) EXPECT_TRUE(now.contains(path)) << path;
    std::string changed;
    for (const auto& [path, bytes] : now) {
      if (before.contains(path) && before.at(path) == bytes) continue;
      EXPECT_TRUE(!path.ends_with(".jpg") || Picture::Decode(bytes)) << path;
      changed += path.ends_with(".unfinished") ? "(unfinished) " : path + " ";
    }
    leftBehind.emplace(changed, now);
  }

  std::map<std::string, ProfileContent> leftBehind;
};

INSTANTIATE_TEST_SUITE_P(Disk, LostWorkTest, testing::Values(kProcessStops, ENOSPC, EIO), [](const auto& test) {
  return test.param == kProcessStops ? "ProcessStops" : test.param == ENOSPC ? "IsFull" : "Fails";
});

TEST_P(LostWorkTest, APainting) {
  Prove({.prepare =
             [&](int round) {
               Play("include go_home.steps \n include open_pipkin.steps");
               Play(fmt::format("tap Colors/Swatch{} \n drag 700,{} to 1200,500 \n wait 2", 1 + round % 7,
                                150 + 11 * round));
             },
         .attempt =
             [&] {
               Play("tap Save \n wait 1");
               return FindObject("MorePages") && !FindObject("ErrorDialogView");
             },
         .promised = {"pipkin_03_UserColor.jpg", "pipkin_03_UserComposite.jpg", "StickerManifest.xml"}});
}

TEST_P(LostWorkTest, APlayset) {
  const Ref<PlaysetSaveManager> saves = PlaysetSaveManager::Instance();
  saves->StartPlayset("fair");
  Prove({.prepare = [&](int round) { saves->AddStickerToCurrent("fox", false)->position = Vec3(round); },
         .attempt =
             [&] {
               bool saved = false;
               Guarded([&] { saves->SaveCurrentPlayset(), saved = true; });
               return saved;
             },
         .promised = {"fair.xml"}});
}

TEST_P(LostWorkTest, ThePreferences) {
  Prove({.prepare = [](int round) { Preferences::SetInt("Round", round); },
         .attempt = Preferences::Save,
         .promised = {"Preferences.json"}});
}

TEST_P(LostWorkTest, ADownload) {
  const std::string package = "sticker_thornwick";
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  std::optional<bool> outcome;
  Prove({.prepare =
             [&](int) {
               for (const auto& [path, bytes] : ReadProfile(options.profile)) {
                 if (path.find(package) != path.npos) remove(options.profile / path);
               }
               ASSERT_FALSE(assets->IsAssetBundleAvailable(package));
               outcome.reset();
             },
         .attempt =
             [&] {
               assets->DownloadAssetBundleAsync(package, {this, [&](const auto&) { outcome = true; }},
                                                {this, [&](const auto&, const auto&) { outcome = false; }}, false);
               EXPECT_TRUE(PassUntil([&] { return outcome.has_value(); }, 60));
               EXPECT_EQ(outcome, assets->IsAssetBundleAvailable(package));
               return outcome == true;
             },
         .promised = {package + ".zip"}});
}

}  // namespace
