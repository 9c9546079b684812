#include "content/data/data_service.h"
#include "content/data/playset_save_manager.h"
#include "content/data/user_images.h"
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
  void SetUp() override {
    EngineTest::SetUp();
    AddResource("Data/StickerManifest.xml", Stickers(R"(
        <StickerData ID="w.fox_01" Free="true" Facing="Right" Tags="w"/>
        <StickerData ID="w.fox_02" IsColoringPageNewlyUnlocked="true" HasMirrorMask="true" Tags="w"/>
        <StickerData ID="w.hat_01" Type="Prop" Free="true"/>)"));
    AddResource("Data/PlaysetManifest.xml", Playsets(R"(
        <PlaysetData ID="never" Locked="true"/><PlaysetData ID="three" Locked="true" ColoringPagesForUnlock="3"/>
        <PlaysetData ID="one" Locked="true" ColoringPagesForUnlock="1"/>)"));
    AddList(kStickerOrderFolder, kStickerOrderManifest, FilePathManifest{{"any/where/tab.xml"}}.ToDocument());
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
  static void FillDisk() {
    Files::SetFaultSource(
        [](FileOperation step, const FilePath&) { return step == FileOperation::Write ? ENOSPC : 0; });
  }
};

TEST(StickerDataTest, PathsAndPackagesComeFromTheID) {
  StickerData fox{.stickerID = "forest.Pack1.Stickers.fox_03", .ip = "forest"};
  EXPECT_EQ(fox.EmbeddedColorPath(), "IPs/forest/Pack1/Stickers/Textures/tex_fox_03_color");
  EXPECT_EQ(fox.AssetBundleName(), "sticker_forest");
  fox.isFree = true;
  EXPECT_EQ(fox.meshPath(), "Embedded/IPs/forest/Pack1/Stickers/Models/mdl_fox_03");
}

TEST_F(DataTest, AnUpdateChangesTheContentAndKeepsTheProgress) {
  Store("Data/StickerManifest.xml", Stickers(R"(
      <StickerData ID="w.dropped_01" StickerLocked="false"/>
      <StickerData ID="w.fox_01" Facing="Left" StickerLocked="false" IsColoringPageNewlyUnlocked="true"/>)"));
  Store("Data/PlaysetManifest.xml", Playsets(R"(<PlaysetData ID="never" Locked="false" StickerScale="9"/>)"));
  const auto data = VantelDataService::Instance();

  EXPECT_THAT(data->GetAvailableStickers(), ElementsAre("w.fox_01", "w.fox_02", "w.hat_01"));
  const StickerData fox = *StickerManifest::LoadUser().Find("w.fox_01");
  EXPECT_EQ(fox.facing, StickerFacing::Right);
  EXPECT_FALSE(fox.IsStickerLocked() || fox.isColoringPageNewlyUnlocked);
  EXPECT_FALSE(data->GetPlaysetData("never")->isLocked);
  EXPECT_EQ(data->GetPlaysetData("never")->StickerScale, 1);
  EXPECT_THAT(Stored("Data/StickerManifest.xml"), testing::StartsWith("\xEF\xBB\xBF<?xml"));
  EXPECT_THAT(IDs(data->GetStickerDataForFilter("tab")), ElementsAre("w.fox_02", "w.fox_01"));
}

TEST_F(DataTest, ADamagedManifestIsSetAsideAndAFullDiskStopsOnlyLaterSaves) {
  const std::string damaged = Stickers(R"(<StickerData ID="w.fox_01"/><StickerData ID="w.fox_01"/>)");
  Store("Data/StickerManifest.xml", damaged);
  FillDisk();
  const auto data = VantelDataService::Instance();

  EXPECT_TRUE(data->IsInitialized());
  EXPECT_EQ(data->GetAvailableStickers().size(), 3);
  EXPECT_EQ(Stored("Data/StickerManifest.xml.damaged"), damaged);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("StickerManifest::LoadFromStream")));
  EXPECT_THROW(data->UnlockSticker("w.fox_01"), std::runtime_error);
  Files::SetFaultSource({});
}

TEST_F(DataTest, UnlocksAreDatedAndStoredAtOnce) {
  const auto data = VantelDataService::Instance();
  EXPECT_FALSE(data->UnlockSticker("w.nobody_01"));
  data->UnlockSticker("w.hat_01");
  Pass(1);
  data->UnlockSticker("w.fox_01");
  const StickerList stored = Vantel::Extensions::StickerDataListExtensions::SortStickerData(
      StickerManifest::LoadUser().stickers, StickerDataOrder::StickerUnlockedDate, /*reverse=*/true);
  EXPECT_THAT(IDs(stored), ElementsAre("w.fox_01", "w.hat_01", "w.fox_02"));
  EXPECT_THAT(IDs(data->GetStickerDataForUncoloredPages()), ElementsAre("w.fox_02"));

  Preferences::SetInt("Vantel.Progression.ColoringPagesSinceUnlock", 2);
  data->TryUnlockPlayset();
  EXPECT_TRUE(data->GetPlaysetData("one")->isLocked) << "Only the first playset that counts is looked at.";
  Preferences::SetInt("Vantel.Progression.ColoringPagesSinceUnlock", 5);
  data->TryUnlockPlayset();
  EXPECT_FALSE(PlaysetManifest::LoadUser().Find("three")->isLocked);
  EXPECT_EQ(Preferences::GetInt("Vantel.Progression.ColoringPagesSinceUnlock"), 2);
  EXPECT_TRUE(PlaysetManifest::LoadUser().ContainsPlayset("one"));
}

TEST_F(DataTest, PosesFollowEachOtherAndWrap) {
  const std::pair<const char*, const char*> cases[] = {
      {"w.fox_01", "w.fox_02"}, {"w.fox_02", "w.fox_01"}, {"w.hat_01", ""}, {"w.hat_big", ""}};
  for (const auto& [id, expected] : cases) {
    std::shared_ptr<StickerData> next;
    EXPECT_EQ(VantelDataService::Instance()->GetNextPoseForSticker(id, next), *expected != 0);
    EXPECT_EQ(next->stickerID, expected);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed to parse pose number for sticker: [w.hat_big]"));
}

TEST_F(DataTest, TheTutorialsPageLeadsTheNewOnesUntilTheTutorialIsFinished) {
  StickerList pages = StickerManifest::LoadEmbedded().stickers;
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
  EXPECT_GT(TryLoadUserTexture("w.fox_01", StickerImageType::UserColor)->Pixels().At(8, 8).r, 240);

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
  saves->AddStickerToCurrent("w.fox_02", false);  // Still in the air.
  saves->AddStickerToCurrent("w.fox_01", false)->slotID = "Booth/Seat";
  standing->position = {1.1f, -2, 1e-7f};
  standing->facingDirection = StickerFacing::Right;
  hat->parentInstanceID = standing->instanceID;
  EXPECT_EQ(saves->GetUserCompisiteTextureCount(), 6);
  saves->EndPlayset();

  const SaveUnits units = saves->StartPlayset("fair");
  ASSERT_EQ(units.size(), 3);
  EXPECT_EQ(units[0]->position, standing->position);
  EXPECT_EQ(units[0]->facingDirection, StickerFacing::Right);
  EXPECT_EQ(units[1]->slotID, "Booth/Seat");
  EXPECT_EQ(units[2]->parentInstanceID, standing->instanceID);
  EXPECT_EQ(saves->AddStickerToCurrent("w.fox_02", false)->instanceID.instance, 2);
  EXPECT_THAT(Stored("PlaysetSaves/fair.xml"), HasSubstr(R"(<ParentID StickerID="w.fox_02" Instance="0")"));
}

TEST_F(DataTest, ADamagedPlaysetSaveIsSetAsideAndMissingListsAreEmpty) {
  Store("PlaysetSaves/bare.xml", R"(<PlaysetSave PlaysetID="../elsewhere"/>)");
  EXPECT_EQ(PlaysetSave::LoadPlayset("bare").playsetID, "bare");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  Store("PlaysetSaves/fair.xml", "<PlaysetSave><Stick");
  EXPECT_TRUE(PlaysetSaveManager::Instance()->StartPlayset("fair").empty());
  EXPECT_EQ(Stored("PlaysetSaves/fair.xml.damaged"), "<PlaysetSave><Stick");
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
