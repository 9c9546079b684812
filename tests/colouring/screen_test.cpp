/*
 * Tests what surrounds the canvas: saving and reopening a page, the ways a save can fail, the
 * scenes it leads to, and the hint and tutorial. A typical test opens a page, fills the forehead
 * with a known swatch, taps Save, and reads the pictures back from the profile with Saved and
 * HasAbout. Failures of the disk come from Files::SetFaultSource, which stays in force until an
 * empty source replaces it.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include "app/types.h"
#include "colouring/colouring_test.h"
#include "colouring/engine/painting_save_utility.h"
#include "colouring/screen/coloring_menu_controller.h"
#include "colouring/screen/painting_ui_controller.h"
#include "content/data/data_service_interface.h"
#include "content/data/manifests.h"
#include "content/data/user_images.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "platform/base/names.h"
#include "platform/canvas/scroll_view.h"
#include "platform/graphics/texture.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/localisation.h"
#include "platform/storage/preferences.h"

namespace {

using namespace Vantel::Data;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Vantel::Painting::PaintingSaveUtility;

class ScreenTest : public ColouringTest {
 protected:
  void FillForehead(int swatch) {
    Pick("Fill");
    Play(fmt::format("tap Colors/Swatch{}\ntap 960,780\nwait 0.1", swatch));
  }

  static Picture Saved(StickerImageType type, const std::string& id = kPipkin) {
    const Shared<Texture> texture = DataServiceExtensions::TryLoadUserTexture(id, type);
    // A picture that is missing comes back empty, so tests can ask for IsEmpty.
    return texture ? texture->Pixels() : Picture();
  }

  static bool HasAbout(const Picture& picture, Vec2 place, std::string_view colour) {
    const Color off = picture.Sample(place) - *Color::Parse(colour);
    // Alpha is ignored. With channels from 0 to 1, a distance of 0.08 is about 20 steps of 255 in
    // a single channel, which leaves room for scaling.
    return glm::length(Vec3(off.r, off.g, off.b)) < 0.08f;
  }

  static Ref<IVantelDataService> Records() { return ServiceContainer::GetService<IVantelDataService>(); }

  /// Makes every write of files with this in their path fail.
  static void FillDiskFor(std::string name) {
    // The name is captured by copy because the source is called long after this function has
    // returned. An error number makes the operation fail, and 0 lets it through.
    Files::SetFaultSource([name](FileOperation operation, const FilePath& path) {
      return operation == FileOperation::Write && path.string().find(name) != std::string::npos ? ENOSPC : 0;
    });
  }

  // This is the screen point 960,780 as a fraction of the page. The page is 0.9 × 1080 = 972 high
  // and centred, so y is 0.5 + 240 / 972 = 0.747.
  const Vec2 forehead{0.5f, 0.747f};
  // The nose belongs to the line art, so its dark colour tells a picture with lines from one
  // without.
  const Vec2 nose{0.5f, 0.585f};
};

TEST_F(ScreenTest, ASavedPageBecomesAStickerAndReopensWithItsColours) {
  Open();
  ASSERT_TRUE(Records()->GetStickerData(kPipkin)->IsStickerLocked());
  FillForehead(5);
  // Leaving an unsaved page asks first, and Yes saves it as the button does.
  Play("key Escape\nexpect sound save_picture_1\ntap Yes\nexpect object GoPlay\nexpect sound congrat_");
  Play("expect no object Done\nexpect pixel 960,760 \"#3a86ff\" within 0.3");
  EXPECT_FALSE(Records()->GetStickerData(kPipkin)->IsStickerLocked());
  const Ref<Transform> figure = FindObject("Figure")->GetTransform();
  const Vec3 facing = figure->Forward();
  Play("wait 0.9");
  // The dot product of two directions is the cosine of their angle, so near 0 means they are at
  // right angles. The tolerance of 0.1 is about 6 degrees.
  EXPECT_NEAR(glm::dot(figure->Forward(), facing), 0, 0.1) << "a quarter turn";

  for (const auto& [type, side] :
       {std::pair{StickerImageType::UserComposite, 1024}, std::pair{StickerImageType::UserUI_512, 512}}) {
    const Picture picture = Saved(type);
    ASSERT_EQ(picture.Size(), Int2(side));
    EXPECT_TRUE(HasAbout(picture, forehead, "#3a86ff"));
    EXPECT_TRUE(HasAbout(picture, nose, "#2b2140"));
  }
  EXPECT_FALSE(HasAbout(Saved(StickerImageType::UserColor), nose, "#2b2140")) << "the colours are kept without lines";
  // Only a page with a mirror mask gets this picture, and this one has none.
  EXPECT_TRUE(Saved(StickerImageType::UserCompositeCustomMirrored).IsEmpty());

  Open(kPipkin, "SCN_Playset");
  // Done is awaited first, so the overlay is up when GoPlay is found to be absent.
  Play("expect pixel 960,780 \"#3a86ff\"\ntap Save\nexpect touchable Done\nexpect no object GoPlay within 0");
}

TEST_F(ScreenTest, ASaveThatCannotBeWrittenSaysSoKeepsTheOldPaintingAndCanBeTriedAgain) {
  Open();
  FillForehead(5);
  // This save succeeds and leaves a blue forehead on disk, the old state that each failure below
  // must preserve.
  Play("tap Save\nexpect object GoPlay");

  // Each file fails in turn. When a later one fails, those written before it must go back to their
  // old content too.
  for (const char* file : {"UserColor", "UserComposite", "UserUI_512", "Manifest"}) {
    SCOPED_TRACE(file);
    Open();
    FillForehead(1);
    FillDiskFor(file);
    Play("tap Save\nexpect error \"Could not save user image!\"\nexpect text space\nexpect no object GoPlay within 0");
    // The fault must be gone before the page is opened again, so that only the save meets it.
    Files::SetFaultSource({});
    TakeErrors();
    // The child was told that the page is not saved: every picture of it is the old one, and so is the page reopened.
    for (const auto type : {StickerImageType::UserColor, StickerImageType::UserComposite, StickerImageType::UserUI_512})
      EXPECT_TRUE(HasAbout(Saved(type), forehead, "#3a86ff")) << EnumName(type);
    // The unsaved red is still on the canvas once the dialog is closed. Opening the page again
    // then loads the blue from disk.
    Play("key Escape\nwait 1\nexpect pixel 960,780 \"#ef476f\"");
    Open();
    Play("expect pixel 960,780 \"#3a86ff\"");
  }
  // With the fault removed, the same change can be saved after all.
  FillForehead(1);
  Play("tap Save\nexpect object GoPlay");
  EXPECT_TRUE(HasAbout(Saved(StickerImageType::UserUI_512), forehead, "#ef476f"));
}

TEST_F(ScreenTest, AFirstSaveThatCannotBeKeptLeavesNoPictureAndTheStickerLocked) {
  Open();
  FillForehead(5);
  Preferences::SetInt(PlayerPrefKeys::NewStickerUnlocked, 0);  // as once the book has shown the last new one
  // The pictures are in place and the sticker unlocked when the journal that keeps them cannot be deleted.
  bool failed = false;
  // Only the first such deletion fails. Later ones succeed, so that the clean-up after the failure
  // can remove the journal. The source refers to a local flag and must be replaced before the test
  // returns.
  Files::SetFaultSource([&failed](FileOperation operation, const FilePath& path) {
    if (failed || operation != FileOperation::Delete || !path.string().ends_with(".journal.unfinished")) return 0;
    failed = true;
    return EIO;
  });
  Play("tap Save\nexpect error \"Could not save user image!\"\nexpect no object GoPlay within 0");
  Files::SetFaultSource({});
  TakeErrors();
  // Without the fault having struck, the checks below would prove nothing.
  ASSERT_TRUE(failed);
  for (const auto type : {StickerImageType::UserColor, StickerImageType::UserComposite, StickerImageType::UserUI_512})
    EXPECT_FALSE(Files::Exists(DataServiceExtensions::GetFullUserImagePath(kPipkin, type))) << EnumName(type);
  // The sticker has to be locked again both in the records in memory and in the manifest on disk.
  EXPECT_TRUE(Records()->GetStickerData(kPipkin)->IsStickerLocked());
  EXPECT_TRUE(StickerManifest::LoadUser().Find(kPipkin)->IsStickerLocked()) << "as the next start finds it";
  EXPECT_EQ(Preferences::GetInt(PlayerPrefKeys::NewStickerUnlocked), 0) << "The home screen would announce it.";

  // The painting is still on the canvas, so the same save can be repeated and now unlocks the
  // sticker.
  Play("key Escape\nwait 1\nexpect pixel 960,780 \"#3a86ff\"\ntap Save\nexpect object GoPlay");
  EXPECT_FALSE(Records()->GetStickerData(kPipkin)->IsStickerLocked());
}

TEST_F(ScreenTest, ADamagedPaintingIsSetAsideAndNoSaveOverwritesIt) {
  Open();
  FillForehead(5);
  Play("tap Save\nexpect object GoPlay");
  const std::string colours = DataServiceExtensions::GetFullUserImagePath(kPipkin, StickerImageType::UserColor);
  Bytes cut = *Files::Read(colours);
  // Half a file stands for a painting whose writing was cut short.
  cut.resize(cut.size() / 2);
  ASSERT_TRUE(Files::Write(colours, cut));

  Open();
  // The page opens white instead of failing, and the damaged file is no longer under its old name.
  Play("expect pixel 960,780 \"#ffffff\"");
  EXPECT_TRUE(WasLogged("is damaged"));
  EXPECT_FALSE(Files::Exists(colours));
  FillForehead(1);
  Play("tap Save\nexpect object GoPlay");
  // The new save went to the usual name, so the bytes set aside must be exactly the damaged ones.
  const Result<Bytes> setAside = Files::Read(colours + ".damaged");
  ASSERT_TRUE(setAside);
  EXPECT_EQ(*setAside, cut);
  EXPECT_TRUE(HasAbout(Saved(StickerImageType::UserColor), forehead, "#ef476f"));
}

TEST_F(ScreenTest, ASaveThatFailsBeforeItWritesGivesThePanelBack) {
  Open();
  FillForehead(5);
  // This refers to the ID inside the controller, so assigning to it changes what the next save
  // looks up. It holds only while the page stays open, which is why the loop does not open
  // another.
  std::string& id = FindComponent<Vantel::Painting::UI::PaintingUIController>()->PaintingData.stickerID;
  for (const auto& [wrongId, reason] : {std::pair{"", "Sticker ID is not set"}, {"nobody", "There is no sticker"}}) {
    id = wrongId;
    Play("tap Save\nexpect error \"Could not save user image!\"");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(reason)));
    // The dialog closes and the painting is still there, so nothing is lost by the failed attempt.
    Play("key Escape\nwait 1\nexpect pixel 960,780 \"#3a86ff\"");
  }
  id = kPipkin;
  Play("tap Save\nexpect object GoPlay");
}

TEST_F(ScreenTest, APageWithoutARecordOrWithoutItsImagesLeadsToTheMainMenu) {
  Open();
  const StickerList pages = Records()->GetOrderedStickerData(StickerDataOrder{});
  // The first page that comes in a bundle has not been downloaded in this profile. The catalogue
  // must contain at least one, as the result is used unchecked.
  const std::string notDownloaded = (*std::ranges::find_if(pages, &StickerData::IsAssetBundle))->stickerID;
  for (const auto& [id, reason] :
       {std::pair<std::string, std::string>{"nobody", "no record"}, {notDownloaded, "is missing"}}) {
    Open(id);
    // The two cases fail at different points: the first ID is unknown, while the second has a
    // record but no images.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(reason)));
    Play("expect scene SCN_MainMenu\ntap ErrorDialogView*/Ok\nwait 1");
  }
}

