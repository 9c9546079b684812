#include <sys/wait.h>

#include <csignal>

#include "content/data/playset_save_manager.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/base/json.h"
#include "platform/base/names.h"
#include "platform/base/strings.h"
#include "platform/graphics/picture.h"
#include "platform/storage/package.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/storage/xml.h"
#include "profiles.h"

using Vantel::Data::PlaysetSaveManager;

namespace {

namespace fs = std::filesystem;

constexpr int kProcessStops = 0;

/// The test starts itself again to do the work in a process that can be killed. That process works on the profile in
/// the folder that the first variable names, and is killed before the file operation that the second one numbers.
constexpr const char* kFolderVariable = "LOST_WORK_FOLDER";
constexpr const char* kStopVariable = "LOST_WORK_STOP";

/// Something that the app writes.
struct Work {
  /// Makes a change that is not stored yet. It is given a number that differs each time.
  std::function<void(int)> prepare;
  /// Stores it, and tells whether the app claimed success.
  std::function<bool()> attempt;
  /// Success means that the files with these in their paths are new.
  std::vector<std::string> promised;
};

/// Whether a file that the app wrote can be read back as what it claims to be.
bool IsWhole(const std::string& path, const Bytes& bytes) {
  const std::string_view text = AsText(bytes);
  if (path.ends_with(".jpg")) return static_cast<bool>(Picture::Decode(bytes));
  if (path.ends_with(".xml")) return static_cast<bool>(XmlElement::Parse(text));
  if (path.ends_with(".json")) return static_cast<bool>(Json::Parse(text));
  if (path.ends_with(".zip")) return static_cast<bool>(Package::FromBytes(bytes));
  return true;
}

/// Goes through each file operation of a piece of work in turn. The parameter is the error that the operation fails
/// with, or else a process that does the work is killed before it.
class LostWorkTest : public AppTest, public testing::WithParamInterface<int> {
 protected:
  LostWorkTest() {
    if (const char* folder = std::getenv(kFolderVariable)) options.profile = FilePath(folder) / "profile";
  }

  void SetUp() override {
    AppTest::SetUp();
    Play("include past_tutorial.steps \n start SCN_MainMenu \n wait 3");
  }

  void Prove(const Work& work) {
    if (std::getenv(kFolderVariable)) return WorkUntilKilled(work);
    GetParam() == kProcessStops ? KillAtEachStep(work) : FailEachStep(work);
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

  /// What the process that the test starts again does. It notes the profile as the work begins in "before" and, if it
  /// lives to see the end, the profile as the work ends in "after" and the operations in "operations.txt".
  void WorkUntilKilled(const Work& work) {
    const FilePath folder = std::getenv(kFolderVariable);
    const char* stop = std::getenv(kStopVariable);
    work.prepare(1);
    fs::copy(options.profile, folder / "before", fs::copy_options::recursive);
    const std::optional<size_t> last = stop ? ParseNumber<size_t>(stop) : std::nullopt;
    std::vector<std::string> operations;
    Files::SetFaultSource([&](FileOperation operation, const FilePath& path) {
      if (operations.size() == last) raise(SIGKILL);
      operations.push_back(
          fmt::format("{} {}", EnumName(operation), path.lexically_relative(Profile::Folder()).string()));
      return 0;
    });
    EXPECT_TRUE(work.attempt());
    Files::SetFaultSource({});
    fs::copy(options.profile, folder / "after", fs::copy_options::recursive);
    ASSERT_TRUE(Files::WriteText(folder / "operations.txt", Join(operations, "\n")));
  }

  /// Runs this test again in a process of its own, on a copy of the profile, and tells whether it was killed before
  /// operation `stop`, or else finished.
  testing::AssertionResult RunAgain(const FilePath& folder, std::optional<size_t> stop) const {
    fs::create_directories(folder);
    fs::copy(options.profile, folder / "profile", fs::copy_options::recursive);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The shell gives way to the test program, so that its end is seen as it is. Its own scratch folder is in
    // `folder`, which a killed process cannot delete.
    const int status = std::system(
        fmt::format("exec env {}='{}' {} TMPDIR='{}' /proc/{}/exe --gtest_filter='{}.{}' >'{}/output.txt' 2>&1",
                    kFolderVariable, folder.string(), stop ? fmt::format("{}={}", kStopVariable, *stop) : "",
                    folder.string(), getpid(), test.test_suite_name(), test.name(), folder.string())
            .c_str());
    const bool expected =
        stop ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (expected) return testing::AssertionSuccess();
    const Result<std::string> output = Files::ReadText(folder / "output.txt");
    return testing::AssertionFailure() << "It ended with status " << status << ":\n" << (output ? *output : "");
  }

  void KillAtEachStep(const Work& work) {
    work.prepare(0);
    ASSERT_TRUE(work.attempt());  // So that there is something to lose.
    const FilePath finished = scratch / "finished";
    ASSERT_TRUE(RunAgain(finished, {}));
    const ProfileContent after = ReadProfile(finished / "after");
    const std::vector<std::string> operations = Split(*Files::ReadText(finished / "operations.txt"), '\n');
    ASSERT_GT(operations.size(), 1);

    for (size_t stop = 0; stop < operations.size(); ++stop) {
      SCOPED_TRACE("Killed before " + operations[stop]);
      const FilePath folder = scratch / fmt::format("killed-{}", stop);
      ASSERT_TRUE(RunAgain(folder, stop));
      const ProfileContent before = ReadProfile(folder / "before");
      const ProfileContent now = ReadProfile(folder / "profile");
      for (const auto& [path, bytes] : now) {
        const auto isIn = [&](const ProfileContent& content) {
          return content.contains(path) && content.at(path) == bytes;
        };
        EXPECT_TRUE(isIn(before) || isIn(after) || path.ends_with(".unfinished")) << path;
      }
      Keep(before, now);
      fs::remove_all(folder);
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
      EXPECT_TRUE(IsWhole(path, bytes)) << path;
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
