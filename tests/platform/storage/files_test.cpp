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

constexpr std::array kStepsOfAWrite = {CreateFolder, Create, Write, Sync, Rename, SyncFolder};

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
    ASSERT_TRUE(Files::WriteText(file, "the old one"));
    Files::SetFaultSource([&](FileOperation step, const FilePath&) { return step == failing ? ENOSPC : 0; });
    EXPECT_THAT(Files::WriteText(file, "new").Error(), HasSubstr("No space left"));
    Files::SetFaultSource({});
    EXPECT_EQ(*Files::ReadText(file), failing == SyncFolder ? "new" : "the old one");
    EXPECT_THAT(NamesIn(file.parent_path()), ElementsAre("painting"));
  }
}

TEST_F(Storage, AProcessThatStopsAtAnyStepLeavesAWholeFileAndTheNextStartTidiesUp) {
  const FilePath file = Profile::Folder() / "saves/playset";
  for (const FileOperation last : kStepsOfAWrite) {
    SCOPED_TRACE(EnumName(last));
    ASSERT_TRUE(Files::WriteText(file, "the old one"));
    if (const pid_t child = fork()) {
      waitpid(child, nullptr, 0);
    } else {
      Files::SetFaultSource([&](FileOperation step, const FilePath&) { return step == last ? _exit(0), 0 : 0; });
      _exit(Files::WriteText(file, "new") ? 1 : 2);
    }
    ASSERT_TRUE(Profile::Open(options.profile));
    EXPECT_EQ(*Files::ReadText(file), last == SyncFolder ? "new" : "the old one");
    EXPECT_THAT(NamesIn(file.parent_path()), ElementsAre("playset"));
  }
}

TEST_F(Storage, SecretsAreForTheOwnerAndNamesFromOutsideAreJudged) {
  ASSERT_TRUE(Files::Write(scratch / "key", AsBytes("secret"), FileAccess::OwnerOnly));
  EXPECT_EQ(fs::status(scratch / "key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../a", "/a", "a\\b", {"a\0b", 3}}) {
    EXPECT_FALSE(Files::IsPlainName(name)) << name;
  }
  EXPECT_TRUE(Files::IsPlainName("..a b.zip"));
}

TEST_F(Storage, PreferencesKeepTheirKindsAndSaveThemselves) {
  const float silence = -std::numeric_limits<float>::infinity();
  Preferences::SetInt("runs", 3);
  Preferences::SetFloat("volume", silence);
  Preferences::SetString("name", "小\"明\n");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Pass(1);
  Preferences::SetInt("before the pause", 1);
  Application::SetPaused(true);
  Preferences::SetInt("never saved", 1);

  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("runs"), 3);
  EXPECT_EQ(Preferences::GetFloat("runs", 0.5f), 0.5f);
  EXPECT_EQ(Preferences::GetFloat("volume"), silence);
  EXPECT_EQ(Preferences::GetString("name"), "小\"明\n");
  EXPECT_TRUE(Preferences::HasKey("before the pause"));
  EXPECT_FALSE(Preferences::HasKey("gone") || Preferences::HasKey("never saved"));

  Preferences::SetInt("before the end", 1);
  runtime.reset();
  Preferences::Load();
  EXPECT_TRUE(Preferences::HasKey("before the end"));
}

TEST_F(Storage, AFailedSaveOfPreferencesIsLoggedAndTriedAgain) {
  Files::SetFaultSource([](FileOperation, const FilePath&) { return EIO; });
  Preferences::SetInt("runs", 1);
  Pass(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
  Files::SetFaultSource({});
  Pass(31);
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("runs"), 1);
}

TEST_F(Storage, DamagedPreferencesAreSetAsideWithoutBeingQuoted) {
  for (const char* damaged : {"", R"({"texts":{"token":"hush)", R"({"ints":{"a":"x"},"floats":{},"texts":{}})"}) {
    ASSERT_TRUE(Files::WriteText(Profile::Folder() / "Preferences.json", damaged));
    Preferences::Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
  }
  EXPECT_FALSE(WasLogged("hush"));
  EXPECT_THAT(NamesIn(Profile::Folder()),
              ElementsAre("Preferences.json.damaged", "Preferences.json.damaged2", "Preferences.json.damaged3"));
}

class BadStart : public EngineTest {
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

  options.profile = std::exchange(options.settings, {}) / "below a file";
  expectRefusal("cannot be written");

  options.profile = scratch;
  const FileDescriptor otherCopy(scratch, O_RDONLY);
  ASSERT_EQ(flock(otherCopy.Number(), LOCK_EX), 0);
  expectRefusal("in use by another running copy");
}

TEST_F(Storage, SettingsAreOverriddenKeyByKey) {
  ASSERT_TRUE(Files::WriteText(scratch / "settings.json", R"({"a": "mine", "b": "", "switch": true})"));
  ASSERT_TRUE(Settings::Override(scratch / "settings.json"));
  ASSERT_TRUE(Settings::AddDefaults(R"({"a": "1", "b": "2", "c": "3"})"));
  EXPECT_THAT((std::array{Settings::Get("a"), Settings::Get("b"), Settings::Get("c"), Settings::Get("switch")}),
              ElementsAre("mine", "", "3", "true"));
}

}  // namespace
