/*
 * Gives the painting engine one kind of finger, whether it comes from a touch screen or a mouse.
 * Real touches win, and the mouse is looked at only when there are none. Gestures then find their
 * finger again in each frame through `Follow`.
 */
#include "colouring/engine/canvas_touches.h"

#include <optional>

#include "platform/base/log.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"

namespace Vantel::Painting {
namespace {

/// None while the button rests.
std::optional<FingerPhase> PhaseOf(MouseButton button) {
  // The order matters: a button that has just been pressed is also down, and would otherwise pass
  // for one that moves.
  if (Input::WasPressed(button)) return FingerPhase::Began;
  if (Input::WasReleased(button)) return FingerPhase::Ended;
  if (Input::IsDown(button)) return FingerPhase::Moved;
  return std::nullopt;
}

Finger Simulated(int id, FingerPhase phase, Vec2 position) {
  return {.id = id, .phase = phase, .position = position, .isMouse = true};
}

}  // namespace

std::vector<Finger> CanvasTouches::All() {
  const std::span<const Finger> real = Input::Touches();
  return real.empty() ? DesktopTouchSim() : std::vector(real.begin(), real.end());
}

Finger CanvasTouches::Follow(const Finger& earlier) {
  for (const Finger& touch : All()) {
    // Simulated fingers use the ids 0 and 1, which real ones can have too, so the kind is compared
    // as well.
    if (touch.id == earlier.id && touch.isMouse == earlier.isMouse) return touch;
  }
  Log::Error("No valid touch for id '{}'", earlier.id);
  Finger lost = earlier;
  lost.phase = FingerPhase::Canceled;
  return lost;
}

bool CanvasTouches::IsTouchOverUI(const Finger& touch) {
  // The event system knows of the mouse's left button only.
  return EventSystem::IsPointerOverCanvas(touch.id) || (touch.isMouse && Canvas::HitAt(Input::MousePosition()));
}

std::vector<Finger> CanvasTouches::DesktopTouchSim() {
  const Vec2 pointer = Input::MousePosition();
  if (const auto phase = PhaseOf(MouseButton::Left)) return {Simulated(0, *phase, pointer)};
  if (const auto phase = PhaseOf(MouseButton::Right)) {
    if (phase == FingerPhase::Began) twoFingerZoomStartPos = pointer;
    // The second finger mirrors the first around the place of the press: pressed at x 500 and
    // moved to 520, it stands at 480, so the two spread.
    return {Simulated(0, *phase, pointer), Simulated(1, *phase, 2.0f * twoFingerZoomStartPos - pointer)};
  }
  // Both fingers share one place, so their distance stays 0 and only their middle moves.
  if (const auto phase = PhaseOf(MouseButton::Middle))
    return {Simulated(0, *phase, pointer), Simulated(1, *phase, pointer)};
  return {};
}

}  // namespace Vantel::Painting
