/*
 * Checks the version table: its exact bytes, how a server's table is merged into the one in use,
 * and what survives bad answers, failed saves, restarts and quitting. Most tests shape the saved
 * table, the built-in one or the server's before StartContent, since the first refresh happens
 * there, and then use PassAnHour for later refreshes. The table in memory is examined through the
 * manager and the one on disk through Saved, because a change can reach the first without the
 * second.
 */
#include "content/packages/content_server_test.h"
#include "content/packages/download_steps.h"
#include "core/utils/crypto_utility.h"
#include "platform/device/device.h"
#include "platform/runtime/application.h"
#include "platform/storage/ciphers.h"
#include "platform/storage/message_pack.h"
#include "platform/storage/settings.h"

namespace {

using namespace AssetBundles;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class VersionTable : public ContentServerTest {
 protected:
  void Offer(const std::string& table) { server.On(OnServer("assetBundleVersion.dat"), {table}); }

  void StartWithAllDownloaded() {
    StartContent();
    for (const char* name : {"alpha", "beta", "gamma"}) Download(name);
    AwaitOutcomes(3);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int index = 0; index < manager->GetNumAssetBundles(); ++index)
      names.push_back(manager->GetAssetBundleName(index));
    return names;
  }

  // Reads the file and not the manager, so it shows what the next start would find. It needs a
  // saved table that is not enciphered.
  static AssetBundleTargetDataBase Saved() {
    return *AssetBundleTargetDataBase::Unpack(*Files::Read(OnDevice("assetBundleVersion.dat")));
  }
};

TEST(VersionTableFile, HasExactlyTheAgreedBytes) {
  // 200 is too large for a signed byte and 5,000,000 for two bytes, so the wider integer forms are
  // written too.
  const AssetBundleInfo record{"a", "h", "", 200, 5'000'000, ".zip", AssetBundleState::NotDownloaded, 1};
  AssetBundleTargetDataBase table{"Android"};
  table.Add(record);
  // The suffix at the end makes this a string with a known length. Without it, the text would stop
  // at the first zero byte.
  const std::string expected =
      "\202\253buildTarget\247Android\262lstAssetBundleInfo\204\246_items\224"
      "\211\257assetBundleName\241a\257hashAssetBundle\241h\261hashAssetsContent\240"
      "\247version\xd1\x00\xc8\244size\xd2\x00\x4c\x4b\x40\251extension\244.zip\246bundle\xc0"
      "\245state\201\247value__\x03\260downloadProgress\xca\x3f\x80\x00\x00"
      "\xc0\xc0\xc0\245_size\x01\250_version\x01\251_syncRoot\xc0"s;
  EXPECT_EQ(AsText(table.Pack()), expected);
  EXPECT_EQ(*AssetBundleTargetDataBase::Unpack(AsBytes(expected))->GetAssetBundleInfo("A"), record);

  // Every shortened table, down to the empty one, must be refused. A changed byte may still leave
  // a readable table, so there the test only asks that nothing is thrown.
  for (size_t index = 0; index < expected.size(); ++index) {
    EXPECT_FALSE(AssetBundleTargetDataBase::Unpack(AsBytes(expected.substr(0, index)))) << index;
    Bytes damaged = ToBytes(expected);
    damaged[index] ^= 0xff;
    EXPECT_NO_THROW(static_cast<void>(AssetBundleTargetDataBase::Unpack(damaged))) << index;
  }
}

