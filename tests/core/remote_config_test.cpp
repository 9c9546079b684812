/*
 * Runs the remote configuration service against a local server and checks which values, saved copy
 * and tag remain after each outcome. Cache prepares the copy with its tag, Serve sets the server's
 * answer, and Fetch starts the service and lets time pass, so a test prepares both sides before
 * fetching. The service loads the copy, asks for the server's tag with HEAD, and uses GET when the
 * tags do not match or the copy cannot be read. Results are read back from the service, the file,
 * the stored tag, the requests seen and the logged errors.
 */
#include "core/remote/remote_config.h"

#include "core/console/console_view.h"
#include "core/core_test.h"
#include "core/remote/app_store_version.h"
#include "core/remote/remote_file_stores.h"
#include "core/services/service_container.h"
#include "platform/base/names.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "support/damage.h"
#include "support/loopback_server.h"

namespace {

using namespace Quorrin::Configuration::Remote;

// The preference holding the tag that belongs to the saved copy. Tests read it to learn whether a
// download was kept.
constexpr char kETagKey[] = "Quorrin.RemoteConfigETag";

// `more` lands inside ConfigVars after Count, so a test can add another variable, repeat a name or
// pad the document.
std::string Document(int count, std::string_view more = "") {
  return fmt::format(R"(<AppRemoteConfig><ConfigVars><ConfigVar Name="Count" Value="{}"/>{}</ConfigVars>)"
                     "</AppRemoteConfig>",
                     count, more);
}

class RemoteConfiguration : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The deployment becomes part of the address: with qa the service asks below
    // /.qa.remoteconfig/, which is the path that Serve answers.
    AddResource("Data/Config/AppConfig.xml",
                R"(<Configuration><Meta Key="App.Deployment" Value="qa"/></Configuration>)");
    Settings::Set("RemoteConfig.BaseAddress", server.Address("/"));
  }

  // An empty `eTag` leaves the header out altogether, which is how a test gets a server that names
  // no tag.
  void Serve(std::string body, std::string eTag) {
    Reply reply{.body = std::move(body)};
    if (!eTag.empty()) reply.headers = {{"ETag", std::move(eTag)}};
    server.On("/.qa.remoteconfig/", reply);
  }

  // Copy and tag are stored separately, so a test can pair a copy with a tag that does not fit it.
  // Call this before Fetch, because the service loads the copy when it starts.
  void Cache(int count, std::string_view eTag) {
    ASSERT_TRUE(Files::WriteText(CopyPath(), Document(count)));
    Preferences::SetString(kETagKey, eTag);
  }

  /// Starts the service, and gives it time for all that needs no second try.
  Ref<IRemoteConfig> Fetch() {
    const Ref<IRemoteConfig> config = RemoteConfigFactory::Create();
    // One second covers the local requests but stays far below the 60 seconds before a failed
    // request is repeated.
    Pass(1);
    return config;
  }

  // HEAD alone means the tag settled the matter; HEAD followed by GET means a download was tried.
  std::vector<std::string> Methods() const {
    std::vector<std::string> methods;
    for (const SeenRequest& request : server.Requests()) methods.push_back(request.method);
    return methods;
  }

  static FilePath CopyPath() { return Profile::Folder() / "app.remoteconfig.xml"; }

  // The fixture is built anew for each test, so the list of seen requests starts empty.
  LoopbackServer server;
};

// The kinds are tried from the narrowest to String, which takes whatever is left. 12:30;21:06:15
// is a time followed by year, month and day, but hour 25 does not exist, so that text stays a
// String. 3000000000 exceeds the largest Int32, 2147483647, and becomes a Single. Spaces and case
// do not matter for Booleans, and a decimal comma or a second point makes no number.
TEST(ConfigValues, TheFirstKindThatFitsDecides) {
  const std::pair<const char*, const char*> cases[] = {
      {"12:30;21:06:15", "DateTime 2021-06-15 12:30:00"},
      {"25:30;21:06:15", "String 25:30;21:06:15"},
      {" TRUE ", "Boolean True"},
      {"+30", "Int32 30"},
      {"3000000000", "Single 3000000000"},
      {"1.5", "Single 1.5"},
      {"1,5", "String 1,5"},
      {"2.5.1", "String 2.5.1"},
      {"nan", "String nan"},
      {"", "String "},
  };
  for (const auto& [text, expected] : cases) {
    const ConfigValue value = ParseConfigValue(text);
    EXPECT_EQ(fmt::format("{} {}", KindName(value), ToText(value)), expected);
  }
}

TEST_F(RemoteConfiguration, AChangedFileReplacesTheCopyAndItsTag) {
  Cache(1, "old");
  Serve(Document(2), "new");
  // Subscribing before Fetch lets the test hear both updates: 1 from the saved copy, then 2 from
  // the download.
  RemoteConfigFactory::Create()->AddRemoteConfigUpdatedEvent(
      {this,
       [this](Ref<IRemoteConfig> config) { calls.push_back(std::to_string(*config->TryGetValue<int>("Count"))); }});
  // Count is held as an Int32, and asking for another type finds nothing instead of converting it.
  EXPECT_FALSE(Fetch()->TryGetValue<float>("Count"));
  EXPECT_THAT(calls, ElementsAre("1", "2"));
  EXPECT_EQ(*Files::ReadText(CopyPath()), Document(2));
  EXPECT_EQ(Preferences::GetString(kETagKey), "new");
}

