/*
 * Compiles small source trees and checks what a build rewrites, removes, takes from the cache and
 * puts into packages. Build gives the problems as text, so an empty string means success. Several
 * tests build more than once over the same folders, because what one build leaves behind is what
 * the next is judged on.
 */
#include <atomic>

#include "build/runner.h"
#include "content/packages/version_table.h"
#include "platform/storage/package.h"
#include "tools/compiler_test.h"

namespace AssetCompiler {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

using Building = CompilerTest;

TEST_F(Building, TouchesOnlyWhatChangedAndRemovesWhatIsGone) {
  Source("resources/Data/A.txt", "a");
  Source("resources/Data/B.txt", "b");
  Source("resources/Old/C.txt", "c");
  Source("resources/Twin.txt.link", "resources/Data/B.txt\n");
  Source("packages/extra/D.txt", "d");
  ASSERT_EQ(Build(), "");
  const auto writeTimes = [&] {
    std::map<Path, fs::file_time_type> times;
    for (const Path& file : FilesUnder(folders.output)) times[file] = fs::last_write_time(file);
    return times;
  };
  const auto before = writeTimes();
  ASSERT_EQ(Build(), "");
  // Comparing the maps covers the set of files as well as their times, so a file added or dropped
  // by the second build fails too.
  EXPECT_EQ(writeTimes(), before);

  Source("resources/Data/B.txt", "B");
  fs::remove(folders.sources / "resources/Old/C.txt");
  // This deletes a result whose sources are unchanged; the build has to notice that it is gone and
  // write it again.
  fs::remove(Resource("localisation/texts.json"));
  ASSERT_EQ(Build(), "");
  EXPECT_EQ(fs::last_write_time(Resource("data/a.txt")), before.at(Resource("data/a.txt")));
  EXPECT_EQ(ResourceText("data/b.txt"), "B");
  // The link file itself is untouched, so the new text arrives only if a link depends on the
  // content of its target.
  EXPECT_EQ(ResourceText("twin.txt"), "B");
  EXPECT_EQ(ResourceText("localisation/texts.json"), "{}");
  // C.txt was the only file in its folder, so the emptied folder has to go as well.
  EXPECT_FALSE(fs::exists(Resource("old")));
}

TEST_F(Building, AStepRunsOnceForAllWhoShareTheCacheAndAgainWhenItsResultIsDamaged) {
  std::atomic<int> runs = 0;
  const Step step{"source", Fingerprint().Add("input"), [&] { return ++runs, Outputs{{{"A.txt"}, ToBytes("made")}}; }};
  // Each of the 16 calls opens a Cache of its own on the one folder, so a guard inside a single
  // object would not keep the count at 1. The counter is atomic because the calls may overlap.
  InParallel(16, [&](std::size_t) { Cache(folders.cache).ResultOf(step); });
  EXPECT_EQ(runs, 1);

  // Cuts the stored "made" to "ma". The cache has to find that the bytes are not what the step
  // gave and run it again, which brings the count to 2.
  WriteFile(FilesUnder(folders.cache / "bytes").at(0), AsBytes("ma"));
  const Cache cache(folders.cache);
  EXPECT_EQ(AsText(cache.Read(cache.ResultOf(step).at(0))), "made");
  EXPECT_EQ(runs, 2);
}

TEST_F(Building, NamesEveryBadFileAndCompilesTheRest) {
  Source("resources/Same.txt", "1");
  Source("resources/same.txt", "2");
  Source("resources/Lost.txt.link", "nowhere");
  Source("texts/a.json",
         R"({"Yes": {"en-US": "Yes", "zh-CN": "是", "zh-TW": "是"}, "No": {"en-US": "No", "zh-CN": "不"}})");
  Source("texts/b.json", R"({"Yes": {"en-US": "Aye", "zh-CN": "是", "zh-TW": "是"}})");
  Source("resources/Partner/TextTable.json", R"({"1": ["Yes", "", "是"]})");
  EXPECT_THAT(Build(), AllOf(HasSubstr("TextTable.json: the text \"1\" needs"),
                             HasSubstr("same.txt: \"same.txt\" is also made from"), HasSubstr("Lost.txt.link: "),
                             HasSubstr("a.json: the text \"No\" is missing in zh-TW"),
                             HasSubstr("b.json: the text \"Yes\" is also in")));
  // The texts are written in spite of the problems, with the wording of a.json and not the "Aye"
  // that b.json gives for the same key.
  EXPECT_EQ(ReadJson(Resource("localisation/texts.json"))["Yes"]["en-US"], Json("Yes"));
}

TEST_F(Building, PackagesCanBeServedAsTheyAre) {
  Source("packages/playset_farm/IPs/Note.txt", "moo");
  Source("packages/playset_pond/IPs/Note.txt", "quack");
  Source("catalogue.json", R"({"versions": {"playset_pond": 3}})");
  ASSERT_EQ(Build(), "");

  const Path server = folders.output / "streaming/AssetBundles/Android";
  const auto table = *AssetBundles::AssetBundleTargetDataBase::Unpack(ReadFile(server / "assetBundleVersion.dat"));
  const auto pond = table.GetAssetBundleInfo("playset_pond");
  // The catalogue gives no version for this package, so it gets 1.
  EXPECT_EQ(table.GetAssetBundleInfo("playset_farm")->version, 1);
  EXPECT_EQ(pond->version, 3);
  EXPECT_EQ(pond->size, fs::file_size(server / pond->FileName()));
  EXPECT_EQ(pond->state, AssetBundles::AssetBundleState::NotDownloaded);
  EXPECT_EQ((*Package::Open(server / pond->FileName()))->Read("assets/vantel_main/resources/ips/note.txt"),
            ToBytes("quack"));
  // A package's files stay out of the resources embedded in the app.
  EXPECT_FALSE(fs::exists(Resource("ips/note.txt")));
}

TEST_F(Building, APublishedPackageThatChangesNeedsAHigherVersion) {
  Source("packages/farm/Note.txt", "moo");
  Source("packages/pond/Note.txt", "quack");
  ASSERT_EQ(Build(), "");
  folders.published = root / "published.dat";
  // The first build's table stands in for the published one. Without a catalogue both packages
  // have version 1 there, so the changed pond needs 2, while the unchanged farm passes with its
  // old version.
  fs::copy(folders.output / "streaming/AssetBundles/Android/assetBundleVersion.dat", folders.published);

  Source("packages/pond/Note.txt", "ribbit");
  EXPECT_THAT(Build(), HasSubstr("catalogue.json: raise the version of \"pond\" to 2"));
  Source("catalogue.json", R"({"versions": {"pond": 2}})");
  EXPECT_EQ(Build(), "");
}

}  // namespace
}  // namespace AssetCompiler
