/*
 * Tests sticker and playset data by combining embedded manifests with files in a profile folder:
 * how the two are merged at the start, in what form they are stored, and what survives damaged
 * files and failed writes. The fixture supplies a small set of embedded resources, and a test
 * writes its profile files or replaces resources before it first calls
 * VantelDataService::Instance(), since the manifests have been merged and stored by the time that
 * call returns. Write failures come from a fault source shared through Files, which the tests
 * clear again by setting an empty one. Tests that provoke errors collect them with TakeErrors.
 */
#include <regex>

#include "content/data/data_service.h"
#include "content/data/first_run.h"
#include "content/data/manual_sticker_unlocker.h"
#include "content/data/playset_save_manager.h"
#include "content/data/user_images.h"
#include "core/services/service_container.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

using namespace Vantel::Data;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string Stickers(std::string_view records) {
  return fmt::format("<StickerManifest><Stickers>{}</Stickers></StickerManifest>", records);
}

std::string Playsets(std::string_view records) {
  return fmt::format("<PlaysetManifest><Playsets>{}</Playsets></PlaysetManifest>", records);
}

std::vector<std::string> IDs(const StickerList& records) {
  std::vector<std::string> ids;
  for (const auto& record : records) ids.push_back(record->stickerID);
  return ids;
}

