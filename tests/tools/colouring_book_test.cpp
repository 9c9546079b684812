/*
 * Checks the content that ships with the app: the stickers a child starts with, the pages to
 * colour, a package to download and the spoken lines. The fixture registers the types, starts the
 * game loader and only then takes the data service, through which the tests get their records.
 * They then ask the resources or a package for the assets at the paths those records give. A
 * missing picture, mesh or sound therefore shows up here, even though the code that would use it
 * is not run.
 */
#include "app/game_loader.h"
#include "app/types.h"
#include "content/data/data_service.h"
#include "content/data/user_images.h"
#include "content/packages/asset_manager_interface.h"
#include "core/audio/audio_vo.h"
#include "core/services/service_container.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/strings.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/texture.h"
#include "platform/storage/localisation.h"
#include "support/engine_test.h"

namespace {

using namespace Vantel::Data;

/// The shipped pages, as the started app finds them.
class ColouringBook : public EngineTest {
 protected:
  void SetUp() override {
    // The steps follow the order of a start: the engine first, then the types, then the loader,
    // and the service last, when all of these have run.
    EngineTest::SetUp();
    AddAllTypes(Types());
    GameLoader::InitializeGameLoader();
    data = ServiceContainer::GetService<IVantelDataService>();
  }

  Ref<IVantelDataService> data;
};

TEST_F(ColouringBook, AChildStartsWithFourStickersAndTheTutorialsPageStillToColour) {
  std::vector<std::string> owned = data->GetAvailableStickers();
  // A drawing on a playset's surface, such as the park kitchen's floor, is owned too, and is no sticker.
  std::erase_if(owned, [&](const std::string& id) {
    // What stays in the list is unlocked and is not a playset drawing.
    const auto record = data->GetStickerData(id);
    return record->IsStickerLocked() || record->type == StickerType::PlaysetDrawing;
  });
  EXPECT_EQ(owned.size(), 4);
  for (const std::string& id : owned) {
    // Nothing has been coloured in this test, so the finished picture of each starting sticker has
    // to be there from the start.
    EXPECT_TRUE(Files::Exists(DataServiceExtensions::GetFullUserImagePath(id, StickerImageType::UserComposite))) << id;
  }

  // Takes the first page under the first filter, so this also fixes the order in which the pages
  // are offered.
  const auto first = data->GetStickerDataForFilter(data->GetAvailableFilters().at(0)).at(0);
  EXPECT_EQ(first->stickerID, "classic_tamberlo.Pack1.Stickers.pipkin_03");
  // The page has to be free, or it would need a package, and still locked, or it would already
  // count as coloured.
  EXPECT_TRUE(first->isFree && first->IsStickerLocked());
}

TEST_F(ColouringBook, APageThatIsNotFreeArrivesWithItsPackage) {
  const StickerList pages = data->GetStickerDataForUncoloredPages();
  // Finds the first page whose `isFree` is false. The test can't go on without one, because the
  // iterator is dereferenced below.
  const auto page = std::ranges::find(pages, false, &StickerData::isFree);
  ASSERT_NE(page, pages.end());
  const StickerData& record = **page;
  const std::string package = record.AssetBundleName();
  // This picture has to load before the download is asked for, so it must be embedded in the app
  // and not come with the package.
  EXPECT_TRUE(Resources().Load<Texture>(record.EmbeddedUIPath()));

  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  assets->DownloadAssetBundleAsync(package, {}, {}, false);
  // The download goes on after the call returns, so the test waits for the state to change. It
  // stops here if that never happens, because the lookups below need the package.
  ASSERT_TRUE(PassUntil([&] { return assets->IsAssetBundleAvailable(package); }));
  // These are the same record paths that lead into the app's own resources when a page is free;
  // only the place that is asked differs.
  EXPECT_TRUE(assets->GetResource<Texture>(package, record.EmbeddedFillMaskPath()));
  EXPECT_TRUE(assets->GetResource<Mesh>(package, record.meshPath()));
  EXPECT_TRUE(assets->GetResource<AudioClip>(package, record.ColoringVOPath()));
}

TEST_F(ColouringBook, EveryPageHasItsTilesAndEveryFreeOneIsWholeInTheApp) {
  int pages = 0;
  int free = 0;
  for (const std::string& category : data->GetAvailableFilters()) {
    for (const auto& page : data->GetStickerDataForFilter(category)) {
      // Adds the page's id to each failure inside the loop body, since several of the checks below
      // don't print which page they are about.
      SCOPED_TRACE(page->stickerID);
      ++pages;
      // These two pictures are embedded for every page, free or not. A free page adds the pictures
      // for colouring, and a mirror mask only if its record says that it has one.
      std::vector pictures{page->EmbeddedUIPath(), page->EmbeddedUIMaskPath()};
      if (page->isFree) {
        ++free;
        pictures.insert(pictures.end(), {page->LineArtPath(), page->EmbeddedColorPath(), page->EmbeddedFillMaskPath()});
        if (page->hasMirrorMask) pictures.push_back(page->EmbeddedMirrorMaskPath());
        EXPECT_TRUE(Resources().Contains<Mesh>(page->meshPath()));
        // The languages differ only in this folder of the path. Replacing "/Vo/" with itself
        // leaves the first path as it is, and the other two rounds turn it into the Chinese ones.
        // A path without "/Vo/" would come through unchanged and be checked three times over.
        for (const char* folder : {"/Vo/", "/Vo_cn/", "/Vo_tw/"}) {
          EXPECT_TRUE(Resources().Contains<AudioClip>(ReplaceAll(page->ColoringVOPath(), "/Vo/", folder))) << folder;
        }
      }
      for (const std::string& path : pictures) EXPECT_TRUE(Resources().Contains<Texture>(path)) << path;
    }
  }
  // Lower bounds leave room for new pages, and they keep the loops above from passing on an empty
  // list. A page listed under two filters counts twice.
  EXPECT_GE(pages, 60);
  // At least half of the pages must be free: 30 of 60 are enough, while 61 need 31.
  EXPECT_GE(free * 2, pages);
}

TEST_F(ColouringBook, EveryLineThatTheAppAsksForIsSpokenInEveryLanguage) {
  using namespace SystemVo::AudioVO;
  // The entries are functions that give a path, not the paths themselves. The list is kept by
  // hand, so a new line is checked only once it is added here.
  const auto lines = {error_1,
                      error_2,
                      error_3,
                      error_7,
                      vo_max_stickers,
                      congrat_1,
                      congrat_2,
                      congrat_3,
                      congrat_4,
                      congrat_5,
                      congrat_6,
                      congrat_7,
                      info_new_sticker_1,
                      info_new_sticker_2,
                      info_new_sticker_3,
                      info_new_sticker_4,
                      instruction_two_finger_zoom_1,
                      save_picture_1,
                      color_more_to_unlock_1,
                      color_more_to_unlock_2,
                      info_new_coloring_page_1,
                      info_new_coloring_page_2,
                      info_new_coloring_page_3,
                      info_new_coloring_page_4,
                      info_new_playset_1,
                      info_new_playset_2,
                      info_new_playset_3,
                      intro_go_color,
                      intro_go_play_1,
                      intro_go_play_2,
                      intro_lets_color,
                      intro_lets_play,
                      intro_welcome,
                      info_keep_playing,
                      info_regular_coloring_pages,
                      instruction_double_tap_menu_edit_1,
                      instruction_drag_character,
                      instruction_drag_sticker,
                      instruction_recolor_3,
                      instruction_unlock_go_color_1,
                      instruction_welcome_1,
                      new_delete_1,
                      new_tutorial_1,
                      new_tutorial_2,
                      new_tutorial_3,
                      new_tutorial_4,
                      new_tutorial_5,
                      new_tutorial_6,
                      new_tutorial_7,
                      new_tutorial_8,
                      new_tutorial_9,
                      new_tutorial_10,
                      new_tutorial_11,
                      new_tutorial_12,
                      new_tutorial_13,
                      new_tutorial_14,
                      new_tutorial_15,
                      new_tutorial_16,
                      new_tutorial_17,
                      ozzet_tutorial_1,
                      ozzet_tutorial_2,
                      ozzet_tutorial_3,
                      ozzet_tutorial_4,
                      ozzet_tutorial_5,
                      ozzet_tutorial_6,
                      ozzet_tutorial_7,
                      ozzet_tutorial_8,
                      ozzet_tutorial_9,
                      ozzet_tutorial_10,
                      ozzet_tutorial_11,
                      ozzet_tutorial_12,
                      ozzet_tutorial_13,
                      ozzet_tutorial_14,
                      ozzet_tutorial_15,
                      ozzet_tutorial_16,
                      ozzet_tutorial_17,
                      ozzet_tutorial_18,
                      ozzet_tutorial_19};
  for (const char* language : {"en-US", "zh-CN", "zh-TW"}) {
    Localisation::SetLanguage(language);
    // Each function is called again after the language has been set, so that it can answer for
    // that language. The path is printed on failure, which tells the language and the line apart.
    for (const auto line : lines) EXPECT_TRUE(Resources().Contains<AudioClip>(line())) << line();
  }
}

}  // namespace
