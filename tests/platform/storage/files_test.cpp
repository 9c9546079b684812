/*
 * Checks that stored data is found whole after any step of a write has failed or the process has
 * ended there, and that preferences, profile and settings cope with bad files.
 * Files::SetFaultSource installs a function that is asked before each file step: 0 lets the step
 * go ahead, an errno value makes it fail. It stays in force until it is replaced, so tests that
 * set one in their own process clear it with an empty one before they go on. The fixture supplies
 * a scratch folder, the start options and a running runtime.
 */
#include "platform/storage/files.h"

#include <sys/file.h>
#include <sys/wait.h>

#include "platform/base/names.h"
#include "platform/runtime/application.h"
#include "platform/storage/file_descriptor.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using enum FileOperation;

// Rename is the step that puts the new content under the file's name, so only a failure or stop at
// SyncFolder, which follows it, finds the new text in place.
constexpr std::array kStepsOfAWrite = {CreateFolder, Create, Write, Sync, Rename, SyncFolder};

// Sorted because a directory iterator promises no order. Hidden files are listed as well, so a
// temporary file left behind shows up.
std::vector<std::string> NamesIn(const FilePath& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

using Storage = EngineTest;

TEST_F(Storage, AWriteThatFailsAtAnyStepSaysSoAndLeavesAWholeFile) {
  const FilePath file = scratch / "new/folder/painting";
  for (const FileOperation failing : kStepsOfAWrite) {
    SCOPED_TRACE(EnumName(failing));
    // Writes the old text without faults at the start of each round. The folder exists after this,
    // yet a fault at CreateFolder must still make the next write fail.
    ASSERT_TRUE(Files::WriteText(file, "the old one"));
    Files::SetFaultSource([&](FileOperation step, const FilePath&) { return step == failing ? ENOSPC : 0; });
    EXPECT_THAT(Files::WriteText(file, "new").Error(), HasSubstr("No space left"));
    // Cleared before the file is read and before the next round writes its old text, which would
    // fail otherwise.
    Files::SetFaultSource({});
    // A failed SyncFolder is reported as an error although the new text already stands under the
    // name, so an error does not always mean the old content.
    EXPECT_EQ(*Files::ReadText(file), failing == SyncFolder ? "new" : "the old one");
    EXPECT_THAT(NamesIn(file.parent_path()), ElementsAre("painting"));
  }
}

TEST_F(Storage, AProcessThatStopsAtAnyStepLeavesAWholeFileAndTheNextStartTidiesUp) {
  const FilePath file = Profile::Folder() / "saves/playset";
  for (const FileOperation last : kStepsOfAWrite) {
    SCOPED_TRACE(EnumName(last));
    ASSERT_TRUE(Files::WriteText(file, "the old one"));
    // The parent waits until the child is gone, so the files are at rest when the profile is
    // opened below.
    if (const pid_t child = fork()) {
      waitpid(child, nullptr, 0);
    } else {
      // _exit does not return and runs no destructors or exit handlers, so nothing tidies up, as
      // when a process is killed. The comma and the second 0 only give both branches the type int.
      Files::SetFaultSource([&](FileOperation step, const FilePath&) { return step == last ? _exit(0), 0 : 0; });
      // Reached only if the chosen step never came. It keeps the child from running on into the
      // rest of the test.
      _exit(Files::WriteText(file, "new") ? 1 : 2);
    }
    // Plays the part of the next start: it removes the temporary file that the child may have left
    // beside the playset.
    ASSERT_TRUE(Profile::Open(options.profile));
    EXPECT_EQ(*Files::ReadText(file), last == SyncFolder ? "new" : "the old one");
    EXPECT_THAT(NamesIn(file.parent_path()), ElementsAre("playset"));
  }
}

/// The files of a folder by their names, hidden ones too.
std::map<std::string, std::string> ContentOf(const FilePath& folder) {
  // As a map this can be compared whole with the expected files, and a leftover journal or
  // put-aside file counts as a difference.
  std::map<std::string, std::string> content;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    content[entry.path().filename()] = *Files::ReadText(entry.path());
  }
  return content;
}

