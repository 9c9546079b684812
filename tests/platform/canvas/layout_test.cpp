/*
 * Checks where the canvas and its layout groups place things by comparing world rectangles, with
 * the origin at the bottom left. Objects are found again by name after the frames that lay them
 * out, so only one active object may carry a looked-up name at a time.
 */
#include "canvas_test.h"
#include "platform/graphics/screen.h"

namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, TheReferenceLayoutIsWhollyVisibleOnEveryScreen) {
  Put(R"({"name": "Reference", "size": [1920, 1080]})");
  // The smaller of the two ratios sets the scale. On 960 x 720 that is 0.5, giving 960 x 540 with
  // 90 left above and below; on 2400 x 1080 it is 1, leaving 240 on each side.
  const std::pair<Int2, Rect> cases[] = {{{960, 720}, {0, 90, 960, 540}}, {{2400, 1080}, {240, 0, 1920, 1080}}};
  for (const auto& [screen, area] : cases) {
    Screen::SetSize(screen);
    Frames();
    EXPECT_EQ(AreaOf("Reference"), area);
    EXPECT_EQ(AreaOf("Canvas"), Screen::Area());
  }
}

TEST_F(LayoutTest, PlacesTheLastOfThreeChildren) {
  // In the first case x is 5 + 2 * (100 + 10) = 225 and y is 400 - 20 - 50 = 330. With sharing,
  // each child gets (600 - 2 * 30) / 3 = 180. In the first grid two cells fill a row, 295 + 10 +
  // 295 = 600, so the third starts a new one.
  const std::pair<const char*, Rect> cases[] = {
      {R"("HorizontalLayout": {"spacing": 10, "padding": [5, 0, 0, 20]})", {225, 330, 100, 50}},
      {R"("HorizontalLayout": {"alignment": "BottomRight"})", {500, 0, 100, 50}},
      {R"("HorizontalLayout": {"share": true, "stretch": true, "spacing": 30})", {420, 0, 180, 400}},
      {R"("VerticalLayout": {"alignment": "Center"})", {250, 125, 100, 50}},
      {R"("VerticalLayout": {"fitHeight": true, "padding": 10})", {10, 10, 100, 50}},
      {R"("GridLayout": {"cellSize": [295, 100], "spacing": 10})", {0, 190, 295, 100}},
      {R"("GridLayout": {"constraint": "FixedRowCount", "startAxis": "Vertical"})", {100, 300, 100, 100}},
      {R"("GridLayout": {"constraint": "FixedColumnCount", "startCorner": "LowerRight"})", {100, 300, 100, 100}},
      {R"("GridLayout": {"cellSize": [300, 500], "fitHeight": true})", {0, 0, 300, 500}},
  };
  for (const auto& [group, area] : cases) {
    // Five children are made, but the inactive one and the one that ignores layout take no place,
    // so "Last" is third.
    const Ref<SceneObject> object = Put(fmt::format(R"({{"anchor": "bottom-left", "pivot": "bottom-left",
        "size": [600, 400], {}, "children": [{{"size": [100, 50], "copies": [
          {{}}, {{"active": false}}, {{"IgnoreLayout": {{}}}}, {{}}, {{"name": "Last"}}]}}]}})",
                                                    group));
    EXPECT_EQ(AreaOf("Last"), area) << group;
    object->SetActive(false);
  }
}

TEST_F(LayoutTest, NestedGroupsFitAWrappedTextWithinOneFrame) {
  // Made directly because Put would let two frames pass, and the sizes must settle in one. The
  // inner padding leaves 180 for the text, which wraps to three lines of 60; adding 2 * 10 gives
  // 200.
  Make(R"({"name": "Outer", "size": [200, 0], "VerticalLayout": {"stretch": true, "fitHeight": true}, "children": [
           {"VerticalLayout": {"stretch": true, "fitHeight": true, "padding": 10}, "children": [
             {"Text": {"text": "colour every picture", "fontSize": 50, "fitHeight": true}}]}]})",
       canvas);
  Frames();
  EXPECT_NEAR(AreaOf("Outer").height, 3 * 60 + 20, 0.01);
}

}  // namespace