TEST_F(ScreenTest, APlaysetsDrawingGoesStraightBackWithoutTheOverlay) {
  Open(kPipkin, "SCN_PageScanner");
  // The record is changed after the page has opened, so it is the save that must look at the type.
  Records()->GetStickerData(kPipkin)->type = StickerType::PlaysetDrawing;
  Play("tap Save\nexpect scene SCN_MainMenu\nexpect no sound new_sticker_unlock within 0");
  EXPECT_FALSE(Saved(StickerImageType::UserComposite).IsEmpty());
}

TEST_F(ScreenTest, AMissingMirrorMaskLeavesTheMirroredCompositeUnmirrored) {
  Open();
  // The record now promises a mask that the page does not have. The save must report that and go
  // on, with the plain composite in place of the mirrored one.
  Records()->GetStickerData(kPipkin)->hasMirrorMask = true;
  FillForehead(5);
  Play("tap Save\nexpect error \"mirror mask\"\nexpect object GoPlay");
  TakeErrors();
  EXPECT_TRUE(Saved(StickerImageType::UserCompositeCustomMirrored) == Saved(StickerImageType::UserComposite));
}

TEST_F(ScreenTest, APageWithAMirrorMaskAlsoSavesAMirroredComposite) {
  Open();
  const StickerList pages = Records()->GetOrderedStickerData(StickerDataOrder{});
  const auto page = std::ranges::find_if(pages, [](const auto& one) { return one->isFree && one->hasMirrorMask; });
  ASSERT_NE(page, pages.end());
  const std::string id = (*page)->stickerID;

  Open(id);
  Play("tap Save\nexpect object GoPlay");
  const Picture mirrored = Saved(StickerImageType::UserCompositeCustomMirrored, id);
  EXPECT_EQ(mirrored.Size(), Int2(1024));
  // With a real mask the two pictures must differ, unlike in the test with the missing mask.
  EXPECT_FALSE(mirrored == Saved(StickerImageType::UserComposite, id));
}