TEST_F(Storage, AGroupOfFilesIsAllOldOrAllNewWhereverItFailsOrStops) {
  const FilePath folder = scratch / "painting";
  // "mirrored" is missing here but present in the new group, so going back must also delete a file
  // and not just restore two.
  const std::map<std::string, std::string> old{{"colours", "old colours"}, {"sticker", "old sticker"}};
  const std::map<std::string, std::string> fresh{
      {"colours", "new colours"}, {"sticker", "new sticker"}, {"mirrored", "new mirrored"}};
  const auto reset = [&] {
    fs::remove_all(folder);
    for (const auto& [name, text] : old) ASSERT_TRUE(Files::WriteText(folder / name, text));
  };
  // Tells whether the group claimed to be written and kept.
  const auto write = [&](Files::FaultSource faults) {
    FileGroup group(folder, "fox_03");
    for (const auto& [name, text] : fresh) group.Add(name, ToBytes(text));
    Files::SetFaultSource(std::move(faults));
    const bool kept = group.Write() && group.Keep();
    // Cleared while the group still lives, so whatever its destructor does to bring back the old
    // files meets no fault.
    Files::SetFaultSource({});
    return kept;
  };

  reset();
  std::vector<std::string> steps;
  // A first run without faults lists the steps; their number then decides how many rounds the loop
  // below makes.
  ASSERT_TRUE(write([&](FileOperation step, const FilePath& path) {
    steps.push_back(fmt::format("{} {}", EnumName(step), path.filename().string()));
    return 0;
  }));
  EXPECT_EQ(ContentOf(folder), fresh);
  // Besides showing that steps were recorded, this keeps the unsigned steps.size() - 3 below from
  // wrapping around.
  ASSERT_GT(steps.size(), 15);

  // The round with failing equal to steps.size() meets no fault, since the steps count from 0, and
  // shows the finished state.
  for (size_t failing = 0; failing <= steps.size(); ++failing) {
    SCOPED_TRACE(failing < steps.size() ? "At " + steps[failing] : "After the last step");
    reset();
    const FilePath stopped = scratch / "stopped";
    fs::remove_all(stopped);
    size_t step = 0;
    const bool kept = write([&](FileOperation, const FilePath&) {
      // Copies the folder as it is just before the step, which is what a process stopping there
      // would leave. The copy is made by the standard library and so does not count as a step.
      if (step == failing) fs::copy(folder, stopped, fs::copy_options::recursive);
      // The count goes on after the fault, so exactly one step fails and the steps that bring back
      // the old files go through.
      return step++ == failing ? EIO : 0;
    });
    if (!fs::exists(stopped)) fs::copy(folder, stopped, fs::copy_options::recursive);
    // Once the journal is deleted, only the deletion of the two old files that were put aside can still fail.
    EXPECT_EQ(kept, failing >= steps.size() - 2);
    // When one of the last two steps failed, the group is kept but an old file put aside is still
    // there; this removes it.
    Files::DeleteUnfinishedWrites(folder);
    EXPECT_EQ(ContentOf(folder), kept ? fresh : old);

    // The process stopped before this step: the next start brings back the old files, or finds the new ones kept.
    Files::DeleteUnfinishedWrites(stopped);
    const auto found = ContentOf(stopped);
    EXPECT_TRUE(found == old || found == fresh) << testing::PrintToString(found);
    // The bound is one step earlier than that of kept. With 20 steps, a stop just before step 17
    // already leaves the new files, while an error at step 17 makes the group bring back the old
    // ones.
    EXPECT_EQ(found == fresh, failing >= steps.size() - 3);
  }
}

TEST_F(Storage, AGroupThatIsNotKeptBringsBackTheOldFiles) {
  const FilePath folder = scratch / "painting";
  ASSERT_TRUE(Files::WriteText(folder / "colours", "old"));
  for (const bool rolledBack : {true, false}) {
    {
      // The inner block ends the group's life before the folder is checked. In the second round
      // nobody calls RollBack or Keep, so the destructor has to restore the files.
      FileGroup group(folder, "fox_03");
      group.Add("colours", ToBytes("new"));
      group.Add("tile", ToBytes("new"));
      ASSERT_TRUE(group.Write());
      // Write already puts the new files in their places; Keep only makes that final.
      EXPECT_EQ(*Files::ReadText(folder / "colours"), "new");
      if (rolledBack) {
        EXPECT_TRUE(group.RollBack());
        EXPECT_FALSE(group.Keep());
      }
    }
    EXPECT_THAT(NamesIn(folder), ElementsAre("colours"));
    EXPECT_EQ(*Files::ReadText(folder / "colours"), "old");
  }
}

TEST_F(Storage, SecretsAreForTheOwnerAndNamesFromOutsideAreJudged) {
  ASSERT_TRUE(Files::Write(scratch / "key", AsBytes("secret"), FileAccess::OwnerOnly));
  EXPECT_EQ(fs::status(scratch / "key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // The last name is given with its length, because the zero inside it would otherwise end it
  // after the "a".
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../a", "/a", "a\\b", {"a\0b", 3}}) {
    EXPECT_FALSE(Files::IsPlainName(name)) << name;
  }
  // Two leading dots and a space are fine as long as the whole name is not "..".
  EXPECT_TRUE(Files::IsPlainName("..a b.zip"));
}

TEST_F(Storage, PreferencesKeepTheirKindsAndSaveThemselves) {
  // JSON has no number for infinity, so this value needs a form of its own in the file.
  const float silence = -std::numeric_limits<float>::infinity();
  Preferences::SetInt("runs", 3);
  Preferences::SetFloat("volume", silence);
  Preferences::SetString("name", "小\"明\n");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  // Time alone has to bring the save here. Below, the pause saves at once, and what is set after
  // it is lost because Load replaces the values in memory by those of the file.
  Pass(1);
  Preferences::SetInt("before the pause", 1);
  Application::SetPaused(true);
  Preferences::SetInt("never saved", 1);

  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("runs"), 3);
  // An integer is not converted when a float is asked for: the fallback comes back.
  EXPECT_EQ(Preferences::GetFloat("runs", 0.5f), 0.5f);
  EXPECT_EQ(Preferences::GetFloat("volume"), silence);
  EXPECT_EQ(Preferences::GetString("name"), "小\"明\n");
  EXPECT_TRUE(Preferences::HasKey("before the pause"));
  EXPECT_FALSE(Preferences::HasKey("gone") || Preferences::HasKey("never saved"));

  Preferences::SetInt("before the end", 1);
  // Ending the runtime is the third occasion for a save, with no time passed since the value was
  // set.
  runtime.reset();
  Preferences::Load();
  EXPECT_TRUE(Preferences::HasKey("before the end"));
}

