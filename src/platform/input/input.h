#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/math/math.h"

inline namespace Engine {

enum class FingerPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, from the frame in which it presses to the one in which it lifts. These are never the same.
struct Finger {
  bool IsLifted() const { return phase == FingerPhase::Ended || phase == FingerPhase::Canceled; }

  int id = 0;  // the lowest that was free
  FingerPhase phase = FingerPhase::Began;
  Vec2 position;       // screen pixels from the bottom left
  Vec2 delta;          // since the last frame
  float pressure = 1;  // 0..1; 1 on a screen that cannot tell
  bool isMouse = false;
};

enum class MouseButton { Left, Right, Middle };

/// `Other` stands for all the keys that have no name here.
enum class Key {
  Escape,
  Return,
  Backspace,
  Delete,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,
  Control,
  Alt,
  Grave,
  Other
};

/// What the user does, as of this frame.
namespace Input {

/// Real fingers only.
std::span<const Finger> Touches();
/// The fingers, and the left mouse button as one more: finger 0, unless a real finger is that already.
std::span<const Finger> Pointers();
/// While this is off, a second finger is ignored.
void SetMultiTouch(bool enabled);

Vec2 MousePosition();
bool IsDown(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);
/// Notches turned in this frame; away from the user is positive.
float Wheel();

bool IsDown(Key key);
/// Also while a held key repeats, `Escape` and `Other` aside.
bool WasPressed(Key key);
bool WasReleased(Key key);
/// The text typed in this frame, and what an input method is still composing.
const std::string& TypedText();
const std::string& ComposedText();
/// Asks for the system's on-screen keyboard and input method.
void SetTyping(bool typing);
bool IsTyping();

/// Where input comes from: the window, or a test. Everything shows from the next `BeginFrame`.
namespace Feed {

/// `source` tells the fingers of a device apart.
void PressFinger(std::int64_t source, Vec2 position, float pressure = 1);
void MoveFinger(std::int64_t source, Vec2 position, float pressure = 1);
void LiftFinger(std::int64_t source);
void MoveMouse(Vec2 position);
void SetButton(MouseButton button, bool down);
void TurnWheel(float notches);
void SetKey(Key key, bool down);
void Type(std::string text);
void Compose(std::string text);
/// Cancels every finger and lets go of all buttons and keys, as when the window loses the focus.
void CancelAll();

void BeginFrame();

}  // namespace Feed
}  // namespace Input
}  // namespace Engine