TEST_F(ScreenTest, ADownloadedPageSpeaksTheLanguageAndBecomesASticker) {
  Open();
  const StickerList pages = Records()->GetOrderedStickerData(StickerDataOrder{});
  const auto page = *std::ranges::find_if(pages, &StickerData::IsAssetBundle);
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  assets->DownloadAssetBundleAsync(page->AssetBundleName(), {}, {}, true);
  // The page can be opened only once its bundle is there. Before that it would lead back to the
  // main menu.
  ASSERT_TRUE(PassUntil([&] { return assets->IsAssetBundleAvailable(page->AssetBundleName()); }));

  // The language is set before the page opens, as the line is spoken on opening.
  Localisation::SetLanguage("zh-TW");
  Open(page->stickerID);
  Play("expect playing Vo_tw/vo_\ntap Save\nexpect object GoPlay\nexpect object Figure");
}

TEST_F(ScreenTest, AScannedPictureHasNoFillAndNoMagicColour) {
  // Added before Open, so that it runs when the scene loads and its controller can be found.
  Scenes::Loaded().Add({this, [](const std::string&) {
                          FindComponent<Vantel::Painting::UI::ColoringMenuController>()->SetupForScannedImage();
                        }});
  Open();
  // Waiting for a swatch makes sure that the colours are built. The checks below do not wait, and
  // would pass too early on an empty screen.
  Play("expect object Colors/Swatch1");
  for (const char* part : {"Tools/Fill", "Colors/Swatch0", "InTheLines"})
    Play(fmt::format("expect no object {} within 0", part));
}