TEST_F(RemoteConfiguration, ACurrentCopyIsNotDownloadedAndALateSubscriberHearsAtOnce) {
  Cache(1, "same");
  Serve(Document(2), "same");
  // The values are already loaded here, so the subscriber is called during the subscription
  // itself.
  Fetch()->AddRemoteConfigUpdatedEvent({this, [this](Ref<IRemoteConfig>) { calls.push_back("updated"); }});
  EXPECT_THAT(Methods(), ElementsAre("HEAD"));
  EXPECT_EQ(calls.size(), 1);

  // A variable added from the console counts as an update too, and its text gets a kind by the
  // same rules as one from the file.
  Quorrin::UI::ConsoleView::ExecuteCommand("remote_cfg_add", {"Speed", "0.5"});
  EXPECT_EQ(calls.size(), 2);
  EXPECT_EQ(RemoteConfigFactory::Create().As<RemoteConfig>()->ToString(), "[Count: 1 (Int32)]\n[Speed: 0.5 (Single)]");
}

TEST_F(RemoteConfiguration, AMissingTagNeverMakesACopyCurrent) {
  Cache(1, "");
  Serve(Document(2), "");
  // Two empty tags do not count as equal, so a GET follows. Its answer has no tag either and is
  // not taken, which leaves Count at 1.
  EXPECT_EQ(Fetch()->TryGetValue<int>("Count"), 1);
  EXPECT_THAT(Methods(), ElementsAre("HEAD", "GET"));
  EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("RemoteConfig: ETag not found for url: ")));
}

TEST_F(RemoteConfiguration, ADamagedCopyIsDownloadedAgainWhateverItsTag) {
  Serve(Document(2), "same");
  // An unclosed document, a wrong root element and a different format: none of them can be read as
  // a configuration. The stored tag equals the server's, so only the damage can cause the
  // download.
  for (const char* damaged : {"<AppRemoteConfig>", "<Preferences/>", R"({"ConfigVars": []})"}) {
    Cache(1, "same");
    ASSERT_TRUE(Files::WriteText(CopyPath(), damaged));
    const Ref<IRemoteConfig> config = Fetch();
    EXPECT_EQ(config->TryGetValue<int>("Count"), 2) << damaged;
    EXPECT_THAT(TakeErrors(), testing::Contains("RemoteConfig: Local remoteconfig.xml is invalid!"));
    // The service has to be gone before the next round, or Fetch would not start one that loads
    // the newly damaged copy.
    Destroy(config.As<RemoteConfig>()->Object());
    Frames();
  }
}

TEST_F(RemoteConfiguration, ABadDownloadLeavesValuesCopyAndTagAlone) {
  Cache(1, "old");
  // Count appears twice, as 2 and as 3. The whole document is refused, so neither value replaces
  // the 1 from the copy.
  Serve(Document(2, R"(<ConfigVar Name="Count" Value="3"/>)"), "new");
  EXPECT_EQ(Fetch()->TryGetValue<int>("Count"), 1);
  EXPECT_EQ(*Files::ReadText(CopyPath()), Document(1));
  EXPECT_EQ(Preferences::GetString(kETagKey), "old");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("twice")));
}

TEST_F(RemoteConfiguration, ADocumentLongerThanAnyConfigurationIsRefusedAsItArrives) {
  Cache(1, "old");
  // The comment alone is as long as the limit, so the elements around it push the document past
  // 1048576 bytes although it is otherwise valid.
  Serve(Document(2, fmt::format("<!--{}-->", std::string(kLargestRemoteFileBytes, '.'))), "new");
  EXPECT_EQ(Fetch()->TryGetValue<int>("Count"), 1);
  EXPECT_EQ(Preferences::GetString(kETagKey), "old");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Refused the answer"), HasSubstr("longer than the 1048576 bytes")));
}

class DamagedRemoteConfiguration : public RemoteConfiguration, public testing::WithParamInterface<Damage> {
 protected:
  Bytes Spoilt(std::string_view text) { return Damaged(ToBytes(text), GetParam(), random); }

