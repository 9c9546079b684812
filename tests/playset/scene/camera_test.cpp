/*
 * Checks how fingers, the wheel, the world's edge and the intro move the playset's camera. The
 * tests open a world, move the view by script or by hand, and then compare the camera's own place
 * or the spot of the backdrop that a screen point shows.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/screen.h"
#include "playset/playset_test.h"
#include "playset/scene/camera_bounds.h"
#include "playset/scene/camera_intro_animation.h"
#include "playset/stickers/playset_interaction.h"

using namespace Vantel::Playset;

namespace {

class PlaysetCameraTest : public PlaysetTest {
 protected:
  /// What a point of the screen, from 0 to 1, shows of the backdrop, in the rig's space.
  static Vec2 BackdropAt(Vec2 viewport) {
    const Vec3 rig = FindComponent<CameraBounds>()->GetTransform()->Position();
    const Ray ray = Camera::Main()->ScreenRay(viewport * Vec2(Screen::Size()));
    // The rig's own place is taken off the hit, so the result doesn't depend on where the rig
    // stands in the world.
    return ray.At(Plane::Through(rig, -kForward).Raycast(ray).value()) - rig;
  }
};

TEST_F(PlaysetCameraTest, TheWorldFollowsTheFingerGlidesOnAndStopsAtItsEdge) {
  PlaysetInteraction::Type = InteractionType::STICKER_ACTION;  // left by an earlier scene
  Open();
  // 1440 of 1920 pixels is 0.75, so this is the spot the finger takes hold of; at 960 it must lie
  // in the middle.
  const Vec2 held = BackdropAt({0.75f, 0.5f});
  Play("press 1440,540\n move 960,540 in 0.3");
  EXPECT_NEAR(BackdropAt({0.5f, 0.5f}).x, held.x, 0.05f);

  Play("lift");
  Drag(Vec2(Screen::Size()) * 0.4f, Vec2(Screen::Size()) * 0.3f, 4);
  const float atRelease = CameraPosition().x;
  Pass(2);
  EXPECT_GT(CameraPosition().x, atRelease + 1);

  Play("drag 1800,900 to 100,100 in 0.2\n wait 2");
  // The view's upper right corner stops at the backdrop's, 28 across and 9 up from the rig.
  EXPECT_NEAR(BackdropAt({1, 1}).x, 28, 0.01f);
  EXPECT_NEAR(BackdropAt({1, 1}).y, 9, 0.01f);
}

TEST_F(PlaysetCameraTest, TheWorldsCameraLeavesHiddenEffectsToACameraOfTheirOwn) {
  Open();
  const LayerMask seen = Camera::Main()->cullingMask;
  EXPECT_FALSE(seen.Contains(FindLayer("HiddenEffects").value()));
  EXPECT_TRUE(seen.Contains(FindLayer("Default").value()) && seen.Contains(FindLayer("Ground").value()));
}

TEST_F(PlaysetCameraTest, PinchesZoomBetweenTheNearestAndTheFarthestView) {
  Open();
  Play("pinch 960,540 100 600\n wait 1");
  EXPECT_FLOAT_EQ(CameraPosition().z, -15);
  EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 36);

  Play("pinch 960,540 600 100\n wait 1");
  EXPECT_FLOAT_EQ(CameraPosition().z, -22);
  EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 40);

  Play("mouse to 960,540 wheel 2\n wait 1");
  EXPECT_GT(CameraPosition().z, -22);
}

TEST_F(PlaysetCameraTest, ATiltedViewStaysOnTheBackdropAtEveryZoom) {
  Open();
  const Ref<CameraBounds> box = FindComponent<CameraBounds>();
  box->cameraTilt = 8;
  // The outer two depths lie beyond the -22 to -15 that pinches reach, and 100 up or down is far
  // outside the world. For side -1 the screen's lower edge, at (-1 + 1) / 2 = 0, must show the
  // backdrop's at -9.
  for (const float z : {-40.0f, -18.0f, 0.0f}) {
    for (const float side : {-1.0f, 1.0f}) {
      Camera::Main()->GetTransform()->SetLocalPosition({0, side * 100, z});
      Frames(2);
      EXPECT_NEAR(BackdropAt({0.5f, (side + 1) / 2}).y, side * 9, 0.01f) << z;
    }
  }
}

TEST_F(PlaysetCameraTest, TheOpenBookTakesNoGesturesAndAStickerAtTheEdgeScrolls) {
  Open();
  Play("tap OpenBook\n wait 0.5\n drag 1500,800 to 900,800\n wait 1");
  EXPECT_EQ(CameraPosition().x, 0);

  // 108 is 0.6 of the way into the margin, and the rig scrolls 6 units a second at the edge.
  Play("press Stickers/*_01\n move 126,600\n move 108,400\n wait 0.1");
  const float before = CameraPosition().x;
  Play("wait 0.5");
  // Half a second at 6 * 0.6 = 3.6 units a second is 1.8, to the left.
  EXPECT_NEAR(CameraPosition().x - before, -6 * 0.6f * 0.5f, 0.15f);
}

TEST_F(PlaysetCameraTest, ATouchStopsTheIntroUnlessTheWorldForbidsIt) {
  for (const bool forbidden : {false, true}) {
    Load("TEST_Garden");
    bool finished = false;
    const auto intro = FindComponent<CameraIntroAnimation>();
    intro->Finished().AddListener({this, [&] { finished = true; }});
    if (forbidden) intro->PreventInterruption();
    Play("tap 960,540\n wait 1.5");
    EXPECT_EQ(finished, forbidden);
    // A tap that counts leaves the camera near the intro's start, left of -1, and Finished unsent;
    // a forbidden one lets it run to its end.
    EXPECT_EQ(CameraPosition().x > -1, forbidden);
  }
}

}  // namespace