class DataTest : public EngineTest {
 protected:
  // The order of these records matters, because many tests expect it to be kept within a group. A
  // test that adds a resource under the same path again replaces the one given here.
  void SetUp() override {
    EngineTest::SetUp();
    AddResource("Data/StickerManifest.xml", Stickers(R"(
        <StickerData ID="w.fox_01" Free="true" Facing="Right" Tags="w"/>
        <StickerData ID="w.fox_02" IsColoringPageNewlyUnlocked="true" HasMirrorMask="true" Tags="w"/>
        <StickerData ID="w.hat_01" Type="Prop" Free="true"/>)"));
    AddResource("Data/PlaysetManifest.xml", Playsets(R"(
        <PlaysetData ID="never" Locked="true"/><PlaysetData ID="three" Locked="true" ColoringPagesForUnlock="3"/>
        <PlaysetData ID="one" Locked="true" ColoringPagesForUnlock="1"/>)"));
    // The entry's folder and extension differ from where the list is added, yet the filter is
    // found as "tab": only the bare file name counts.
    AddList(kStickerOrderFolder, kStickerOrderManifest, FilePathManifest{{"any/where/tab.xml"}}.ToDocument());
    // No manifest holds "gone", so a lookup through this filter must skip it and return the two
    // foxes in the order given here.
    AddList(kStickerOrderFolder, "tab", StickerOrder{"tab", {"w.fox_02", "gone", "w.fox_01"}}.ToDocument());
    AddList(kUnlockOrderFolder, kUnlockOrderManifest, FilePathManifest().ToDocument());
  }

  void AddList(std::string_view folder, std::string_view name, const std::string& document) {
    AddResource(fmt::format("{}{}.xml", folder, name), document);
  }
  void Store(const char* path, std::string_view text) {
    Files::WriteText(options.profile / path, text).ThrowIfFailed();
  }
  std::string Stored(const char* path) const { return *Files::ReadText(options.profile / path); }
  /// Without the blanks between its tags.
  std::string StoredTightly(const char* path) const {
    // The first alternative removes a line break with its indentation, the second the blank before
    // "/>". A line break, two blanks and <A b="1" /> thus become <A b="1"/>, and comparisons do
    // not depend on layout.
    return std::regex_replace(Stored(path), std::regex(R"(\n *| (?=/>))"), "");
  }
  static void FillDisk() {
    // Only write steps fail; zero lets every other operation go ahead. A damaged file can
    // therefore still be set aside while the disk counts as full.
    Files::SetFaultSource(
        [](FileOperation step, const FilePath&) { return step == FileOperation::Write ? ENOSPC : 0; });
  }
};

TEST(StickerDataTest, PathsAndPackagesComeFromTheID) {
  // The last part of the ID names the asset and the parts before it become folders:
  // "forest.Pack1.Stickers.fox_03" gives IPs/forest/Pack1/Stickers and the name fox_03. For a free
  // sticker the mesh path starts with "Embedded/".
  StickerData fox{.stickerID = "forest.Pack1.Stickers.fox_03", .ip = "forest"};
  EXPECT_EQ(fox.EmbeddedColorPath(), "IPs/forest/Pack1/Stickers/Textures/tex_fox_03_color");
  EXPECT_EQ(fox.AssetBundleName(), "sticker_forest");
  fox.isFree = true;
  EXPECT_EQ(fox.meshPath(), "Embedded/IPs/forest/Pack1/Stickers/Models/mdl_fox_03");
}

TEST_F(DataTest, AnUpdateChangesTheContentAndKeepsTheProgress) {
  // The profile disagrees with the embedded manifest in both content and progress. Facing must
  // come from the embedded record, the lock from the profile, and a sticker that only the profile
  // knows must disappear.
  Store("Data/StickerManifest.xml", Stickers(R"(
      <StickerData ID="w.dropped_01" StickerLocked="false"/>
      <StickerData ID="w.fox_01" Facing="Left" StickerLocked="false" IsColoringPageNewlyUnlocked="true"/>)"));
  // Without a picture the unlocked fox would be locked again at the start, and the check of its
  // lock below would fail. An empty file is enough.
  Store("Data/UserStickers/w.fox_01_UserComposite.jpg", "");
  Store("Data/PlaysetManifest.xml", Playsets(R"(<PlaysetData ID="never" Locked="false" StickerScale="9"/>)"));
  const auto data = VantelDataService::Instance();

  EXPECT_THAT(data->GetAvailableStickers(), ElementsAre("w.fox_01", "w.fox_02", "w.hat_01"));
  const StickerData fox = *StickerManifest::LoadUser().Find("w.fox_01");
  EXPECT_EQ(fox.facing, StickerFacing::Right);
  EXPECT_FALSE(fox.IsStickerLocked() || fox.isColoringPageNewlyUnlocked);
  EXPECT_FALSE(data->GetPlaysetData("never")->isLocked);
  // The embedded record gives no scale, so the default of 1 replaces the 9 from the profile, while
  // the unlock stored beside it is kept.
  EXPECT_EQ(data->GetPlaysetData("never")->StickerScale, 1);
  EXPECT_THAT(Stored("Data/StickerManifest.xml"), testing::StartsWith("\xEF\xBB\xBF<?xml"));
  EXPECT_THAT(IDs(data->GetStickerDataForFilter("tab")), ElementsAre("w.fox_02", "w.fox_01"));
}

TEST_F(DataTest, ManifestsAreStoredInTheirAgreedForm) {
  // ColoringLocked="true" is stored as false and the unknown attribute Odd is dropped. Attributes
  // missing here are written out with their defaults, such as Facing="Invalid" and the year 0001
  // for dates.
  AddResource("Data/StickerManifest.xml", Stickers(R"(<StickerData ID="w.fox_01" ColoringLocked="true" Odd="1"/>)"));
  AddResource("Data/PlaysetManifest.xml", Playsets(R"(<PlaysetData ID="fair" StickerScale="1.5">
      <MusicChannel>organ</MusicChannel><Template>Fair</Template></PlaysetData>)"));
  VantelDataService::Instance();

  // The byte order mark needs an ordinary literal, as escapes are not interpreted in a raw one;
  // the compiler joins the two.
  const std::string start =
      "\xEF\xBB\xBF"
      R"(<?xml version="1.0" encoding="utf-8"?>)";
  EXPECT_EQ(StoredTightly("Data/StickerManifest.xml"),
            start + Stickers(R"(<StickerData ID="w.fox_01" Type="Sticker" Facing="Invalid" Free="false" Scan="false" )"
                             R"(HasMirrorMask="false" Tags="" PageUnlockDate="0001-01-01T00:00:00" )"
                             R"(IsColoringPageNewlyUnlocked="false" LastUsedDate="0001-01-01T00:00:00" )"
                             R"(StickerUnlockDate="0001-01-01T00:00:00" IsStickerNewlyUnlocked="false" )"
                             R"(WasRecentlyColored="false" StickerLocked="true" ColoringLocked="false"/>)"));
  // Child elements have a fixed order: Template comes before MusicChannel, although the input has
  // them the other way round.
  EXPECT_EQ(
      StoredTightly("Data/PlaysetManifest.xml"),
      start + Playsets(R"(<PlaysetData ID="fair" Free="false" Locked="false" ColoringPagesForUnlock="-1" )"
                       R"(IsNew="false" HasAddonScene="false" StickerScale="1.5"><Template>Fair</Template>)"
                       R"(<MusicChannel>organ</MusicChannel><EmbeddedPath>Embedded/</EmbeddedPath></PlaysetData>)"));
}

TEST_F(DataTest, ABrokenInstallationErasesNoProgress) {
  Store("Data/StickerManifest.xml", Stickers(R"(<StickerData ID="w.fox_01" StickerLocked="false"/>)"));
  Store("Data/PlaysetManifest.xml", Playsets(R"(<PlaysetData ID="never" Locked="false"/>)"));
  // One manifest is cut off and the other is empty, so each gives one of the two read errors
  // expected below. The merge must not treat them as valid manifests without records, or it would
  // drop the stored progress.
  AddResource("Data/StickerManifest.xml", "<Sticker");
  AddResource("Data/PlaysetManifest.xml", "");
  // "tab" is named twice and "lost" has no list behind it. The result is a single filter and two
  // errors.
  AddList(kStickerOrderFolder, kStickerOrderManifest, FilePathManifest{{"tab", "lost", "tab"}}.ToDocument());

  EXPECT_THAT(VantelDataService::Instance()->GetAvailableFilters(), ElementsAre("tab"));
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, testing::Contains(HasSubstr("The manifest cannot be read")).Times(2));
  EXPECT_THAT(errors, testing::Contains(HasSubstr("occured loading sticker order list")).Times(2));
  EXPECT_THAT(Stored("Data/StickerManifest.xml"), HasSubstr(R"(StickerLocked="false")"));
  EXPECT_TRUE(PlaysetManifest::LoadUser().ContainsPlayset("never"));
}

TEST_F(DataTest, DefaultStickersOutliveAFaultAndAreRewrittenOnlyDuringTheTutorial) {
  using namespace DataServiceExtensions;
  const auto data = VantelDataService::Instance();
  ServiceContainer::AddService<IVantelDataService>(data);
  AddResource("Red.jpg", AsText(Picture(8, 8, {255, 0, 0, 255}).EncodeJpeg(90)));
  ManualStickerUnlocker defaults;
  defaults.textureDataList = {{"w.nobody_01", "Red", "Red", "Red"}, {"w.fox_01", "Red", "Red", "Red"}};
  // This amount lies in the middle quality step, hence the composite of 512 by 1024 expected
  // below, although the source is only 8 by 8.
  Device::Given().memoryMegabytes = 1000;
  // Puts a blue picture where the sticker's own is kept, runs the unlocker and tells whether the
  // blue is still there; false means that the red default replaced it. The limit of 240 instead of
  // 255 leaves room for JPEG loss. Each run must also log exactly one error, for the unknown
  // "w.nobody_01", and still go on to the entry after it.
  const auto survivesAStart = [&] {
    TrySaveUserImage(Picture(8, 8, {0, 0, 255, 255}), "w.fox_01", StickerImageType::UserColor);
    defaults.SaveToUserData();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("w.nobody_01")));
    return TryLoadUserTexture("w.fox_01", StickerImageType::UserColor)->Pixels().At(4, 4).b > 240;
  };

  EXPECT_FALSE(survivesAStart());
  EXPECT_FALSE(data->GetStickerData("w.fox_01")->IsStickerLocked());
  EXPECT_EQ(TryLoadUserTexture("w.fox_01", StickerImageType::UserComposite)->Pixels().Size(), Int2(512, 1024));
  // The sticker is unlocked by now, but its pictures are rewritten all the same, because the
  // tutorial state has not been set yet.
  EXPECT_FALSE(survivesAStart());

  FillDisk();
  // A failed rewrite is logged and not thrown. The unlock stays because the pictures of the
  // earlier run are still there, unlike a failed first save, which leaves the sticker locked.
  EXPECT_NO_THROW(defaults.SaveToUserData());
  Files::SetFaultSource({});
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("No space left")));
  EXPECT_FALSE(data->GetStickerData("w.fox_01")->IsStickerLocked()) << "with its old pictures";

  // With this state stored, the same call leaves the blue picture alone.
  Preferences::SetInt("Ozzet.Tutorial.State", 19);
  EXPECT_TRUE(survivesAStart());
}