TEST_F(Storage, AFailedSaveOfPreferencesIsLoggedAndTriedAgain) {
  Files::SetFaultSource([](FileOperation, const FilePath&) { return EIO; });
  Preferences::SetInt("runs", 1);
  Pass(2);
  // Exactly one error: a save that fails is not tried again and logged at every frame.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
  Files::SetFaultSource({});
  // Nothing is set anew, so the unsaved value must have stayed in memory and the next try must
  // come by itself within this span.
  Pass(31);
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("runs"), 1);
}

TEST_F(Storage, DamagedPreferencesAreSetAsideWithoutBeingQuoted) {
  // An empty file, a text cut off in the middle, and well-formed JSON with a text where an integer
  // belongs.
  for (const char* damaged : {"", R"({"texts":{"token":"hush)", R"({"ints":{"a":"x"},"floats":{},"texts":{}})"}) {
    ASSERT_TRUE(Files::WriteText(Profile::Folder() / "Preferences.json", damaged));
    Preferences::Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
  }
  // The second text holds this word as a value; an error message that quoted the place of the
  // mistake would bring it into the log.
  EXPECT_FALSE(WasLogged("hush"));
  // Each damaged file gets a name of its own, so a later one does not overwrite an earlier one.
  EXPECT_THAT(NamesIn(Profile::Folder()),
              ElementsAre("Preferences.json.damaged", "Preferences.json.damaged2", "Preferences.json.damaged3"));
}

class BadStart : public EngineTest {
  // Left empty so that no runtime is started; the test calls Runtime::Start itself and changes the
  // options before each try.
  void SetUp() override {}
};

TEST_F(BadStart, EachBadInputGivesOneLine) {
  const auto expectRefusal = [&](const char* reason) {
    EXPECT_THAT(Runtime::Start(options).Error(), testing::AllOf(HasSubstr(reason), testing::Not(HasSubstr("\n"))));
  };
  options.settings = scratch / "settings.json";
  expectRefusal("Cannot read");
  for (const char* text : {"{\n\"a\": ", "[]", R"({"a": {}})"}) {
    ASSERT_TRUE(Files::WriteText(options.settings, text));
    expectRefusal("is not valid");
  }

  // The settings file becomes the parent of the profile folder, which cannot be created below a
  // regular file. The exchange also empties the settings path, so the start gets past the settings
  // and reaches the profile.
  options.profile = std::exchange(options.settings, {}) / "below a file";
  expectRefusal("cannot be written");

  options.profile = scratch;
  // A flock belongs to the opened file and not to the process, so this one stands in the way of
  // the start although both are in the same process. It must live until the last check.
  const FileDescriptor otherCopy(scratch, O_RDONLY);
  ASSERT_EQ(flock(otherCopy.Number(), LOCK_EX), 0);
  expectRefusal("in use by another running copy");
}

TEST_F(Storage, SettingsAreOverriddenKeyByKeyByTextsOfKnownKeys) {
  ASSERT_TRUE(Settings::AddDefaults(R"({"a": "1", "b": "2", "c": "3", "switch": true})"));
  const FilePath file = scratch / "settings.json";
  // An empty text is a value and replaces the default. Build.Key has no default and passes only
  // because the call names it as allowed.
  ASSERT_TRUE(Files::WriteText(file, R"({"a": "mine", "b": "", "Build.Key": "x"})"));
  ASSERT_TRUE(Settings::Override(file, {"Build.Key"}));
  EXPECT_THAT((std::array{Settings::Get("a"), Settings::Get("b"), Settings::Get("c"), Settings::Get("switch"),
                          Settings::Get("Build.Key")}),
              ElementsAre("mine", "", "3", "true", "x"));

  // A slip of the pen is refused whole.
  const std::pair<const char*, const char*> refused[] = {
      {R"({"a": "again", "A": "x"})", "there is no setting \"A\""},
      {R"({"a": "again", "c": 4})", "the value of \"c\" must be a text"},
      {R"({"a": "again", "switch": false})", "the value of \"switch\" must be a text"},
  };
  // Each text starts with a valid "a", which must not be taken over either when a later key is
  // refused.
  for (const auto& [text, reason] : refused) {
    ASSERT_TRUE(Files::WriteText(file, text));
    EXPECT_THAT(Settings::Override(file).Error(), HasSubstr(reason));
    EXPECT_EQ(Settings::Get("a"), "mine");
  }
}

}  // namespace
