/*
 * Checks what the canvas draws by reading single pixels from a captured frame. White shapes are
 * put over a black background, and each probe lies a few pixels to one side of an expected edge,
 * so a wrong size, clip or fill changes its colour. Positions count from the middle of the screen,
 * with y upwards.
 */
#include "canvas_test.h"
#include "platform/canvas/button.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

namespace {

constexpr Pixel kBlackPixel{0, 0, 0, 255}, kWhitePixel{255, 255, 255, 255}, kInk{0x2b, 0x21, 0x40, 255};

class CanvasDrawingTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // Put first so that it lies behind whatever a test adds.
    Put(R"({"Image": {"color": "#000000"}})");
  }

  Pixel Seen(Int2 fromMiddle) const {
    const Int2 point = Int2(middle) + fromMiddle;
    return Graphics::Capture().At(point.x, point.y);
  }
};

TEST_F(CanvasDrawingTest, DrawsImagesInEachOfTheirModes) {
  struct Case {
    const char* fields;
    Int2 white, black;
  };
  // The image spans -400 to 400 by -200 to 200. A fill of 0.25 ends at x = -200, or at y = -100
  // when it grows upwards; clockwise it covers the upper right quarter. Fit keeps the dot within
  // the height, a radius of 200, while Cover widens it to 400 and cuts it off at the image's edge.
  const Case cases[] = {
      {R"("fillAmount": 0.25)", {-210, 0}, {-190, 0}},
      {R"("fillAmount": 0.25, "fillDirection": "Up")", {0, -110}, {0, -90}},
      {R"("fillAmount": 0.25, "fillDirection": "Clockwise")", {390, 10}, {390, -10}},
      {R"("sprite": "UI/panels#rounded")", {385, 185}, {398, 198}},
      {R"("sprite": "UI/panels#rounded", "fillAmount": 0.5)", {-10, 0}, {10, 0}},
      {R"("sprite": "UI/panels#dot", "mode": "Fit")", {180, 0}, {210, 0}},
      {R"("sprite": "UI/panels#dot", "mode": "Cover")", {300, 190}, {0, 210}},
      {R"("sprite": "UI/panels#dot", "mode": "Tile")", {380, 140}, {410, 140}},
  };
  for (const auto& [fields, white, black] : cases) {
    const Ref<SceneObject> image = Put(fmt::format(R"({{"size": [800, 400], "Image": {{{}}}}})", fields));
    EXPECT_EQ(Seen(white), kWhitePixel) << fields;
    EXPECT_EQ(Seen(black), kBlackPixel) << fields;
    // Hidden so that its white does not show through in the next round.
    image->SetActive(false);
  }
}

TEST_F(CanvasDrawingTest, ClipsAndFadesDescendants) {
  Put(R"({"size": [100, 100], "ClipRect": {}, "CanvasGroup": {"alpha": 0.5}, "children": [
          {"size": [3000, 3000], "Image": {}}]})");
  // Half of 255 over black is about 128. The clip is 100 wide, so pixel 49 is the last inside and
  // 50 the first outside.
  EXPECT_NEAR(Seen({49, 0}).r, 128, 1);
  EXPECT_EQ(Seen({50, 0}), kBlackPixel);
}

TEST_F(CanvasDrawingTest, AButtonSinksAtOnceAndFadesWhenItIsNotInteractable) {
  const auto button = Put<Button>(R"({"size": [200, 100], "Image": {}, "Button": {}})");
  Input::Feed::PressFinger(1, middle + Vec2(97, 0));
  Frames();
  // The pressed button is drawn smaller, so this point near its edge at 100 turns black, but the
  // area that takes pointers keeps its size.
  EXPECT_EQ(Seen({97, 0}), kBlackPixel);
  EXPECT_EQ(Canvas::HitAt(middle + Vec2(97, 0)), button->Object());
  Input::Feed::LiftFinger(1);
  Pass(0.5);
  EXPECT_EQ(Seen({99, 0}), kWhitePixel);
  button->SetInteractable(false);
  EXPECT_LT(Seen({}).r, 160);
}

TEST_F(CanvasDrawingTest, DrawsOutlinedTextInOneBatch) {
  const auto drawCalls = [&] {
    const std::uint64_t before = Painter::DrawCalls();
    DrawFrame();
    return Painter::DrawCalls() - before;
  };
  const std::uint64_t without = drawCalls();
  Put(R"({"Text": {"text": "ab十ab", "fontSize": 200, "color": "#ffffff", "outline": 12}})");
  // The count of this first frame is dropped; only the next one is compared.
  drawCalls();
  EXPECT_EQ(drawCalls(), without + 1);
  // The upright stroke of the middle character passes through x = 0. At 15 the outline shows, and
  // at 50 neither reaches.
  EXPECT_EQ(Seen({0, -40}), kWhitePixel);
  EXPECT_EQ(Seen({15, -40}), kInk);
  EXPECT_EQ(Seen({50, -40}), kBlackPixel);
}

}  // namespace
