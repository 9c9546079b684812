/*
 * Paints on one page through the app's own input and checks the canvas, the undo history and the
 * view. Play and Input::Feed take places on the screen, and the helpers turn these into places on
 * the canvas to read its pixels. Feed is used where a test must decide what happens in which
 * frame. Some tests also change the tool directly, for settings that are not tapped on the screen.
 */
#include <gmock/gmock.h>

#include "colouring/colouring_test.h"
#include "colouring/engine/brush.h"
#include "content/data/data_service_interface.h"
#include "core/services/service_container.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/texture.h"
#include "platform/scene/transform.h"

namespace {

using namespace Vantel::Painting;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel kPaper{255, 255, 255, 255};
constexpr Pixel kRed{0xef, 0x47, 0x6f, 255};
const Vec2 kForehead{960, 780};

class PaintingTest : public ColouringTest {
 protected:
  void SetUp() override {
    ColouringTest::SetUp();
    Open();
  }

  static Pixel PaintAt(Vec2 screenPoint) {
    const Picture painting = Painting();
    // ScreenToCanvasCoordinates gives a fraction of the canvas, so the point must lie on the page.
    // A fraction of 1 would already be one pixel past the end.
    const Int2 place = Manager()->ScreenToCanvasCoordinates(screenPoint) * Vec2(painting.Size());
    return painting.At(place.x, place.y);
  }

  /// How many painted pixels lie inside the region at a screen point, and how many outside it.
  static std::pair<int, int> PaintedInsideAndOutside(Vec2 screenPoint) {
    const auto page = ServiceContainer::GetService<Vantel::Data::IVantelDataService>()->GetStickerData(kPipkin);
    const Shared<Texture> mask = Resources().Require<Texture>(page->EmbeddedFillMaskPath());
    // The function refers to the pixels of the mask, so mask must stay alive as long as it is
    // used.
    const auto regionAt = [&regions = mask->Pixels()](Vec2 point) {
      const Int2 place = point * Vec2(regions.Size());
      return regions.At(place.x, place.y);
    };
    // A region is known by its colour in the fill mask: two places belong together if their mask
    // pixels are equal.
    const Pixel region = regionAt(Manager()->ScreenToCanvasCoordinates(screenPoint));
    const Picture painting = Painting();
    const Vec2 size = painting.Size();

    std::pair<int, int> painted;
    for (int y = 0; y < painting.Height(); ++y) {
      for (int x = 0; x < painting.Width(); ++x) {
        if (painting.At(x, y) == kPaper) continue;
        // A pixel whose middle lies exactly between two of the mask's may belong to either.
        const bool inside =
            std::ranges::any_of(std::array<Vec2, 4>{{{0.49f, 0.49f}, {0.51f, 0.49f}, {0.49f, 0.51f}, {0.51f, 0.51f}}},
                                [&](Vec2 middle) { return regionAt((Vec2(x, y) + middle) / size) == region; });
        // One matching sample of the four is enough to count as inside. The second number
        // therefore holds only pixels that clearly lie in another region.
        ++(inside ? painted.first : painted.second);
      }
    }
    return painted;
  }

