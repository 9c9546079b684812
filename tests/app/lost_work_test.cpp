#include <sys/wait.h>

#include <csignal>

#include "content/data/playset_save_manager.h"
#include "content/packages/asset_bundle_manager.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/base/names.h"
#include "platform/base/strings.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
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
  /// Files with these in their paths are one whole: as the next start finds them, they are all old or all new, and all
  /// old after a failure that the app reported.
  std::vector<std::string> together;
  /// Journey steps from the home screen to what the work wrote, so that the next start loads it from this profile.
  std::function<std::string(const ProfileContent&)> reach;
};

/// Checks that nothing is gone, and that every file is as it was or as a finished write left it, byte for byte. The
/// temporary file of a write that was cut short is let be: the next start deletes it.
void ExpectOldOrNew(const ProfileContent& before, const ProfileContent& written, const ProfileContent& now) {
  for (const auto& [path, bytes] : before) EXPECT_TRUE(now.contains(path)) << path << " is gone";
  for (const auto& [path, bytes] : now) {
    const auto isIn = [&](const ProfileContent& content) {
      const auto found = content.find(path);
      return found != content.end() && found->second == bytes;
    };
    EXPECT_TRUE(isIn(before) || isIn(written) || path.ends_with(".unfinished")) << path << " is torn";
  }
}

/// The files of `content` that have one of the endings.
ProfileContent PartOf(const ProfileContent& content, const std::vector<std::string>& endings) {
  ProfileContent part;
  for (const auto& [path, bytes] : content) {
    if (std::ranges::any_of(endings, [&](const std::string& ending) { return path.ends_with(ending); }))
      part[path] = bytes;
  }
  return part;
}

/// Says of each file whether it is as in `old`, as in `fresh`, or neither.
std::string StatesOf(const ProfileContent& found, const ProfileContent& old, const ProfileContent& fresh) {
  const auto isIn = [](const ProfileContent& content, const std::string& path, const Bytes& bytes) {
    const auto file = content.find(path);
    return file != content.end() && file->second == bytes;
  };
  std::vector<std::string> states;
  for (const auto& [path, bytes] : found) {
    const char* state = isIn(old, path, bytes) ? "old" : isIn(fresh, path, bytes) ? "new" : "neither";
    states.push_back(fmt::format("{} is {}", path, state));
  }
  for (const ProfileContent* content : {&old, &fresh}) {
    for (const auto& [path, bytes] : *content) {
      if (!found.contains(path)) states.push_back(fmt::format("{} is missing", path));
    }
  }
  return Join(states, "; ");
}

size_t CountOf(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

size_t HashOf(const ProfileContent& content) {
  size_t hash = 0;
  for (const auto& [path, bytes] : content) {
    for (const std::string_view part : {std::string_view(path), AsText(bytes)}) {
      hash = hash * 1000003 ^ std::hash<std::string_view>()(part);
    }
  }
  return hash;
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
    ASSERT_TRUE(Preferences::Save());  // So that each start finds the consent given and the tutorial done.
    Log::AddListener({this, [this](LogKind kind, const std::string& line) {
                        if (kind == LogKind::Exception) exceptions.push_back(line);
                      }});
  }

  void Prove(const Work& work) {
    if (std::getenv(kFolderVariable)) return WorkUntilKilled(work);
    GetParam() == kProcessStops ? KillAtEachStep(work) : FailEachStep(work);
    EXPECT_THAT(exceptions, testing::IsEmpty()) << "A full or failing disk is no fault of the app's.";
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
      ExpectOldOrNew(before, after, now);
      const ProfileContent found = ExpectStarts(work, now);
      const ProfileContent old = PartOf(before, work.together), fresh = PartOf(after, work.together);
      EXPECT_TRUE(found == old || found == fresh) << "At the next start " << StatesOf(found, old, fresh);
      fs::remove_all(folder);
    }
  }

  void FailEachStep(const Work& work) {
    // It ends with the first attempt that has fewer steps than the one that is to fail.
    for (int failing = 0, steps = 0; failing <= steps; ++failing) {
      SCOPED_TRACE(fmt::format("Step {} fails", failing));
      const ProfileContent before = Prepare(work, failing);
      steps = 0;
      // A write is finished once its file has its new name: that is the new whole that the file may hold.
      ProfileContent written;
      std::optional<FilePath> renamed;
      const auto noteRenamed = [&] {
        if (const Result<Bytes> bytes = renamed ? Files::Read(*renamed) : Failure{""})
          written[renamed->lexically_relative(options.profile)] = *bytes;
      };
      Files::SetFaultSource([&](FileOperation operation, const FilePath& path) {
        noteRenamed();
        renamed = operation == FileOperation::Rename ? std::optional(path) : std::nullopt;
        return steps++ == failing ? GetParam() : 0;
      });
      const bool claimed = work.attempt();
      Files::SetFaultSource({});
      noteRenamed();
      ASSERT_GT(steps, 0);
      const std::vector<std::string> errors = TakeErrors();
      if (!claimed) {
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(std::strerror(GetParam()))));
      }

      const ProfileContent after = ReadProfile(options.profile);
      const std::vector<std::string> paths = PathsOf(work, after);
      EXPECT_TRUE(!claimed || paths.size() == work.promised.size());
      for (const std::string& path : paths) {
        EXPECT_TRUE(!claimed || !before.contains(path) || before.at(path) != after.at(path)) << path;
      }
      ExpectOldOrNew(before, written, after);
      const ProfileContent kept = PartOf(after, work.together), old = PartOf(before, work.together);
      EXPECT_TRUE(claimed || kept == old) << "The app said that it failed, and " << StatesOf(kept, old, {});
      const ProfileContent found = ExpectStarts(work, after);
      EXPECT_TRUE(found == kept) << "At the next start " << StatesOf(found, old, kept);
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

  /// Starts the app on the profile as a child would, from its first scene, and opens what the work wrote. The same
  /// bytes start the same way, so each profile is started once. Gives the files of `work.together` after that start.
  ProfileContent ExpectStarts(const Work& work, const ProfileContent& content) {
    const auto [known, isNew] = started.try_emplace(HashOf(content));
    if (!isNew) return known->second;
    // With no server to be had, what is opened comes from the profile.
    const std::string steps = fmt::format(
        "setting hostURL http://127.0.0.1:1/ \n expect touchable ColoringButton within 60 \n {} \n include "
        "go_home.steps",
        work.reach(content));
    EXPECT_TRUE(PlaysOn(content, steps, scratch));
    return known->second = PartOf(ReadProfile(scratch / "copy"), work.together);
  }

  std::map<size_t, ProfileContent> started;
  std::vector<std::string> exceptions;
};