TEST(VersionTableFile, MissingFieldsAreZeroAndTheCountIsChecked) {
  const auto tableOfSize = [](int size) {
    MessagePackWriter writer;
    // The list always has two slots, one record and one nil, while the count varies. 1 fits; 2
    // would count the nil as a record, 3 goes beyond the slots, and -1 is no count.
    writer.Map(1).Text("lstAssetBundleInfo").Map(2).Text("_size").Integer(size).Text("_items").Array(2);
    // The unknown key comes first and has a nested value, so the reader must skip all of it to
    // find the name.
    writer.Map(2).Text("unknown").Array(1).Nil().Text("assetBundleName").Text("a").Nil();
    return AssetBundleTargetDataBase::Unpack(writer.Written());
  };
  // The record gives no state, and Available is the state whose value is zero.
  EXPECT_EQ(tableOfSize(1)->GetAssetBundleInfo("a")->state, AssetBundleState::Available);
  for (const int size : {-1, 2, 3}) EXPECT_FALSE(tableOfSize(size)) << size;
}

TEST_F(VersionTable, WithoutANetworkTheBuiltInOneServesAndIsSavedAtAPause) {
  // Set before the start, because the first refresh would otherwise ask the server.
  Device::Given().reachability = Reachability::None;
  StartContent();
  EXPECT_THAT(Names(), ElementsAre("alpha", "beta", "gamma"));
  EXPECT_TRUE(server.Requests().empty());
  // A table taken from the app itself stays in memory until the pause saves it.
  EXPECT_FALSE(Files::Exists(OnDevice("assetBundleVersion.dat")));
  Application::SetPaused(true);
  EXPECT_EQ(Saved().lstAssetBundleInfo.size(), 3u);
}

TEST_F(VersionTable, AnHourlyMergeRaisesDropsAndAppends) {
  StartWithAllDownloaded();
  // Matches "alpha" in spite of the capitals. The version is the same and there is no hash, so the
  // new size is ignored.
  Info resized = Record("ALPHA");
  resized.size = 7;
  // A raised version's hash describes its new file, which would be refused against the old one.
  Info raised = Record("beta", 2);
  raised.hashAssetBundle = "0b";
  Offer(TableOf({Record("delta"), resized, raised}));
  PassAnHour();

  // Known packages keep their places and "delta" goes to the end, although the server lists it
  // first.
  EXPECT_THAT(Names(), ElementsAre("alpha", "beta", "delta"));
  // "alpha" still counts 100 and not 7, "beta" has the 200 of version 2, and "delta" adds 100.
  EXPECT_EQ(assets->GetTotalAssetBundleSizeBytes(), 100 + 200 + 100);
  EXPECT_EQ(manager->GetAssetBundleState("Alpha"), State::Available);
  EXPECT_EQ(manager->GetAssetBundleState("beta"), State::NotDownloaded);
  EXPECT_EQ(manager->GetAssetBundleState("gamma"), State::Invalid);
  // A raised version makes the old file useless, and a dropped record leaves its file without an
  // owner, so both are deleted.
  EXPECT_FALSE(Files::Exists(OnDevice("beta.zip")) || Files::Exists(OnDevice("gamma.zip")));
  EXPECT_EQ(Saved().GetAssetBundleInfo("beta")->version, 2);
  EXPECT_EQ(Saved().GetAssetBundleInfo("beta")->hashAssetBundle, "0b");

  ASSERT_TRUE(Files::Delete(OnDevice("alpha.zip")));
  // The file was deleted without telling the manager, so the state has to follow what is on the
  // disk.
  EXPECT_EQ(manager->GetAssetBundleState("alpha"), State::NotDownloaded);
  EXPECT_EQ(assets->GetDownloadProgress("alpha"), 0);
}

TEST_F(VersionTable, AHashThatTheSameVersionGivesAnewIsTakenAndAFileThatMatchesItKept) {
  StartWithAllDownloaded();
  const Bytes file = *Files::Read(OnDevice("alpha.zip"));
  Info described = Record("alpha");
  // The hash is taken from the file already on the device, so the new record describes it exactly
  // and nothing has to be fetched.
  described.hashAssetBundle = Ciphers::ToHex(Ciphers::Sha256(file));
  described.size = std::ssize(file);
  Offer(TableOf({described, Record("beta"), Record("gamma")}));
  PassAnHour();
  EXPECT_EQ(Saved().GetAssetBundleInfo("alpha")->hashAssetBundle, described.hashAssetBundle);
  EXPECT_EQ(assets->GetResource<TextAsset>("alpha", "Note")->text, "alpha");

  // One that no longer matches is given up at its next use.
  assets->ClearCache();
  described.hashAssetBundle = std::string(64, '0');
  Offer(TableOf({described, Record("beta"), Record("gamma")}));
  PassAnHour();
  EXPECT_FALSE(assets->GetResource<TextAsset>("alpha", "Note"));
  EXPECT_EQ(manager->GetAssetBundleState("alpha"), State::NotDownloaded);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("alpha is damaged")));
}

