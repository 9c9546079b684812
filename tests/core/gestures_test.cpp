/*
 * Feeds fingers, mouse and wheel to the gesture service and compares the sequence of gestures it
 * reports. The fixture subscribes a word to each event, and Stroke plays a complete one-finger
 * gesture and returns the words it caused. Time and position both matter, so the helpers advance a
 * frame after each move.
 */
#include "core/input/gesture_service.h"
#include "core/services_fixture.h"
#include "core/utils/utils.h"
#include "platform/graphics/screen.h"

namespace {

using namespace Quorrin::Inputs;
using namespace Input::Feed;

const Vec2 kStart{500, 500};

/// On a screen where a drag begins after 16 pixels.
class Gestures : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Screen::SetDpi(160);
    gestures = ServiceContainer::GetService<IInputGestureService>();
    gestures->Pressed().AddListener(Note("press"));
    gestures->Released().AddListener(Note("release"));
    gestures->Tapped().AddListener(Note("tap"));
    gestures->LongPressed().AddListener(Note("hold"));
    gestures->DragBegan().AddListener(Note("drag"));
    gestures->PinchBegan().AddListener(Note("pinch"));
    gestures->OnPinchEnded().AddListener(Note("unpinch"));
  }

  void Move(int finger, Vec2 point) {
    MoveFinger(finger, point);
    Frames();
  }

  /// One finger presses, goes through offsets from its start a frame each, rests, and lifts.
  std::vector<std::string> Stroke(const std::vector<Vec2>& offsets, double rest) {
    PressFinger(0, kStart);
    Frames();
    for (const Vec2& offset : offsets) Move(0, kStart + offset);
    Pass(rest);
    LiftFinger(0);
    Frames(2);
    return TakeCalls();
  }

  Ref<IInputGestureService> gestures;
};

TEST_F(Gestures, AreToldApartByTimeAndDistance) {
  // Sixteen pixels is the limit itself and still counts as a tap.
  EXPECT_THAT(Stroke({{16, 0}}, 0.1), ElementsAre("press", "release", "tap"));
  // A quarter of a second is too long for a tap and too short for a hold.
  EXPECT_THAT(Stroke({}, 0.25), ElementsAre("press", "release"));
  // Travel is summed: 9 out and 9 back make 18, past the limit, although the finger ends where it
  // began.
  EXPECT_THAT(Stroke({{9, 0}, {0, 0}}, 0), ElementsAre("press", "drag", "release"));
  EXPECT_THAT(Stroke({}, 3), ElementsAre("press", "hold", "release"));
  // A hold depends on the distance from the start, not on whether a drag began: resting 60 pixels
  // away gives none, resting 5 away does.
  EXPECT_THAT(Stroke({{30, 0}, {60, 0}}, 1.1), ElementsAre("press", "drag", "release"));
  EXPECT_THAT(Stroke({{30, 0}, {5, 0}}, 1.1), ElementsAre("press", "drag", "hold", "release"));
}

TEST_F(Gestures, AFingersRecordKeepsThePathWhileItHoldsItsDirectionAndIsUsedAgain) {
  EXPECT_FALSE(Vantel::Utils::TryGetTouch(0));
  Stroke({{10, 0}, {20, 0}, {50, 0}, {40, 0}}, 0);
  const Ref<TouchInfo> touch = gestures->GetTouch(0);
  EXPECT_EQ(touch->phase, TouchPhase::Ended);
  // The steps are 10 + 10 + 30 + 10 = 60. Turning back from 550 to 540 leaves 540 in the path
  // instead of 550, yet the total keeps both steps.
  EXPECT_EQ(touch->totalDistance, 60);
  EXPECT_THAT(touch->pathPositions, ElementsAre(kStart, Vec2(510, 500), Vec2(520, 500), Vec2(540, 500)));

  PressFinger(0, {7, 7});
  Frames(2);
  // The reference taken earlier now shows the new press, so the record is reused and must start
  // again from zero.
  EXPECT_EQ(touch->phase, TouchPhase::Stationary);
  EXPECT_EQ(touch->totalDistance, 0);
  EXPECT_THAT(touch->pathPositions, ElementsAre(Vec2(7, 7)));
}

TEST_F(Gestures, APinchNeedsExactlyTwoFingersAndAMove) {
  PressFinger(0, kStart);
  PressFinger(1, {700, 500});
  // Two resting fingers are not yet a pinch; it takes the move below.
  Frames(3);
  Move(1, {720, 500});
  EXPECT_THAT(TakeCalls(), ElementsAre("press", "press", "drag", "pinch"));
  EXPECT_EQ(gestures->GetPinchValue(), 1);
  Move(1, {1260, 500});
  // The value starts at 1 with the fingers 220 pixels apart and is 1.5 at 760 apart, so it is not
  // the ratio of the distances.
  EXPECT_EQ(gestures->GetPinchValue(), 1.5);

  // A third finger ends the pinch.
  PressFinger(2, {100, 100});
  Frames();
  EXPECT_THAT(TakeCalls(), ElementsAre("press", "unpinch"));
}

TEST_F(Gestures, TheMouseTapsAndItsWheelOnlyPinchesExceptOverTheCanvas) {
  MoveMouse(kStart);
  SetButton(MouseButton::Left, true);
  // Press and release arrive before the same frame, and neither may be lost.
  SetButton(MouseButton::Left, false);
  Frames(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("press", "release", "tap"));

  TurnWheel(2);
  Pass(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("pinch", "unpinch"));
  EXPECT_NEAR(gestures->GetPinchValue(), 1.16, 0.01);

  TurnWheel(-6);
  Pass(1);
  // A large turn is split into several pinches, each ended before the next begins.
  EXPECT_THAT(TakeCalls(), ElementsAre("pinch", "unpinch", "pinch", "unpinch", "pinch", "unpinch"));

  // The image now lies under the pointer, so the wheel belongs to the canvas.
  Make(R"({"Canvas": {}, "Image": {}})");
  Frames();
  TurnWheel(1);
  Pass(1);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
