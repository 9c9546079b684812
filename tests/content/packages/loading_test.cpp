/*
 * Checks how assets and scenes are read out of packages: by extension, through the cache, over
 * several frames, and from packages that are missing or damaged. SetUp installs an "alpha" that
 * differs from the server's, so the text of a note tells which copy was read. The asynchronous
 * calls report through NoteLoad, NoteReason and NoteText into `outcomes` and need frames to
 * finish, while the direct calls answer at once and leave their reasons in the error log.
 * TakeErrors is called after each provoked failure, so that every check sees just its own errors.
 */
#include "content/packages/content_server_test.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "platform/storage/ciphers.h"

namespace {

using namespace AssetBundles;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kRoot = Utility::AssetBundlesLoadPath;

class Loading : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    StartContent();
    // Note exists with two extensions, to show which one is chosen. Broken.prefab cannot be
    // parsed, and Room refers to Lamp by a path without an extension. The server's "alpha" has the
    // text "alpha" where this one has "xml".
    Install("alpha", PackageOf({{"Note.xml", "xml"},
                                {"Note.txt", "txt"},
                                {"Broken.prefab", "{"},
                                {"Props/Lamp.prefab", R"({"name": "Lamp"})"},
                                {"Room.prefab", R"({"name": "Room", "children": [{"template": "Props/Lamp"}]})"}}));
  }

  LoadFinished NoteLoad() {
    // The bool is written out as a word, so an outcome reads "true: success" or "false: " and the
    // reason.
    return {this,
            [this](bool worked, const std::string& text) { outcomes.push_back(fmt::format("{}: {}", worked, text)); }};
  }
  LoadFailed NoteReason() {
    return {this, [this](const std::string& reason) { outcomes.push_back(reason); }};
  }
  Delegate<Shared<TextAsset>> NoteText() {
    return {this, [this](Shared<TextAsset> asset) { outcomes.push_back(asset->text); }};
  }

  // Town comes first in the package although Cave comes first by name, so a test can tell which
  // order picks the scene.
  const std::string scenes =
      PackageOf({{"Town.scene", R"([{"name": "Square"}])"}, {"Cave.scene", R"([{"name": "Bat"}])"}});
};

