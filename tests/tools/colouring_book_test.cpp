#include "app/game_loader.h"
#include "app/types.h"
#include "content/data/data_service.h"
#include "content/data/user_images.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/audio/audio_clip.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/texture.h"
#include "support/engine_test.h"

namespace {

using namespace Vantel::Data;

/// The shipped pages, as the started app finds them.
class ColouringBook : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddAllTypes(Types());
    GameLoader::InitializeGameLoader();
    data = ServiceContainer::GetService<IVantelDataService>();
  }

  Ref<IVantelDataService> data;
};

TEST_F(ColouringBook, AChildStartsWithFourStickersAndTheTutorialsPageStillToColour) {
  std::vector<std::string> owned = data->GetAvailableStickers();
  std::erase_if(owned, [&](const std::string& id) { return data->GetStickerData(id)->IsStickerLocked(); });
  EXPECT_EQ(owned.size(), 4);
  for (const std::string& id : owned) {
    EXPECT_TRUE(Files::Exists(DataServiceExtensions::GetFullUserImagePath(id, StickerImageType::UserComposite))) << id;
  }

  const auto first = data->GetStickerDataForFilter(data->GetAvailableFilters().at(0)).at(0);
  EXPECT_EQ(first->stickerID, "classic_tamberlo.Pack1.Stickers.pipkin_03");
  EXPECT_TRUE(first->isFree && first->IsStickerLocked());
}

TEST_F(ColouringBook, APageThatIsNotFreeArrivesWithItsPackage) {
  const StickerList pages = data->GetStickerDataForUncoloredPages();
  const auto page = std::ranges::find(pages, false, &StickerData::isFree);
  ASSERT_NE(page, pages.end());
  const StickerData& record = **page;
  const std::string package = record.AssetBundleName();
  EXPECT_TRUE(Resources().Load<Texture>(record.EmbeddedUIPath()));

  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  assets->DownloadAssetBundleAsync(package, {}, {}, false);
  ASSERT_TRUE(PassUntil([&] { return assets->IsAssetBundleAvailable(package); }));
  EXPECT_TRUE(assets->GetResource<Texture>(package, record.EmbeddedFillMaskPath()));
  EXPECT_TRUE(assets->GetResource<Mesh>(package, record.meshPath()));
  EXPECT_TRUE(assets->GetResource<AudioClip>(package, record.ColoringVOPath()));
}

}  // namespace