TEST_F(DataTest, AReadyMadeStickerIsUnlockedOnlyWithAllItsPictures) {
  using namespace DataServiceExtensions;
  const auto data = VantelDataService::Instance();
  ServiceContainer::AddService<IVantelDataService>(data);
  AddResource("Red.jpg", AsText(Picture(8, 8, {255, 0, 0, 255}).EncodeJpeg(90)));
  ManualStickerUnlocker defaults;
  defaults.textureDataList = {{"w.fox_01", "Red", "Red", "Red"}};
  // Counts how many of the sticker's three pictures exist, as each true adds one.
  const auto pictures = [] {
    int count = 0;
    for (const auto type : {StickerImageType::UserUI_512, StickerImageType::UserColor, StickerImageType::UserComposite})
      count += Files::Exists(GetFullUserImagePath("w.fox_01", type));
    return count;
  };

  // Only the composite fails, so the other two pictures can be written. None may remain
  // afterwards: the three pictures and the unlock succeed together or not at all, and the next run
  // starts afresh.
  Files::SetFaultSource([](FileOperation step, const FilePath& path) {
    return step == FileOperation::Write && path.string().find("UserComposite") != std::string::npos ? ENOSPC : 0;
  });
  defaults.SaveToUserData();
  Files::SetFaultSource({});
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("No space left")));
  EXPECT_TRUE(data->GetStickerData("w.fox_01")->IsStickerLocked());
  EXPECT_EQ(pictures(), 0);

  defaults.SaveToUserData();  // at the next start
  EXPECT_FALSE(data->GetStickerData("w.fox_01")->IsStickerLocked());
  EXPECT_EQ(pictures(), 3);
}

