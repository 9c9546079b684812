/*
 * Covers the XML configuration, its overrides from Settings, and the log file. Configuration text
 * passes through the serializer into an ordered store; the service merges stored settings over it
 * and logs the result. The log file tests read the file back while the log is still open, so they
 * depend on lines being written without delay.
 */
#include "core/configuration/configuration_serializer.h"
#include "core/configuration/configuration_service.h"
#include "core/console/file_system_log.h"
#include "core/core_test.h"
#include "platform/base/strings.h"
#include "platform/storage/settings.h"

using namespace Quorrin::Configuration::Local;
using Quorrin::Collections::DataItems;
using Quorrin::Logs::FileSystemLog;
using LocalConfiguration = CoreTest;
using FileLog = CoreTest;

TEST_F(LocalConfiguration, DocumentsKeepTheirOrderAndSurviveWriting) {
  const auto store = ConfigurationSerializer::Deserialize(R"(<Configuration><!-- note -->
      <Meta Key="a" Value="1"></Meta> <Meta Key="b" Value="&lt;"/> <Meta Key="a" Value="3"/> </Configuration>)");
  // A repeated key keeps its first place and takes the last value, so "a" stays ahead of "b" but
  // holds 3. Keys are case-sensitive.
  EXPECT_EQ(store.Items(), (DataItems{{"a", "3"}, {"b", "<"}}));
  EXPECT_FALSE(store.TryGetValue("A"));

  ConfigurationSerializer::Serialize(store, scratch / "copy.xml");
  EXPECT_EQ(ConfigurationSerializer::Deserialize(*Files::ReadText(scratch / "copy.xml")).Items(), store.Items());

  // A foreign root gives an empty store, whereas an unclosed root, a Meta without a Key or an
  // unknown element throws.
  EXPECT_THAT(ConfigurationSerializer::Deserialize(R"(<Other><Meta Key="a"/></Other>)").Items(), IsEmpty());
  for (const char* bad : {"<Configuration>", "<Configuration><Meta/></Configuration>",
                          R"(<Configuration><Entry Key="a"/></Configuration>)"}) {
    EXPECT_THROW(ConfigurationSerializer::Deserialize(bad), std::runtime_error) << bad;
  }
}

TEST_F(LocalConfiguration, SettingsOverrideItsOwnKeysAndNoOthersReachTheLog) {
  AddResource("Data/Config/AppConfig.xml", R"(<Configuration><Meta Key="App.Deployment" Value="production"/>
                                              <Meta Key="App.Version" Value="2"/></Configuration>)");
  // An empty override still replaces "production": the log shows a blank value, and
  // DeploymentTarget answers "staging" for it.
  Settings::Set("App.Deployment", "");
  // The configuration does not have this key, so its value must stay out of the log.
  Settings::Set("Some.Secret", "hush");
  EXPECT_EQ(ConfigurationService::Instance()->DeploymentTarget(), "staging");
  EXPECT_TRUE(WasLogged(" --- App Configuration --- \nApp.Deployment: \nApp.Version: 2\n\n"));
  EXPECT_FALSE(WasLogged("hush"));
}

TEST_F(FileLog, HoldsThisRunAloneAndEveryLineAtOnce) {
  // Old content longer than the new lines would show through if the file were not emptied at the
  // start.
  ASSERT_TRUE(Files::WriteText(FileSystemLog::Path(), std::string(2000, 'x')));
  FileSystemLog::Instance();
  Log::Warning("careful");
  Log::Exception(std::runtime_error("broken"));
  TakeErrors();
  // The exception takes a second line for its trace, and the final newline yields the empty last
  // piece.
  EXPECT_THAT(Split(*Files::ReadText(FileSystemLog::Path()), '\n'),
              ElementsAre(testing::MatchesRegex(R"(..:..:.. \[WARNING\] - careful)"),
                          testing::EndsWith(" [EXCEPTION] - broken"), testing::StartsWith("at 0x"), ""));
}

TEST_F(FileLog, AFullDiskDoesNotStopTheApp) {
  // On Linux, writes to /dev/full fail with "no space left", while opening it succeeds. A failed
  // write must not be logged as an error.
  std::filesystem::create_symlink("/dev/full", FileSystemLog::Path());
  EXPECT_TRUE(FileSystemLog::Instance()->IsInitialized());
  Log::Info("lost");
  Log::Info("lost too");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}