TEST_F(ScreenTest, MirroringFlipsTheMaskedColumnsButTheFirst) {
  // The mask starts all black, which marks no column, so the first call returns its input and
  // reports an error.
  Picture input(8, 2), mask(8, 2, {0, 0, 0, 255});
  // Each pixel holds its column number in red, so the result shows where each one came from.
  for (int x = 0; x < 8; ++x) input.At(x, 0) = input.At(x, 1) = {static_cast<std::uint8_t>(x), 0, 0, 255};
  EXPECT_TRUE(PaintingSaveUtility::MirrorTexture(input, mask) == input);
  EXPECT_FALSE(PaintingSaveUtility::MirrorTexture(input, Picture(4, 4)));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No mask pixels"), HasSubstr("input is (8,2) mask is (4,4)")));

  for (const int x : {2, 3, 4, 5, 7}) mask.At(x, 1) = {255, 255, 255, 255};
  const Picture mirrored = PaintingSaveUtility::MirrorTexture(input, mask).value();
  std::vector<int> reds;
  for (const Pixel& pixel : mirrored.Pixels()) reds.push_back(pixel.r);
  // The first eight values are row 0, which has no mask and stays. In row 1 the run from 2 to 5 is
  // flipped, column x taking the value of 7 - x: 3 gets 4, 4 gets 3 and 5 gets 2. Column 2, the
  // first of the run, keeps its own value. Column 7 is a run of one and stays.
  EXPECT_THAT(reds, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 4, 3, 2, 6, 7));
}