TEST_F(DataTest, AProfileWithAChildsWorkIsNoFirstRunWhenItsTutorialProgressIsLost) {
  ManualStickerUnlocker readyMade;
  readyMade.textureDataList = {{"w.fox_01"}};
  // A picture of a ready-made sticker is no sign of a child's work, but a playset save or another
  // sticker's picture is. "w.fox_012" begins with the ready-made ID "w.fox_01", so a match by
  // prefix would wrongly give 1 in the second row. The last row shows that progress which is still
  // stored is not overwritten.
  const struct {
    const char* file;
    std::optional<int> progress;
    int afterwards;
  } cases[] = {
      {"Data/UserStickers/w.fox_01_UserComposite.jpg", {}, 1},  // a ready-made sticker's picture
      {"Data/UserStickers/w.fox_012_UserComposite.jpg", {}, 19},
      {"PlaysetSaves/fair.xml", {}, 19},
      {"PlaysetSaves/fair.xml", 5, 5},
  };
  for (const auto& [file, progress, afterwards] : cases) {
    // Files and progress left by the row before would otherwise decide the outcome of this one.
    ASSERT_TRUE(Files::Delete(options.profile / "Data") && Files::Delete(options.profile / "PlaysetSaves"));
    Preferences::DeleteKey("Ozzet.Tutorial.State");
    if (progress) Preferences::SetInt("Ozzet.Tutorial.State", *progress);
    Store(file, "");
    FinishTutorialOfUsedProfile(readyMade);
    // The 1 is also the default passed here, so the first row holds as well when the key is left
    // unset.
    EXPECT_EQ(Preferences::GetInt("Ozzet.Tutorial.State", 1), afterwards) << file;
  }
}

