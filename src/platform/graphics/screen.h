#pragma once

#include "platform/math/geometry.h"

inline namespace Engine {

/// The surface that the app lays itself out on, in pixels from the bottom left. Its size is fixed when the window
/// opens; a resized window shows it scaled.
namespace Screen {

Int2 Size();
int Width();
int Height();
float Aspect();
Rect Area();
/// 0 when the display does not tell.
float Dpi();
/// The part that no notch or system bar covers.
Rect SafeArea();

// For the window, and for tests. A new size makes the whole screen safe.
void SetSize(Int2 size);
void SetDpi(float dpi);
void SetSafeArea(const Rect& area);

}  // namespace Screen
}  // namespace Engine