TEST_F(ScreenTest, TheHintOffersToStayInTheLinesOnce) {
  // SetUp marks the hint as already shown, so the mark is removed before the page opens.
  Preferences::DeleteKey(PlayerPrefKeys::ColorInLinesShownAtLeastOncePrefString);
  Open();
  Play("shot hint_1\ntap LinesQuestion/Yes\nwait 0.1\nshot hint_2\ntap GotIt");
  EXPECT_TRUE(Manager()->tool.ColorInTheLines);
  // The answer has to be remembered, so a second visit does not ask again.
  Open();
  Play("expect no object LinesQuestion within 0");
}

TEST_F(ScreenTest, TheTutorialLeadsFromTheEmptyPageToTheSticker) {
  // SetUp has finished the tutorial. This takes it back to the step at which the empty page is
  // shown.
  Preferences::SetInt(PlayerPrefKeys::TutotialState, 2);
  Open();
  Play("include colouring_tutorial.steps\nexpect pref Ozzet.Tutorial.State 11\nexpect touchable GoPlay");
  EXPECT_TRUE(HasAbout(Saved(StickerImageType::UserColor), forehead, "#ff8a3d"));
}

TEST_F(ScreenTest, TheTutorialSurvivesALostFocusAndAFailedSave) {
  Preferences::SetInt(PlayerPrefKeys::TutotialState, 2);
  Open();
  // The focus is lost while step 7 waits for its drag. The step has to be on the screen again
  // afterwards and still accept the drag.
  Play(R"(
    tap Step2/Target
    repeat 3
      tap Step3/Target
      wait 0.2
    end
    tap Step4/Target
    tap Step5/Target
    tap Step6/Target
    expect pref Ozzet.Tutorial.State 7
    focus off
    focus on
    expect object Step7
    drag 1840,100 to 1840,880
    tap Step8/Target
    tap Step9/Target
  )");
  FillDiskFor("UserColor");
  // A failed save must not count as the step done. Once the dialog is closed, the same button has
  // to work and lead on to step 11.
  Play("tap Save\nexpect error \"Could not save user image!\"");
  Files::SetFaultSource({});
  TakeErrors();
  Play("tap ErrorDialogView*/Ok\ntap Save\nexpect object Step11");
}

TEST_F(ScreenTest, TheToolListBobsWithoutEndingItsStepUntilItIsDragged) {
  Open();
  // Set only after Open, so the page itself opens with the tutorial finished and the movement is
  // started by hand below.
  Preferences::SetInt(PlayerPrefKeys::TutotialState, 7);
  const Ref<ScrollView> list = FindObject("Tools")->GetComponent<ScrollView>();
  FindComponent<Vantel::Painting::UI::PaintingUIController>()->RunScrollViewAnime(0);
  // The two waits follow each other, so the list must first move down and then come back up by
  // itself.
  EXPECT_TRUE(PassUntil([&] { return list->NormalizedPosition().y < 0.65f; }));
  EXPECT_TRUE(PassUntil([&] { return list->NormalizedPosition().y > 0.7f; }));

  Play("drag 1840,400 to 1840,460 hold 0.3\nwait 0.2");
  const Vec2 rest = list->NormalizedPosition();
  Play("wait 0.3\nexpect pref Ozzet.Tutorial.State 7");
  // If the movement were still running after the drag, the list would have left its place within
  // this time.
  EXPECT_NEAR(list->NormalizedPosition().y, rest.y, 0.01);
}

TEST_F(ScreenTest, ALeaningGridSpreadsItsFreeWidthOverItsRows) {
  AddAllTypes(Types());
  const Ref<SceneObject> grid = Make(R"({"Canvas": {}, "children": [{"size": [260, 300],
    "PaintingCustomGridLayoutGroup": {"cellSize": 100, "maxSkewDistance": 100},
    "children": [{"copies": [{}, {}, {}, {}, {}, {}]}]}]})")
                                    ->Child(0);
  Frames();
  std::vector<float> lefts;
  for (const Ref<SceneObject>& cell : grid->Children()) lefts.push_back(cell->GetRectTransform()->OffsetMin().x);
  // Two cells of 100 fit into 260, which gives three rows and 60 of free width. Spread over the
  // two steps between the rows this is 30 each, so they start at 0, 30 and 60. The limit of 100 is
  // not reached.
  EXPECT_THAT(lefts, ElementsAre(0, 100, 30, 130, 60, 160));
}

}  // namespace