TEST_F(DataTest, ADamagedManifestIsSetAsideAndAFullDiskStopsOnlyLaterSaves) {
  // This is well-formed XML, but a repeated ID makes the whole manifest count as damaged.
  const std::string damaged = Stickers(R"(<StickerData ID="w.fox_01"/><StickerData ID="w.fox_01"/>)");
  Store("Data/StickerManifest.xml", damaged);
  FillDisk();
  const auto data = VantelDataService::Instance();

  EXPECT_TRUE(data->IsInitialized());
  // The three embedded stickers are available although nothing could be written during the start.
  EXPECT_EQ(data->GetAvailableStickers().size(), 3);
  EXPECT_EQ(Stored("Data/StickerManifest.xml.damaged"), damaged);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("StickerManifest::LoadFromStream")));
  // The unlock is saved at once, so the full disk makes it throw, and the change in memory has to
  // be undone.
  EXPECT_THROW(data->UnlockSticker("w.fox_01"), std::runtime_error);
  EXPECT_TRUE(data->GetStickerData("w.fox_01")->IsStickerLocked())
      << "It would be in the sticker book until a restart.";
  Files::SetFaultSource({});
}

TEST_F(DataTest, APaintedPageStaysUnlockedWhenTheManifestThatHeldItIsDamaged) {
  using namespace DataServiceExtensions;
  Store("Data/StickerManifest.xml", Stickers(R"(<StickerData ID="w.fox_01"/><StickerData ID="w.fox_01"/>)"));
  // The damaged manifest says nothing of these two, so their composites are the only trace that
  // they were painted. "w.fox_01" has no picture and stays an uncoloured page.
  for (const char* painted : {"w.fox_02", "w.hat_01"}) {
    ASSERT_TRUE(TrySaveUserImage(Picture(8, 8, {0, 0, 255, 255}), painted, StickerImageType::UserComposite));
  }
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 3);
  // The pictures were written one right after the other; setting one back by three days gives them
  // clearly different dates. This has to precede Instance(), which takes the unlock dates from the
  // files. Sorted newest first, "w.fox_02" then leads "w.hat_01", and the sticker that was never
  // unlocked comes last.
  std::filesystem::last_write_time(GetFullUserImagePath("w.hat_01", StickerImageType::UserComposite), old);
  const auto data = VantelDataService::Instance();
  TakeErrors();

  EXPECT_THAT(IDs(data->GetStickerDataForUncoloredPages()), ElementsAre("w.fox_01"));
  const StickerList stored = Vantel::Extensions::StickerDataListExtensions::SortStickerData(
      StickerManifest::LoadUser().stickers, StickerDataOrder::StickerUnlockedDate, /*reverse=*/true);
  EXPECT_THAT(IDs(stored), ElementsAre("w.fox_02", "w.hat_01", "w.fox_01")) << "Each is dated by its painting.";
}