TEST_F(VersionTable, ABadAnswerOrAFailedSaveChangesNothingAndTheNextTurnComes) {
  StartWithAllDownloaded();
  // Each refusal must log one error and leave the packages usable. As every call waits for another
  // hour, it also shows that a failed refresh does not end the later ones.
  const auto expectRefusal = [&](const char* line) {
    PassAnHour();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(line)));
    EXPECT_TRUE(assets->IsAssetBundleAvailable("alpha") && assets->IsAssetBundleAvailable("gamma"));
  };
  for (const char* garbage : {"", "<html>Please log in</html>", "\x80"}) {
    Offer(garbage);
    expectRefusal("Not a version table");
  }
  server.On(OnServer("assetBundleVersion.dat"), {.status = 500});
  expectRefusal("Failed to download asset bundle version DB!");
  // Well formed, but longer than any table could be.
  Offer(TableOf({Record(std::string(kLargestVersionTableBytes, 'a'))}));
  expectRefusal("Refused the answer");

  Offer(TableOf({Record("alpha", 2)}));
  // The merge must not take effect when its result cannot be saved: "gamma", which the new table
  // drops, stays available.
  Files::SetFaultSource([](FileOperation step, const FilePath&) { return step == FileOperation::Write ? ENOSPC : 0; });
  expectRefusal("No space left");
  Files::SetFaultSource({});
  // The server still offers the same table, so this turn succeeds as soon as writing works again.
  PassAnHour();
  EXPECT_THAT(Names(), ElementsAre("alpha"));
}

TEST_F(VersionTable, HostileNamesTouchNoFile) {
  // Lies outside the package folder, where a name with a path in it could reach it.
  const FilePath painting = options.profile / "painting.zip";
  ASSERT_TRUE(Files::WriteText(painting, "a child's work"));
  Info parent = Record(".");
  // Name and extension together make "..", the parent folder, though neither part does so alone.
  parent.extension = ".";
  Info byExtension = Record("");
  byExtension.extension = "../painting.zip";
  Offer(TableOf({Record("../painting"), Record(options.profile / "painting"), Record("a\0b"s), parent, byExtension,
                 Record("alpha")}));
  StartContent();
  EXPECT_THAT(Names(), ElementsAre("alpha"));
  // Five of the six records are refused, each with its own error, and "alpha" is still accepted
  // from the same table.
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(5), testing::Each(HasSubstr("not a plain file name"))));

  // An empty table drops every record along with its file. Had one of the refused names been let
  // in, the painting would be deleted here.
  Offer(TableOf({}));
  PassAnHour();
  EXPECT_TRUE(Files::Exists(painting));
}

TEST_F(VersionTable, ADamagedSavedOneGivesWayToTheBuiltInOneAndTheServerIsStillAsked) {
  ASSERT_TRUE(Files::WriteText(OnDevice("assetBundleVersion.dat"), "\xdf\xff\xff\xff\xff"));
  Offer(TableOf({Record("delta"), Record("beta")}));
  StartContent();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be used")));
  // The server lists "delta" first. That "beta" comes before it shows that the built-in table was
  // loaded and then merged, not replaced.
  EXPECT_THAT(Names(), ElementsAre("beta", "delta"));
}