  // Seeding with the kind of damage makes each case spoil the same bytes on every run.
  RandomSource random{static_cast<std::uint64_t>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Each, DamagedRemoteConfiguration, testing::ValuesIn(kDamages),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(DamagedRemoteConfiguration, IsReplacedInTheProfileAndNeverKeptFromTheServer) {
  // Flipped bits and longer numbers may leave a document that still reads, but no other damage does.
  const bool mayRead = GetParam() == Damage::BytesFlipped || GetParam() == Damage::HugeLengths;

  // Cache writes a good copy and the matching tag, then only the file is spoilt. With equal tags,
  // a value of 2 proves that the damage was noticed.
  Cache(1, "same");
  ASSERT_TRUE(Files::Write(CopyPath(), Spoilt(Document(1))));
  Serve(Document(2), "same");
  const Ref<IRemoteConfig> fromCopy = Fetch();
  if (!mayRead) {
    EXPECT_EQ(fromCopy->TryGetValue<int>("Count"), 2);
  }
  Destroy(fromCopy.As<RemoteConfig>()->Object());
  Frames();

  // The second half reverses the roles: the copy is good again and the server's document is
  // spoilt.
  Cache(1, "old");
  const Bytes served = Spoilt(Document(2));
  Serve(std::string(AsText(served)), "new");
  const Ref<IRemoteConfig> fromServer = Fetch();
  // Whatever was kept came with its own tag.
  const bool kept = Preferences::GetString(kETagKey) == "new";
  // File and tag must change together: the tag new goes with exactly the served bytes, the tag old
  // with the untouched copy.
  EXPECT_EQ(*Files::Read(CopyPath()), kept ? served : ToBytes(Document(1)));
  if (!kept) {
    EXPECT_EQ(fromServer->TryGetValue<int>("Count"), 1);
  }
  EXPECT_TRUE(mayRead || !kept);
  TakeErrors();
}

TEST_F(RemoteConfiguration, TheTagIsStoredOnlyAfterAGoodWrite) {
  Cache(1, "old");
  Serve(Document(2), "new");
  // Set after Cache, whose own write of the .xml copy would fail as well.
  Files::SetFaultSource([](FileOperation, const FilePath& path) { return path.extension() == ".xml" ? ENOSPC : 0; });
  EXPECT_EQ(Fetch()->TryGetValue<int>("Count"), 2);
  // The downloaded value is used in memory, but the old tag stays, so it still differs from the
  // server's and cannot vouch for a copy that was never written.
  EXPECT_EQ(Preferences::GetString(kETagKey), "old");
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(RemoteConfiguration, AFailedRequestIsRepeatedAMinuteAfterTheNetworkIsBack) {
  Device::Given().reachability = Reachability::None;
  const Ref<IRemoteConfig> config = Fetch();
  EXPECT_TRUE(WasLogged(", trying again in 60 seconds"));
  Serve(Document(2), "new");
  // Longer than the 60 seconds announced, to show that the wait does not run out while the network
  // is away. After its return 59 seconds are too few and 61 are enough.
  Pass(70);
  Device::Given().reachability = Reachability::LocalNetwork;
  Pass(59);
  EXPECT_FALSE(config->TryGetValue<int>("Count"));
  Pass(2);
  EXPECT_EQ(config->TryGetValue<int>("Count"), 2);
}

TEST_F(RemoteConfiguration, TheWatchingVariantReadsAnEditedCopyWithoutAnyServer) {
  Settings::Set("RemoteConfig.BaseAddress", "");
  Cache(1, "");
  const auto config = SceneObject::Create("Watcher")->AddComponent<S3RemoteConfigEditor>();
  Pass(3);
  ASSERT_TRUE(Files::WriteText(CopyPath(), S3RemoteConfigEditor::sampleRemoteConfig));
  // Moves the file time forward by a second, so the change shows even where both writes get the
  // same time.
  last_write_time(CopyPath(), last_write_time(CopyPath()) + std::chrono::seconds(1));
  Pass(3);
  EXPECT_EQ(config->ToString(), "[Sample: 1 (Int32)]");
  EXPECT_THAT(TakeErrors(), ElementsAre("RemoteConfig: Local remote config file changed, reloading..."));
}

TEST_F(RemoteConfiguration, AFileStoreFetchesAMissingCopyWhateverItsTag) {
  Settings::Set("hostURL", server.Address("/"));
  // The tag matches the server's but there is no file, so a second request must fetch it. The text
  // is stored as it came, without being read as a configuration.
  Preferences::SetString("Quorrin.MosaroRemoteConfigETag", "same");
  Serve("anything", "same");
  MosaroRemoteConfig::Instance();
  Pass(1);
  EXPECT_EQ(server.Requests("/.qa.remoteconfig/1.0.0/mosaroConfig.xml").size(), 2);
  EXPECT_EQ(*Files::ReadText(Profile::Folder() / "1.0.0/mosaroConfig.xml"), "anything");
}

TEST_F(RemoteConfiguration, TheStoreVersionHasDefaultsUntilAServiceNamesOne) {
  const auto version = Quorrin::AppStoreVersion::AppStoreVersion::Instance();
  // The argument is null in both calls; the second differs only in that the container now has a
  // service to read from.
  version->OnRemoteConfigReady(nullptr);
  EXPECT_TRUE(version->Properties().isEnabled);
  EXPECT_EQ(version->Properties().minVersion, "1.0.0");

  // With two points 2.5.1 is no number, so it arrives as the String that a version needs.
  Serve(Document(1, R"(<ConfigVar Name="Common.App.AppStoreVersion.MinVersion" Value="2.5.1"/>)"), "tag");
  ServiceContainer::AddService<IRemoteConfig>(Fetch());
  version->OnRemoteConfigReady(nullptr);
  EXPECT_EQ(version->Properties().minVersion, "2.5.1");
}

}  // namespace