TEST_F(Loading, AssetsAreFoundByExtensionAndReferToEachOther) {
  EXPECT_EQ(assets->GetAsset<TextAsset>("Alpha", kRoot + "Note", false)->text, "xml");
  // The extensions are tried in the order given: there is no Note.json, so Note.txt is found
  // before Note.xml.
  EXPECT_EQ(assets->GetAsset<TextAsset>("alpha", kRoot + "Note", false, {".json", ".txt", ".xml"})->text, "txt");
  EXPECT_EQ(assets->GetAssetWithExtension<TextAsset>("alpha", kRoot + "NOTE.txt", false)->text, "txt");
  EXPECT_TRUE(Instantiate(assets->GetResource<Template>("alpha", "Room"))->FindChild("Lamp"));

  // Room.prefab is there, but GetAsset knows no extension for a Template unless the caller names
  // one.
  EXPECT_FALSE(assets->GetAsset<Template>("alpha", kRoot + "Room", false));
  EXPECT_THAT(TakeErrors(), ElementsAre("No file extension found for type: Template"));
  EXPECT_FALSE(assets->GetAssetWithExtension<Template>("alpha", kRoot + "Note.xml", false));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Can not load asset [")));
  // The first call must fail for the second to run. "beta" has a record but no file here, and
  // "unknown" has no record, hence the two different errors.
  EXPECT_FALSE(assets->LoadAssetBundle("beta") || assets->LoadAssetBundle("unknown"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Asset beta Not found"), HasSubstr("Bundle unknown not found")));
}

TEST_F(Loading, TheCacheGoesByPathAloneUntilItIsCleared) {
  // A weak pointer does not keep the note alive, so its expiry below proves that the cache has let
  // go.
  const std::weak_ptr<TextAsset> note = assets->GetAsset<TextAsset>("alpha", kRoot + "Note", true);
  assets->ReleaseAssetBundle("alpha");
  EXPECT_FALSE(manager->GetBundleFromCache("alpha"));
  // "beta" is not on the device, so this note can only come from the cache, which does not look at
  // the package name.
  EXPECT_EQ(assets->GetAsset<TextAsset>("beta", kRoot + "Note", false)->text, "xml");
  EXPECT_FALSE(assets->GetAsset<Template>("alpha", kRoot + "Note", false, {".prefab"}));

  // Loaded again, so that ClearCache has an open package to release as well as cached assets.
  ASSERT_TRUE(assets->LoadAssetBundle("ALPHA"));
  assets->ClearCache();
  EXPECT_TRUE(note.expired());
  EXPECT_FALSE(manager->GetBundleFromCache("alpha"));
}

TEST_F(Loading, AWholePackageIsCachedWithEachAssetAsItsOwnType) {
  // Odd.bin has an extension that belongs to no asset type used here. It is passed over without an
  // error.
  Install("beta", PackageOf({{"Note.txt", "txt"}, {"Lamp.prefab", R"({"name": "Lamp"})"}, {"Odd.bin", ""}}));
  assets->LoadAllAssetsForBundle("beta");
  // No package is called "none", so these answers come from the cache. Its keys are paths in lower
  // case and without extension, even for the call that normally takes one.
  EXPECT_EQ(assets->GetAsset<TextAsset>("none", ToLower(kRoot) + "note", false)->text, "txt");
  EXPECT_TRUE(assets->GetAssetWithExtension<Template>("none", ToLower(kRoot) + "lamp", false));
  assets->LoadAllAssetsForBundle("gamma");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not found"), "Failed to get AssetBundle:gamma"));
}

TEST_F(Loading, LoadsOverFramesReportOnce) {
  // Each request asks for its asset to be cached. Two for the same note are under way together, so
  // the second finds the first one's copy in the cache when it ends. That is logged, yet both
  // callers get their text.
  const auto get = [&](const char* package, const char* path, std::optional<Extensions> extensions = {}) {
    assets->GetAssetAsync<TextAsset>(package, kRoot + path, true, NoteText(), NoteReason(), extensions);
  };
  get("alpha", "Note");
  get("alpha", "Note");
  // Both notes must be finished before the next requests start, or the outcomes could mix.
  Frames(3);
  get("alpha", "Note", Extensions());
  get("", "Note");
  get("beta", "Note");
  assets->LoadAssetBundleAsync("alpha", NoteLoad());
  assets->LoadAssetBundleAsync("unknown", NoteLoad());
  assets->GetAssetAsyncWithExtension<Template>("alpha", kRoot + "Broken.prefab", false, nullptr, NoteReason());
  Frames(3);
  // Eight requests give eight outcomes, in the order in which they were made. An empty list of
  // extensions is not the same as none given: it ends in "Could not find asset [".
  EXPECT_THAT(outcomes, ElementsAre("xml", "xml", StartsWith("Could not find asset ["), "AssetBundlePath was empty!",
                                    "Failed to load asset bundle: beta", "true: success",
                                    StartsWith("false: AssetBundle [unknown]"), StartsWith("Failed to load asset: ")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already exists in the cache!"), HasSubstr("broken.prefab")));
}

TEST_F(Loading, ADownloadReplacesALoadedPackageAndGarbageCanBeDownloadedAgain) {
  ASSERT_TRUE(assets->LoadAssetBundle("alpha"));
  // The record of "beta" has no hash, so this page is accepted as a download and is only found out
  // when the package is opened.
  server.On(OnServer("beta.zip"), {"<html>Please log in</html>"});
  Download("alpha");
  Download("beta");
  AwaitOutcomes(2);
  // The installed copy said "xml". Had the loaded package been kept open, that text would still
  // come back.
  EXPECT_EQ(assets->GetResource<TextAsset>("alpha", "Note")->text, "alpha");
  EXPECT_FALSE(assets->LoadAssetBundle("beta"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("beta is damaged"), HasSubstr("Failed to load bundle beta")));
  EXPECT_EQ(manager->GetAssetBundleState("beta"), State::NotDownloaded);
  EXPECT_FALSE(Files::Exists(OnDevice("beta.zip")));
}

TEST_F(Loading, APackageThatDiffersFromItsRecordIsRemovedAndOfferedAgain) {
  // The server's table, as the asset compiler writes it, now describes the file that the server has.
  const std::string served = PackageOf({{"Note.xml", "alpha"}});
  Info described = Record("alpha");
  // Once a record has a hash, the file is checked against it, both after a download and when the
  // package is used.
  described.hashAssetBundle = Ciphers::ToHex(Ciphers::Sha256(AsBytes(served)));
  described.size = std::ssize(served);
  ASSERT_TRUE(manager->ValidateDownloadedDB(
      *AssetBundleTargetDataBase::Unpack(AsBytes(TableOf({described, Record("beta"), Record("gamma")})))));

  // The archive still opens, but one of its entries is damaged.
  std::string inAnEntry = served;
  // Reads two bytes with the low one first. The cast keeps a byte above 127 from turning negative
  // and spoiling the sum.
  const auto at = [&](size_t offset) {
    return size_t(std::uint8_t(served[offset])) | size_t(std::uint8_t(served[offset + 1])) << 8;
  };
  // In a ZIP file the first entry's data follows a header of 30 bytes, the name and an extra
  // field, whose lengths stand at 26 and 28. With a name of 20 bytes and no extra field, the data
  // begins at 50. Flipping one bit there leaves the length and the archive's directory as they
  // were.
  inAnEntry[30 + at(26) + at(28)] ^= 0x20;
  // One flipped bit, one byte too few, one too many, and a sound package with other content, which
  // only the record can expose.
  const std::string damages[] = {inAnEntry, served.substr(0, served.size() - 1), served + " ",
                                 PackageOf({{"Note.xml", "other"}})};
  // Paired with the damages by index, so both lists need the same length. Each way of using a
  // package meets one kind of damage.
  const std::function<void()> uses[] = {
      [&] { EXPECT_FALSE(assets->GetResource<TextAsset>("alpha", "Note")); },
      [&] { assets->GetAssetAsync<TextAsset>("alpha", kRoot + "Note", false, NoteText(), NoteReason()); },
      [&] { assets->LoadAssetBundleAsync("alpha", NoteLoad()); },
      [&] { EXPECT_FALSE(assets->LoadAssetBundle("alpha")); },
  };
  for (size_t index = 0; index < std::size(damages); ++index) {
    SCOPED_TRACE(index);
    Download("alpha");
    AwaitOutcomes(1);
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("alpha: done"));
    // A cached note or an open package would answer from memory, and the damaged file would not be
    // looked at.
    assets->ClearCache();
    Install("alpha", damages[index]);

    uses[index]();
    Frames(3);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("The package alpha is damaged, and is removed")));
    EXPECT_EQ(manager->GetAssetBundleState("alpha"), State::NotDownloaded);
    EXPECT_FALSE(Files::Exists(OnDevice("alpha.zip")));
    // Only the two asynchronous uses note an outcome, and it must not count towards the next
    // round's download.
    outcomes.clear();
  }

  // A scene package is downloaded again at once.
  Install("alpha", damages[0]);
  // "alpha" holds no scene, so what is reported here is not checked. What matters is that the good
  // file is back.
  manager->LoadSceneAsync("alpha", LoadMode::Additive, NoteLoad());
  AwaitOutcomes(1);
  EXPECT_EQ(*Files::ReadText(OnDevice("alpha.zip")), served);
  EXPECT_EQ(manager->GetAssetBundleState("alpha"), State::Available);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("The package alpha is damaged")));
  outcomes.clear();

  // Nor is a download that differs kept.
  server.On(OnServer("alpha.zip"), {damages[3]});
  Download("alpha");
  AwaitOutcomes(1);
  EXPECT_THAT(outcomes, ElementsAre(HasSubstr("alpha.zip has the SHA-256")));
  // The refused download must not have replaced the good file already on the device.
  EXPECT_EQ(*Files::ReadText(OnDevice("alpha.zip")), served);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Refused the download of")));
}

