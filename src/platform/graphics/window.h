#pragma once

#include <optional>
#include <string>

#include "platform/base/result.h"
#include "platform/math/geometry.h"

inline namespace Engine {

struct WindowOptions {
  std::string title = "Vantel";
  /// Left out: the whole display when full screen, else the largest 16:9 size up to 1920 x 1080 that fits well on it.
  std::optional<Int2> size;
  bool fullscreen = false;
  /// Needs no display. The costly start of OpenGL waits until something is drawn.
  bool offscreen = false;
};

/// The app's one window and its OpenGL ES 3 context. Main thread only.
namespace Window {

/// Also fixes the size of the `Screen`. Fails, in one line for the user, without a display or OpenGL ES 3.
Status Open(const WindowOptions& options);
void Close();

/// Call before using OpenGL. Throws `std::runtime_error` when there is no window, or OpenGL cannot start.
void RequireContext();
/// Tells one context from the next; 0 while there is none.
int ContextId();
/// Whether OpenGL can be used on the calling thread, which any thread may ask.
bool IsContextCurrent();

/// In pixels.
Int2 Size();
/// Where the screen is shown, in the window's pixels from its bottom left. The rest is black bars.
Rect ScreenArea();
/// From the window system's coordinates, which start at the top left, to the screen's. A bar lies outside the screen.
Vec2 ToScreen(Vec2 windowPoint);
/// The same for a finger, which is reported in fractions of the window.
Vec2 FractionToScreen(Vec2 windowFraction);

/// Shows what was drawn.
void Present();
/// Waits until what was presented is drawn, which presenting alone does not do offscreen.
void WaitUntilShown();

/// The largest area with the screen's shape, in the middle of a window, on whole pixels.
Rect Fit(Int2 screen, Int2 window);

}  // namespace Window
}  // namespace Engine