  static float ViewSize() { return Camera::Main()->orthographicSize; }
  static Vec2 ViewCentre() { return Camera::Main()->GetTransform()->Position(); }
};

TEST_F(PaintingTest, EveryToolPaintsItsOwnWayAndUndoAndRedoRepeatItExactly) {
  const auto tools = Resources().Require<LayerDescriptorCollection>("PaintingDataAssets/LayerDescriptors")->Layers;
  ASSERT_GE(tools.size(), 12u);
  // The empty page comes first, so history[n] is the canvas after n strokes.
  std::vector<Picture> history{Painting()};
  Play("tap Colors/Swatch1");
  for (const LayerDescriptor& tool : tools) {
    // Each stroke crosses the first one, which gives the eraser something to do.
    const int x = 560 + 55 * static_cast<int>(history.size());
    Pick(tool.name);
    // The button is tapped before the third tool, the sixth and so on, so strokes of both kinds
    // end up in one history.
    if (history.size() % 3 == 0) Play("tap InTheLines");
    // The first stroke is level at y = 1000. The others go down through it side by side, the
    // second at x = 560 + 55 × 2 = 670 and the twelfth at 1220.
    Play(history.size() == 1 ? "drag 500,1000 to 1400,1000\nwait 0.1"
                             : fmt::format("drag {0},1010 to {0},700 in 0.1\nwait 0.1", x));
    history.push_back(Painting());
    EXPECT_FALSE(history.back() == history.end()[-2]) << tool.name << " painted nothing";
  }

  // The test comes before the decrement, so the body sees the last index first and 0 last, and the
  // unsigned counter is not used after it wraps. Undoing tool number step must bring back
  // history[step] to the pixel.
  for (size_t step = tools.size(); step-- > 0;) {
    Play("tap Undo");
    EXPECT_TRUE(Painting() == history[step]) << "undoing " << tools[step].name;
  }
  EXPECT_FALSE(Manager()->CanUndo());
  for (size_t step = 0; step < tools.size(); ++step) {
    Play("tap Redo");
    EXPECT_TRUE(Painting() == history[step + 1]) << "redoing " << tools[step].name;
  }

  // One undo leaves something to redo, and painting anew has to drop it.
  Play("tap Undo\ntap 960,780\nwait 0.1");
  EXPECT_FALSE(Manager()->CanRedo());
}

TEST_F(PaintingTest, AFillAndAStrokeInTheLinesStayInTheirRegion) {
  // The path starts on the forehead and leaves its region, so ink that ignored the lines would be
  // counted as leaked.
  Play("tap Colors/Swatch1\ntap InTheLines\ndrag 960,780 to 600,500 to 1300,300\nwait 0.1");
  const auto [stroked, leaked] = PaintedInsideAndOutside(kForehead);
  EXPECT_GT(stroked, 1000);
  EXPECT_EQ(leaked, 0);

  Pick("Fill");
  Play("drag 960,780 to 600,500\nwait 0.1");
  const auto [filled, spilled] = PaintedInsideAndOutside(kForehead);
  // The stroke covers only part of the region, and the fill has to cover far more of the same one.
  EXPECT_GT(filled, 5 * stroked);
  EXPECT_EQ(spilled, 0);
  EXPECT_EQ(PaintAt(kForehead), kRed);

  // The page takes 0.9 of the height of 1080, which is 972, so it begins at x = 960 - 486 = 474. A
  // fill from 400 still colours the region at the edge, where 490 lies.
  Play("tap 400,540\nwait 0.1");  // beside the page
  EXPECT_EQ(PaintAt({490, 540}), kRed);
}

TEST_F(PaintingTest, TheMagicColourGivesThePageItsOwnColours) {
  // No swatch is tapped first, so this paints with the colour that is selected when the page
  // opens.
  Play("tap 960,780\nwait 0.1");
  const Pixel fur = PaintAt(kForehead);
  EXPECT_TRUE(fur.r > 240 && fur.g < 170 && fur.b < 100) << "a fox is orange";
}

TEST_F(PaintingTest, AnOldStrokeKeepsItsTiling) {
  Pick("Pattern");
  Play("drag 600,900 to 900,900\nwait 0.1");
  const Picture first = Painting();
  // The tool now has another tiling than the first stroke was made with. After the undo that
  // stroke must look as before, so it cannot depend on the current value of the tool.
  Manager()->tool.PatternTextureTiling = 3;
  Play("drag 600,300 to 900,300\nwait 0.1\ntap Undo");
  EXPECT_TRUE(Painting() == first);
}

TEST_F(PaintingTest, ThirtyFillsLeaveTwentyFourUndos) {
  Pick("Fill");
  Picture afterSix;
  for (int fill = 1; fill <= 30; ++fill) {
    // The pattern is cleared so that the plain colour counts. Each fill has its own red, from 1/30
    // to 1, so no two canvases are alike.
    Manager()->tool.SelectedPatternTexture = nullptr;
    Manager()->tool.LayerColor = {fill / 30.0f, 0, 0};
    Tap(kForehead);
    Frames(3);
    if (fill == 6) afterSix = Painting();
  }
  int undos = 0;
  for (; Manager()->CanUndo(); ++undos) Manager()->Undo();
  // Of 30 fills the last 24 can be undone, and 30 - 24 = 6 stay for good. The further undo below
  // must change nothing.
  EXPECT_EQ(undos, 24);
  Manager()->Undo();
  EXPECT_TRUE(Painting() == afterSix);
}

TEST_F(PaintingTest, ThePanelPaintsNothingAndInkFollowsTheMouseAtOnce) {
  // Both drags begin on a button of the panel and end on the page. The left one must not paint
  // there, and the right one must not zoom.
  Play("tap Colors/Swatch1\ndrag Back to 900,500\nmouse to Undo down Right\nmouse to 900,500 in 0.2 up Right");
  EXPECT_FALSE(Manager()->CanUndo());
  EXPECT_FALSE(Manager()->View().CheckCanDecView());

  Play("mouse to 600,900 down Left\nwait 0.2");
  // The mouse jumps, and the next frame must already show ink at its new place.
  Input::Feed::MoveMouse({700, 900});
  Frames();
  EXPECT_EQ(PaintAt({700, 900}), kRed);

  // The left button is still down here, so the stroke is not finished.
  Manager()->Undo();
  EXPECT_TRUE(Manager()->CanUndo()) << "an undo during a stroke does nothing";
}

TEST_F(PaintingTest, AnInterruptedStrokeEndsWhereItWasAndSurvivesTheNextOne) {
  // Losing the focus ends the stroke while the finger is still down.
  Play("tap Colors/Swatch1\npress 900,780\nmove 1000,780 in 0.2\nfocus off\nfocus on\nwait 0.1");
  // The region is copied back all around a stroke in the lines, and so from under the interrupted one too.
  Play("tap InTheLines\ntap Colors/Swatch5\ndrag 940,760 to 940,740\nwait 0.1");
  EXPECT_EQ(PaintAt({957, 778}), kRed);
  const Picture live = Painting();
  // Undo and redo draw the last stroke again from the history, which must give the same pixels as
  // painting it live.
  Play("tap Undo\ntap Redo");
  EXPECT_TRUE(Painting() == live);

  // A finger takes the place of the mouse, whose stroke is lost.
  Play("tap InTheLines\nmouse to 1300,900 down Left\nwait 0.2");
  Input::Feed::PressFinger(1, {1300, 300});
  Frames(5);
  EXPECT_THAT(TakeErrors(), ElementsAre("No valid touch for id '0'"));
  // This lies halfway between the mouse at y = 900 and the finger at 300, where a line joining the
  // two would run.
  EXPECT_EQ(PaintAt({1300, 600}), kPaper);
}

TEST_F(PaintingTest, AToolWithoutALayerLeavesTheHistoryAlone) {
  // After the undo there is one stroke to redo and none to undo. The stroke that fails must change
  // neither.
  Play("tap 960,780\nwait 0.1\ntap Undo");
  Manager()->tool.SelectedLayerData.layerType = LayerType::MaskedBrush;
  Tap(kForehead);
  Frames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid brush type MaskedBrush")));
  EXPECT_FALSE(Manager()->CanUndo());
  EXPECT_TRUE(Manager()->CanRedo());
}

TEST_F(PaintingTest, ButtonsFingersAndTheMouseZoomAndPanWithinTheLimits) {
  // The size is half the height in view, and the page is 1 high. The farthest view thus shows the
  // page at 0.9 of the screen, the closest a quarter of its height.
  constexpr float kFarthest = 0.5f / 0.9f, kClosest = 0.125f;
  EXPECT_FLOAT_EQ(ViewSize(), kFarthest);
  Play("tap ZoomIn\ntap ZoomIn\ntap ZoomIn");
  EXPECT_NEAR(ViewSize(), kClosest, 1e-5);
  EXPECT_FALSE(Manager()->View().CheckCanAddView());

  // The canvas place under the pointer is noted before the drag and must be under it again at the
  // end.
  const Vec2 held = Manager()->ScreenToCanvasCoordinates({900, 500});
  Play("mouse to 900,500 down Middle\nmouse to 1200,700 in 0.2\nmouse up Middle\nwait 0.1");
  EXPECT_LT(glm::distance(Manager()->ScreenToCanvasCoordinates({1200, 700}), held), 1e-4) << "the page follows";
  // At the closest view 1080 pixels show 0.25 of the page, so a drag of 1000 moves it by about
  // 0.23. Three of them go past the limit, which is 0.125 - 0.556 = -0.43.
  Play("repeat 3\nmouse to 400,540 down Middle\nmouse to 1400,540 in 0.2\nmouse up Middle\nwait 0.1\nend");
  EXPECT_NEAR(ViewCentre().x, kClosest - kFarthest, 1e-5);

  // Fingers that close from 950 to 50 apart zoom out to the limit, where the page must be centred
  // again.
  Play("repeat 2\npinch 960,540 950 50\nwait 0.1\nend");
  EXPECT_FLOAT_EQ(ViewSize(), kFarthest);
  EXPECT_EQ(ViewCentre(), Vec2());

  Play("mouse to 960,540 down Right\nmouse to 1200,540 in 0.2\nmouse up Right\nwait 0.1");
  const float pinched = ViewSize();
  EXPECT_LT(pinched, 0.35f);
  Play("tap ZoomOut");
  EXPECT_GT(ViewSize(), pinched);
  EXPECT_FALSE(Manager()->CanUndo());
}

TEST_F(PaintingTest, AnyOtherFingerMakesAPinchIfItComesInTime) {
  // The finger on the panel holds the id 0, so the first on the page gets 1, and the second gets 0 after it.
  Input::Feed::PressFinger(1, {1690, 20});
  Frames();
  Input::Feed::PressFinger(2, {1000, 540});
  // Lifting the finger on the panel only now frees the id 0 for the next one.
  Input::Feed::LiftFinger(1);
  Frames(2);
  Input::Feed::PressFinger(3, {920, 540});
  Frames();
  ASSERT_TRUE(std::ranges::any_of(
      Input::Touches(), [](const Finger& finger) { return finger.id == 0 && finger.phase == FingerPhase::Began; }));
  // The fingers go from 80 to 980 apart, more than 12 times as far. From the farthest view to the
  // closest is a factor of only about 4.4, so the limit is reached.
  Input::Feed::MoveFinger(2, {1900, 540});
  Frames();
  EXPECT_FLOAT_EQ(ViewSize(), 0.125f) << "the closest view";
  Input::Feed::CancelAll();
  Frames(3);
  EXPECT_FALSE(Manager()->CanUndo());

  // The second finger comes after the stroke has begun, so it must neither zoom nor end the
  // stroke.
  Play("press 900,500\nwait 0.2\npress 1000,500 finger 2\nmove 700,500 in 0.1\nlift\nlift finger 2\nwait 0.1");
  EXPECT_FLOAT_EQ(ViewSize(), 0.125f);
  EXPECT_TRUE(Manager()->CanUndo()) << "a late finger leaves the stroke alone";
}

TEST_F(PaintingTest, EndlessScribblesStopAtTheirCostAndThreeOfThemCanStillBeUndone) {
  Play("tap Colors/Swatch1");
  Manager()->tool.SelectedLayerData.size = 10;
  Manager()->tool.SelectedLayerData.spacing = 0;  // a dab for each pixel, about a thousand a sweep
  for (const int y : {900, 800, 700, 600}) {
    Input::Feed::PressFinger(1, Vec2(500, y));
    Frames(8);
    for (int sweep = 1; sweep <= 9; ++sweep) {
      // Odd sweeps end at 1400 and even ones at 500. The ninth therefore ends on the right, where
      // the way down to y = 200 starts.
      Input::Feed::MoveFinger(1, Vec2(sweep % 2 ? 1400 : 500, y));
      Frames();
    }
    Input::Feed::MoveFinger(1, {1400, 200});
    Frames();
    Input::Feed::LiftFinger(1);
    Frames(3);
  }
  // The last stroke was to end here, but it had used up its cost before and stopped painting.
  EXPECT_EQ(PaintAt({1400, 205}), kPaper);

  int undos = 0;
  for (; Manager()->CanUndo(); ++undos) Manager()->Undo();
  // Of four strokes the first can no longer be undone, so its row at y = 900 stays red while the
  // one at 800 is paper again.
  EXPECT_EQ(undos, 3);
  EXPECT_EQ(PaintAt({500, 900}), kRed);
  EXPECT_EQ(PaintAt({500, 800}), kPaper);
}

TEST_F(PaintingTest, ABrushSpacesItsDabsEvenlyHoweverThePointsCome) {
  const LayerData data{.size = 40, .spacing = 10};
  const Paint paint{Material::Create("Unlit"), kBlack};
  for (const int points : {2, 7, 400}) {
    Brush brush(data, paint, 2048);
    // The points divide the same line from 0.1 to 0.9 into 1, 6 or 399 parts. The cost must not
    // depend on that. At least two points are needed, as points - 1 is the divisor.
    for (int point = 0; point < points; ++point) brush.AddPoint({{0.1f + 0.8f * point / (points - 1), 0.5f}});
    Painter painter(RenderTarget::Create(16, 16));
    brush.DrawLayerUpdates(painter);
    EXPECT_NEAR(brush.GetRedrawCost(), 81, 1) << points << " points";
  }
}

}  // namespace