TEST_F(VersionTable, AfterARestartWithoutTheServerPackagesOpenAndNothingWaitsForEver) {
  std::vector<Info> saved = {Record("alpha"), Record("beta"), Record("gamma")};
  // These states are from the run before. No queue survives a restart, so the two unfinished ones
  // must become NotDownloaded, or they would wait for a download that nobody is making.
  saved[0].state = State::Available;
  saved[1].state = State::Downloading;
  saved[2].state = State::DownloadPending;
  ASSERT_TRUE(Files::WriteText(OnDevice("assetBundleVersion.dat"), TableOf(saved)));
  Install("alpha", PackageOf({{"Note.xml", "kept"}}));
  Settings::Set("hostURL", "http://127.0.0.1:1");
  StartContent();

  EXPECT_TRUE(assets->IsAssetBundleAvailable("alpha"));
  EXPECT_EQ(assets->GetResource<TextAsset>("alpha", "Note")->text, "kept");
  EXPECT_EQ(manager->GetAssetBundleState("beta"), State::NotDownloaded);
  EXPECT_EQ(manager->GetAssetBundleState("gamma"), State::NotDownloaded);
}

TEST_F(VersionTable, QuittingCancelsDownloadsAndSavesWhatWasFinished) {
  StartContent();
  for (const char* name : {"alpha", "beta", "gamma"}) Download(name);
  AwaitOutcomes(1);
  Frames();
  // Ends the runtime as quitting does. The test object outlives it, so the cancelled requests can
  // still note their outcomes.
  runtime.reset();
  EXPECT_THAT(outcomes, ElementsAre("alpha: done", "beta: Cancelled", "gamma: Cancelled"));
  EXPECT_EQ(Saved().GetAssetBundleInfo("alpha")->state, State::Available);
  EXPECT_EQ(Saved().GetAssetBundleInfo("beta")->state, State::NotDownloaded);
  EXPECT_FALSE(AssetBundleManager::Instance());
}

TEST_F(VersionTable, BuiltInContentDoesNotMakeOtherServicesBelieveInANetwork) {
  Settings::Set("hostURL", "");
  // Leaves the reachability without a value, so the last check can tell whether asking the asset
  // service has filled it in.
  Device::Given().reachability.reset();
  AssetManagerFactory::ConstructService("AssetManager");
  EXPECT_TRUE(AssetManager::Instance()->CanDownloadNoPrompt());
  EXPECT_FALSE(Device::Given().reachability);
}

TEST_F(VersionTable, EncipheredContentComesFromTheBuiltInFolderWithoutANetwork) {
  Settings::Set("hostURL", "");
  Settings::Set("AssetBundlesIsEncrypt", "true");
  Settings::Set("AssetBundlesEncryptDecryptPassword", "sesame");
  Device::Given().reachability = Reachability::None;
  // The password must be the one in the settings above. A failed assertion in here leaves only
  // this function, not the test.
  const auto ship = [](const char* file, const std::string& plain) {
    const FilePath folder = Application::StreamingFolder() / "AssetBundlesEncrypt/Android";
    ASSERT_TRUE(Files::Write(folder / file, CryptoUtility::EncryptBytesToBytes(AsBytes(plain), "sesame")));
  };
  // The space and the "#" would need escaping in a web address, but here the name is used as a
  // file name as it stands.
  ship("assetBundleVersion.dat", TableOf({Record("odd #1")}));
  ship("odd #1.zip", PackageOf({{"Note.xml", "open"}}));

  StartContent();
  Download("odd #1");
  AwaitOutcomes(1);
  EXPECT_THAT(outcomes, ElementsAre("odd #1: done"));
  EXPECT_EQ(assets->GetResource<TextAsset>("odd #1", "Note")->text, "open");
  // "buildTarget" is a key that a plain table contains, so its absence shows that the saved table
  // is enciphered too.
  EXPECT_THAT(*Files::ReadText(OnDevice("assetBundleVersion.dat")), testing::Not(HasSubstr("buildTarget")));
}

}  // namespace
