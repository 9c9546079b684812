/*
 * Works out the gesture thresholds from the screen and the clock, which are read afresh at each
 * call.
 */
#include "core/input/gesture_settings.h"

#include "platform/base/time.h"
#include "platform/graphics/screen.h"

namespace Quorrin::Inputs {
namespace {

constexpr float kDragShareOfScreen = 0.05f;
constexpr float kDragInches = 0.1f;

}  // namespace

float InputGestureSettings::DragBeginThreshold() const {
  return std::min(ScreenWidth(), ScreenHeight()) * kDragShareOfScreen;
}

float InputGestureSettings::ScreenHeight() const { return static_cast<float>(Screen::Height()); }

float InputGestureSettings::ScreenWidth() const { return static_cast<float>(Screen::Width()); }

float InputGestureSettings::CurrentTime() const { return static_cast<float>(Time::RealNow()); }

float VantelInputGestureSettings::DragBeginThreshold() const {
  const float dpi = Screen::Dpi();
  // At 320 dots an inch this gives 32 pixels, and never less than one. A density of 0 falls back
  // to the share of the screen, 54 pixels on 1080 by 1920.
  return dpi != 0 ? std::max(1.0f, dpi * kDragInches) : InputGestureSettings::DragBeginThreshold();
}

}  // namespace Quorrin::Inputs