TEST_F(Loading, AMissingScenePackageIsReportedThenDownloadedAndItsFirstSceneAdded) {
  server.On(OnServer("beta.zip"), {scenes});
  server.On(OnServer("gamma.zip"), {.status = 404});
  const Ref<SceneObject> neighbour = SceneObject::Create("Neighbour");
  manager->LoadSceneAsync("beta", LoadMode::Additive, NoteLoad());
  manager->LoadSceneAsync("gamma", LoadMode::Additive, NoteLoad());
  // Two calls give four outcomes: each first reports the missing package, and later how its
  // download ended.
  AwaitOutcomes(4);
  EXPECT_THAT(outcomes, ElementsAre("false: Scene beta Not found", "false: Scene gamma Not found",
                                    StartsWith("false: HTTP/1.1 404"), "true: town"));
  // Additive loading keeps what is already there, and only the package's first scene is added.
  EXPECT_TRUE(neighbour && FindObject("Square") && !FindObject("Bat"));
  EXPECT_TRUE(Files::Exists(OnDevice("beta.zip")));
  EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(Loading, ADamagedScenePackageIsDownloadedAgainWithoutAReport) {
  Install("beta", "damaged");
  server.On(OnServer("beta.zip"), {scenes});
  manager->LoadSceneAsync("beta", LoadMode::Additive, NoteLoad());
  AwaitOutcomes(1);
  // This one holds no scene, however often it is fetched.
  manager->LoadSceneAsync("alpha", LoadMode::Additive, NoteLoad());
  // The installed "alpha" opens but has no scene, and neither has the server's. It is fetched once
  // more and then given up, which accounts for its two errors.
  AwaitOutcomes(2);
  EXPECT_THAT(outcomes, ElementsAre("true: town", StartsWith("false: Cannot extract alpha")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("beta is damaged"), HasSubstr("Cannot extract beta"),
                                        HasSubstr("Cannot extract alpha"), HasSubstr("Cannot extract alpha")));
  EXPECT_EQ(manager->GetAssetBundleState("beta"), State::Available);
}

TEST_F(Loading, NoSceneArrivesForACallerThatHasGone) {
  Install("beta", scenes);
  const Ref<SceneObject> playset = SceneObject::Create("Playset");
  manager->LoadSceneAsync("beta", LoadMode::Additive, {playset, [](bool, const std::string&) {}});
  Destroy(playset);
  // Ten frames give the scene ample time to appear, so its absence shows that the load was dropped
  // with its caller.
  Frames(10);
  EXPECT_FALSE(FindObject("Square"));
}

TEST_F(Loading, EmbeddedContentNeedsNoPackages) {
  AddResource("Note.xml", "embedded");
  // This replaces the service made in SetUp. With embedded content the package name is ignored, so
  // "any" counts as available and its download is done without a record or a file.
  assets = SceneObject::Create("Service")->AddComponent<AssetManager>(/*contentEmbedded=*/true);
  EXPECT_EQ(assets->GetAsset<TextAsset>("any", "Note", false)->text, "embedded");
  Download("any");
  assets->GetAssetAsync<TextAsset>("any", "Note", false, NoteText(), NoteReason());
  assets->GetAssetAsync<TextAsset>("any", "Missing", false, NoteText(), NoteReason());
  Frames();
  EXPECT_THAT(outcomes, ElementsAre("any: done", "embedded", "Failed to load asset: Missing"));
  EXPECT_TRUE(assets->IsAssetBundleAvailable("any"));
}

}  // namespace
