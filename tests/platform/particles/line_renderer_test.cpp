/*
 * Draws lines and trails before a flat camera and reads single pixels back, to check their width,
 * ends, texture and age.
 */
#include "platform/particles/line_renderer.h"

#include "support/pixel_test.h"

namespace {

using LineRendererTest = PixelTest;

TEST_F(LineRendererTest, ALineHasItsWidthInLocalOrWorldSpace) {
  MakeFlatCamera();
  // The width falls evenly from 2 to 0 over 12 units. At x = -5 it is 1.83, so 0.7 above the
  // middle is inside; at x = 3 it is 0.5, so the same height is outside. The doubled point makes a
  // stretch of no length, which must not spoil the line.
  const auto line = Make(R"({"position": [0, 3], "LineRenderer":
      {"points": [[-6, 0], [0, 0], [0, 0], [6, 0]], "width": 2, "widthCurve": {"keys": [1, 0], "blend": "Linear"},
       "color": "#ff0000"}})")
                        ->GetComponent<LineRenderer>();
  EXPECT_THAT(Shown(-5, 3.7f), IsColor("#ff0000"));
  EXPECT_THAT(Shown(-6.7f, 3), IsColor("#ff0000")) << "its end is round";
  EXPECT_THAT(Shown(-6.9f, 3.8f), IsColor("#ffffff"));
  EXPECT_THAT(Shown(3, 3.7f), IsColor("#ffffff"));

  line->worldSpace = true;
  EXPECT_THAT(Shown(0, 3), IsColor("#ffffff"));
  EXPECT_THAT(Shown(0, 0), IsColor("#ff0000"));
}

TEST_F(LineRendererTest, ItsTextureRepeatsAlongIt) {
  MakeFlatCamera();
  // Half black, half white, and four units long from x = -8 on: two units of each in turn.
  Picture dashes(20, 4, Pixel::From(kBlack));
  dashes.Paste(Picture(10, 4), {10, 0});
  AddPicture("Dashes", dashes);
  Make(
      R"({"LineRenderer": {"points": [[-8, 0], [8, 0]], "width": 1, "tileLength": 4, "material": {"texture": "Dashes"}}})");
  for (const float x : {-7, 1, 5}) {
    EXPECT_THAT(Shown(x, 0), IsColor("#000000")) << x;
    EXPECT_THAT(Shown(x + 2, 0), IsColor("#ffffff")) << x;
  }
}

TEST_F(LineRendererTest, ATrailShowsTheLastStretchAndThenGoes) {
  MakeFlatCamera();
  const auto trail =
      Make(R"({"TrailRenderer": {"lifetime": 0.5, "width": 1, "color": "#ff0000"}})")->GetComponent<TrailRenderer>();
  // At sixty frames a second, half a second is 30 steps of 0.2, so the trail reaches back from x =
  // 6 to about 0.
  for (int frame = 0; frame <= 60; ++frame) {
    trail->GetTransform()->SetPosition({-6 + frame * 0.2f, 0, 0});
    Frames();
  }
  EXPECT_THAT(Shown(1, 0), IsColor("#ff0000"));
  EXPECT_THAT(Shown(-1, 0), IsColor("#ffffff"));
  Pass(0.6);
  EXPECT_FALSE(trail->IsVisible());

  trail->GetTransform()->SetPosition({-6, 0, 0});
  // Without this the jump back would be drawn as a stretch across the middle.
  trail->Clear();
  Frames(2);
  EXPECT_THAT(Shown(0, 0), IsColor("#ffffff"));
}

}  // namespace