TEST_F(DataTest, AStickerUnlockedWithNoPictureOfItsPaintingIsLockedAgainAtTheStart) {
  // As a first save leaves it when the app stops before its pictures are kept: they go, and the unlock stays.
  Store("Data/StickerManifest.xml", Stickers(R"(<StickerData ID="w.fox_01" StickerLocked="false"/>
      <StickerData ID="w.fox_02" StickerLocked="false"/><StickerData ID="w.hat_01" StickerLocked="false"/>)"));
  // A colour picture alone is enough to keep the unlock, as is the composite alone in the next
  // line. Only "w.fox_01", which has neither, is locked again.
  Store("Data/UserStickers/w.fox_02_UserColor.jpg", "");  // its composite was damaged and set aside
  Store("Data/UserStickers/w.hat_01_UserComposite.jpg", "");
  const auto data = VantelDataService::Instance();
  TakeErrors();

  for (const auto& [id, locked] : {std::pair{"w.fox_01", true}, {"w.fox_02", false}, {"w.hat_01", false}}) {
    EXPECT_EQ(data->GetStickerData(id)->IsStickerLocked(), locked) << id;
    // The manifest is read again from disk, because the new lock must be stored and not just set
    // in memory.
    EXPECT_EQ(StickerManifest::LoadUser().Find(id)->IsStickerLocked(), locked) << id;
  }
}

TEST_F(DataTest, UnlocksAreDatedAndStoredAtOnce) {
  const auto data = VantelDataService::Instance();
  EXPECT_FALSE(data->UnlockSticker("w.nobody_01"));
  data->UnlockSticker("w.hat_01");
  // Time has to pass between the two unlocks so that their dates differ and the sort below has a
  // definite order.
  Pass(1);
  data->UnlockSticker("w.fox_01");
  const StickerList stored = Vantel::Extensions::StickerDataListExtensions::SortStickerData(
      StickerManifest::LoadUser().stickers, StickerDataOrder::StickerUnlockedDate, /*reverse=*/true);
  EXPECT_THAT(IDs(stored), ElementsAre("w.fox_01", "w.hat_01", "w.fox_02"));
  EXPECT_THAT(IDs(data->GetStickerDataForUncoloredPages()), ElementsAre("w.fox_02"));

  // "never" comes first but sets no number of pages, so it is passed over and "three" is the one
  // looked at. Two pages are too few for it, and "one" stays locked although two would be enough.
  Preferences::SetInt("Vantel.Progression.ColoringPagesSinceUnlock", 2);
  data->TryUnlockPlayset();
  EXPECT_TRUE(data->GetPlaysetData("one")->isLocked) << "Only the first playset that counts is looked at.";
  Preferences::SetInt("Vantel.Progression.ColoringPagesSinceUnlock", 5);
  data->TryUnlockPlayset();
  EXPECT_FALSE(PlaysetManifest::LoadUser().Find("three")->isLocked);
  // An unlock uses up the pages it needed: 5 - 3 leaves 2.
  EXPECT_EQ(Preferences::GetInt("Vantel.Progression.ColoringPagesSinceUnlock"), 2);
  PlaysetManifest playsets = PlaysetManifest::LoadUser();
  playsets.RemovePlayset("never");
  EXPECT_TRUE(playsets.ContainsPlayset("one") && !playsets.ContainsPlayset("never"));
}

TEST_F(DataTest, PosesFollowEachOtherAndWrap) {
  const std::pair<const char*, const char*> cases[] = {
      {"w.fox_01", "w.fox_02"}, {"w.fox_02", "w.fox_01"}, {"w.hat_01", ""}, {"w.hat_big", ""}};
  // "w.fox_02" has no third pose after it, so the search wraps round to "w.fox_01". "w.hat_big"
  // does not end in a number and causes the one error expected below.
  for (const auto& [id, expected] : cases) {
    std::shared_ptr<StickerData> next;
    EXPECT_EQ(VantelDataService::Instance()->GetNextPoseForSticker(id, next), *expected != 0);
    // The pointer is followed in every case, so the call must set it even when it returns false.
    EXPECT_EQ(next->stickerID, expected);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to parse pose number for sticker: [w.hat_big]"));
}

TEST_F(DataTest, EachOrderPutsItsGroupFirst) {
  using Vantel::Extensions::StickerDataListExtensions::SortStickerData;
  const StickerList pages = StickerManifest::LoadEmbedded().stickers;
  // The list is const, but its records are held by shared pointers and can still be changed. This
  // makes "w.fox_02" the unlocked one that the checks below expect in front.
  pages[1]->isStickerLocked = false;
  const auto first = [&](StickerDataOrder order, bool reverse) {
    return SortStickerData(pages, order, reverse).front()->stickerID;
  };
  EXPECT_EQ(first(StickerDataOrder::PropFirst, false), "w.hat_01");
  // Reversing "stickers first" brings the only prop to the front.
  EXPECT_EQ(first(StickerDataOrder::StickerFirst, true), "w.hat_01");
  EXPECT_EQ(first(StickerDataOrder::StickerUnlockedFirst, false), "w.fox_02");
  // Both free records move ahead of "w.fox_02" and keep their order among themselves.
  EXPECT_THAT(IDs(StickerSorter::ReorderWithFreeFirst(pages)), ElementsAre("w.fox_01", "w.hat_01", "w.fox_02"));
  EXPECT_THAT(IDs(StickerSorter::ReorderWithStickerUnlockedFirst(pages)),
              ElementsAre("w.fox_02", "w.fox_01", "w.hat_01"));
}

TEST_F(DataTest, TheTutorialsPageLeadsTheNewOnesUntilTheTutorialIsFinished) {
  StickerList pages = StickerManifest::LoadEmbedded().stickers;
  // Appended last and not marked as new, this record can lead only by the special rule for the
  // tutorial. Once the state is 19 the rule ends: the new "w.fox_02" leads, and this one falls
  // back to its place at the end.
  pages.push_back(std::make_shared<StickerData>(StickerData{.stickerID = std::string(kTutorialStickerID)}));
  EXPECT_THAT(IDs(StickerSorter::ReorderWithNewFirst(pages)),
              ElementsAre(kTutorialStickerID, "w.fox_02", "w.fox_01", "w.hat_01"));
  Preferences::SetInt("Ozzet.Tutorial.State", 19);
  EXPECT_THAT(IDs(StickerSorter::ReorderWithNewFirst(pages)),
              ElementsAre("w.fox_02", "w.fox_01", "w.hat_01", kTutorialStickerID));
}

TEST_F(DataTest, AFailedPictureSaveSaysSoAndKeepsTheOldPicture) {
  using namespace DataServiceExtensions;
  EXPECT_FALSE(TryLoadUserTexture("w.fox_01", StickerImageType::UserColor));
  EXPECT_TRUE(TrySaveUserImage(Picture(16, 16, {255, 0, 0, 255}), "w.fox_01", StickerImageType::UserColor));
  EXPECT_TRUE(Files::Exists(options.profile / "Data/UserStickers/w.fox_01_UserColor.jpg"));
  FillDisk();
  EXPECT_FALSE(TrySaveUserImage(Picture(16, 16, {0, 0, 255, 255}), "w.fox_01", StickerImageType::UserColor));
  Files::SetFaultSource({});
  EXPECT_EQ(TakeErrors().size(), 2);
  // The failed save was blue, so a strong red shows that the old file was neither emptied nor
  // partly overwritten.
  EXPECT_GT(TryLoadUserTexture("w.fox_01", StickerImageType::UserColor)->Pixels().At(8, 8).r, 240);

  // The limit of the middle step is inclusive: 1400 still gives 512 by 1024, and 1401 is the first
  // to give 1024 both ways.
  for (const auto& [memory, size] : {std::pair(900, Int2(512)), {1400, {512, 1024}}, {1401, Int2(1024)}}) {
    Device::Given().memoryMegabytes = memory;
    EXPECT_EQ(Int2(UserStickerQualitySettings::TextureWidth(), UserStickerQualitySettings::TextureHeight()), size);
  }
}

TEST_F(DataTest, APlaysetKeepsWhatWasPutDownAndNeverGivesANumberTwice) {
  const auto saves = PlaysetSaveManager::Instance();
  saves->StartPlayset("fair");
  const auto hat = saves->AddStickerToCurrent("w.hat_01", /*isProp=*/true);
  const auto standing = saves->AddStickerToCurrent("w.fox_02", false);
  // It gets instance number 1 but neither position, slot nor parent, so it must not be saved.
  saves->AddStickerToCurrent("w.fox_02", false);  // Still in the air.
  saves->AddStickerToCurrent("w.fox_01", false)->slotID = "Booth/Seat";
  // The saved position is later compared for exact equality, so even a value as small as 1e-7 must
  // survive being written as text and read back.
  standing->position = {1.1f, -2, 1e-7f};
  standing->facingDirection = StickerFacing::Right;
  hat->parentInstanceID = standing->instanceID;
  EXPECT_EQ(saves->GetUserCompisiteTextureCount(), 6);
  saves->EndPlayset();

  const SaveUnits units = saves->StartPlayset("fair");
  // Of the four added, three were put down, each in its own way: by position, by slot and by
  // parent. Stickers come back before props, so the hat is last although it was added first.
  ASSERT_EQ(units.size(), 3);
  EXPECT_EQ(units[0]->position, standing->position);
  EXPECT_EQ(units[0]->facingDirection, StickerFacing::Right);
  EXPECT_EQ(units[1]->slotID, "Booth/Seat");
  EXPECT_EQ(units[2]->parentInstanceID, standing->instanceID);
  // Numbers 0 and 1 were given out before. Number 1 was not saved with a sticker, but the counter
  // was, so the next is 2 and not 1 again.
  EXPECT_EQ(saves->AddStickerToCurrent("w.fox_02", false)->instanceID.instance, 2);
}

TEST_F(DataTest, APlaysetIsStoredInItsAgreedForm) {
  const auto saves = PlaysetSaveManager::Instance();
  saves->StartPlayset("fair");
  const auto hat = saves->AddStickerToCurrent("w.hat_01", /*isProp=*/true);
  // Removing the sticker empties the Stickers list but leaves its counter, which is why Instances
  // below still has "w.fox_01" with the value 1, the next number to give.
  saves->RemoveStickerFromCurrent(saves->AddStickerToCurrent("w.fox_01", false));
  *hat = {hat->instanceID, Vec3(1, -2.5f, 0), StickerInstanceID{"w.fox_01", 7}, StickerFacing::Right, "Café"};
  saves->EndPlayset();

  // The file is declared as us-ascii and has no byte order mark. A character outside that set is
  // stored as a question mark, so "Café" becomes "Caf?".
  EXPECT_EQ(
      StoredTightly("PlaysetSaves/fair.xml"),
      R"(<?xml version="1.0" encoding="us-ascii"?><PlaysetSave PlaysetID="fair"><Stickers/><Props><SaveUnit>)"
      R"(<StickerID StickerID="w.hat_01" Instance="0"/><Position x="1" y="-2.5" z="0"/>)"
      R"(<ParentID StickerID="w.fox_01" Instance="7"/><FacingDirection>Right</FacingDirection>)"
      R"(<slotID>Caf?</slotID></SaveUnit></Props><Instances>)"
      R"(<item><key><string>w.hat_01</string></key><value><int>1</int></value></item>)"
      R"(<item><key><string>w.fox_01</string></key><value><int>1</int></value></item></Instances></PlaysetSave>)");
}

TEST_F(DataTest, ADamagedPlaysetSaveIsSetAsideAndMissingListsAreEmpty) {
  // The ID inside the file is ignored in favour of the name that was asked for. The missing lists
  // count as empty and cause no error.
  Store("PlaysetSaves/bare.xml", R"(<PlaysetSave PlaysetID="../elsewhere"/>)");
  EXPECT_EQ(PlaysetSave::LoadPlayset("bare").playsetID, "bare");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  // Unreadable XML gives an empty playset and one error, and its text is kept unchanged under the
  // ".damaged" name.
  Store("PlaysetSaves/fair.xml", "<PlaysetSave><Stick");
  EXPECT_TRUE(PlaysetSaveManager::Instance()->StartPlayset("fair").empty());
  EXPECT_EQ(Stored("PlaysetSaves/fair.xml.damaged"), "<PlaysetSave><Stick");
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