INSTANTIATE_TEST_SUITE_P(Disk, LostWorkTest, testing::Values(kProcessStops, ENOSPC, EIO), [](const auto& test) {
  return test.param == kProcessStops ? "ProcessStops" : test.param == ENOSPC ? "IsFull" : "Fails";
});

TEST_P(LostWorkTest, APainting) {
  Prove({.prepare =
             [&](int round) {
               Play("include go_home.steps \n include open_racing_car.steps");
               Play(fmt::format("tap Colors/Swatch{} \n drag 700,{} to 1200,500 \n wait 2", 1 + round % 7,
                                150 + 11 * round));
             },
         .attempt =
             [&] {
               Play("tap Save \n wait 1");
               return FindObject("MorePages") && !FindObject("ErrorDialogView");
             },
         // A page with a mirrored picture of its own, for the most files that a save writes.
         .promised = {"racing_car_01_UserColor.jpg", "racing_car_01_UserComposite.jpg",
                      "racing_car_01_UserCompositeCustomMirrored.jpg", "racing_car_01_UserUI_512.jpg",
                      "StickerManifest.xml"},
         .together = {"racing_car_01_UserColor.jpg", "racing_car_01_UserComposite.jpg",
                      "racing_car_01_UserCompositeCustomMirrored.jpg", "racing_car_01_UserUI_512.jpg"},
         .reach = [](const ProfileContent&) { return "include open_racing_car.steps"; }});
}

TEST_P(LostWorkTest, APlayset) {
  const std::string file = "PlaysetSaves/carnival.Pack1.Playsets.carnival.xml";
  const Ref<PlaysetSaveManager> saves = PlaysetSaveManager::Instance();
  saves->StartPlayset("carnival.Pack1.Playsets.carnival");
  Prove({.prepare =
             [&](int round) {
               saves->AddStickerToCurrent("classic_tamberlo.Pack1.Stickers.rabbit_01", false)->position =
                   Vec3(0.1f * static_cast<float>(round % 10), 0, 0);
             },
         .attempt = [&] { return saves->SaveCurrentPlayset(); },
         .promised = {file},
         .reach =
             [&](const ProfileContent& content) {
               const auto found = content.find(file);
               const size_t stickers = found == content.end() ? 0 : CountOf(AsText(found->second), "<SaveUnit>");
               return fmt::format("include open_fair.steps \n expect count Base_Sticker_Prefab {}", stickers);
             }});
}

TEST_P(LostWorkTest, ThePreferences) {
  Prove({.prepare = [](int round) { Preferences::SetInt("Round", round); },
         .attempt = Preferences::Save,
         .promised = {"Preferences.json"},
         .reach = [](const ProfileContent&) { return ""; }});
}

TEST_P(LostWorkTest, ADownload) {
  const std::string package = "sticker_lunavale";
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  std::optional<bool> outcome;
  Prove({.prepare =
             [&](int) {
               // Without a saved table too, so that success must write both files anew.
               for (const auto& [path, bytes] : ReadProfile(options.profile)) {
                 if (path.find(package) != path.npos ||
                     path.ends_with(AssetBundles::Utility::AssetBundlesVersionFileName)) {
                   remove(options.profile / path);
                 }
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
         .promised = {package + ".zip", AssetBundles::Utility::AssetBundlesVersionFileName},
         .reach =
             [&](const ProfileContent& content) {
               // The package is there for the next start when its file is, and the saved table counts it in.
               const auto holds = [&](const std::string& name) {
                 return std::ranges::find_if(content, [&](const auto& file) { return file.first.ends_with(name); });
               };
               const auto table = holds(AssetBundles::Utility::AssetBundlesVersionFileName);
               const auto read = table == content.end()
                                     ? Failure{"no table"}
                                     : AssetBundles::AssetBundleManager::LoadAssetBundleTargetDatabase(table->second);
               const auto info = read ? read->GetAssetBundleInfo(package) : nullptr;
               const bool kept = holds(package + ".zip") != content.end() && info &&
                                 info->state == AssetBundles::AssetBundleState::Available;
               return kept ? "include download_page.steps \n expect scene SCN_Painting" : "";
             }});
}

}  // namespace
