/*
 * Feeds presses, moves and lifts into the input layer and checks how later frames report them. A
 * fed change shows from the next BeginFrame on, so the tests feed first, begin a frame and then
 * look. Changes to one device that arrive together are spread over several frames.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace {

using namespace Input::Feed;

/// Each frame as one letter: "v" for a press, "-" while held, "^" for a release, "." for nothing.
std::string Watch(char (*look)()) {
  std::string frames;
  for (int frame = 0; frame < 5; ++frame) {
    BeginFrame();
    frames += look();
  }
  return frames;
}

char Pointer() {
  if (Input::Pointers().empty()) return '.';
  const Finger& finger = Input::Pointers().front();
  return finger.phase == FingerPhase::Began ? 'v' : finger.IsLifted() ? '^' : '-';
}

// Pressed is asked first because one frame can hold both a release and the next press. Asked the
// other way round, the second frame of "vv---" would read as a release.
char EscapeKey() {
  return Input::WasPressed(Key::Escape)    ? 'v'
         : Input::WasReleased(Key::Escape) ? '^'
         : Input::IsDown(Key::Escape)      ? '-'
                                           : '.';
}

TEST(InputTest, ChangesThatComeInOneFrameShowOneAFrame) {
  const struct {
    const char* device;
    void (*set)(bool down);
    char (*look)();
    const char* frames;
  } cases[] = {{"finger", [](bool down) { down ? PressFinger(9, {}) : LiftFinger(9); }, Pointer, "v^v--"},
               {"mouse", [](bool down) { SetButton(MouseButton::Left, down); }, Pointer, "v^v--"},
               // To keep up with typing, a release shares its frame with the next press.
               {"key", [](bool down) { SetKey(Key::Escape, down); }, EscapeKey, "vv---"}};
  for (const auto& [device, set, look, frames] : cases) {
    // No frame begins between these three changes, so they have to be queued and not overwrite one
    // another.
    for (const bool down : {true, false, true}) set(down);
    EXPECT_EQ(Watch(look), frames) << device;
    set(false);
    EXPECT_EQ(Watch(look), "^....") << device;
  }
}

TEST(InputTest, FingersKeepTheirIdsAndTheMouseIsAPointerButNoTouch) {
  SetButton(MouseButton::Left, true);
  PressFinger(70, {}, 0.25f);
  BeginFrame();
  ASSERT_EQ(Input::Pointers().size(), 2);
  EXPECT_TRUE(Input::Pointers()[0].isMouse && Input::Pointers()[0].id == 0);
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].pressure, 0.25f);

  SetButton(MouseButton::Left, false);
  // The mouse's lift gets this frame, so id 0 is free when finger 71 lands. That finger then comes
  // before finger 70, which keeps id 1.
  BeginFrame();
  PressFinger(71, {});
  BeginFrame();
  ASSERT_EQ(Input::Touches().size(), 2);
  EXPECT_EQ(Input::Touches()[0].phase, FingerPhase::Began) << "a new finger takes the lowest free id";
  EXPECT_EQ(Input::Touches()[1].id, 1);
}

TEST(InputTest, AQuickSwipeBeginsWhereItWasPressed) {
  PressFinger(1, {10, 10});
  MoveFinger(1, {90, 10});
  LiftFinger(1);
  BeginFrame();
  // The press is reported where it happened, although the finger has already moved on and lifted.
  EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 10));
  BeginFrame();
  EXPECT_EQ(Input::Touches()[0].position, Vec2(90, 10));
}

}  // namespace
