#include "core/input/wheel_pinch.h"

#include "platform/canvas/canvas.h"
#include "platform/graphics/screen.h"

namespace Quorrin::Inputs {
namespace {

constexpr int kLeftFinger = 1000;  // far beyond the ids of real fingers
constexpr int kRightFinger = kLeftFinger + 1;

// In screen heights.
constexpr float kStartGap = 0.2f;
constexpr float kSmallestGap = 0.01f;
constexpr float kLargestGap = 0.6f;
constexpr float kGapPerNotch = 0.08f;
constexpr float kSettled = 0.001f;

constexpr float kShareFollowedPerFrame = 0.3f;

}  // namespace

bool WheelPinch::Owns(int fingerId) { return fingerId == kLeftFinger || fingerId == kRightFinger; }

std::vector<Finger> WheelPinch::Advance() {
  // Over the canvas the wheel scrolls lists, and a real finger takes over at once.
  if (Input::Wheel() != 0 && !Canvas::HitAt(Input::MousePosition())) pending += Input::Wheel() * kGapPerNotch;
  if (!Input::Pointers().empty()) pending = 0;
  const bool isTurning = std::abs(pending) > kSettled;

  if (!isDown) {
    // A frame without fingers lets the last pinch end.
    if (std::exchange(hasJustLifted, false) || !isTurning) return {};
    isDown = true;
    gap = kStartGap;
    const float margin = kStartGap * Screen::Height();
    center = {Clamp(Input::MousePosition().x, margin, Screen::Width() - margin), Input::MousePosition().y};
    return Fingers(FingerPhase::Began);
  }

  // Fingers that can go no further lift, and take hold again for what is left.
  if (!isTurning || gap <= kSmallestGap || gap >= kLargestGap) {
    isDown = false;
    hasJustLifted = true;
    return Fingers(FingerPhase::Ended);
  }
  const float next = Clamp(gap + pending * kShareFollowedPerFrame, kSmallestGap, kLargestGap);
  pending -= next - gap;
  gap = next;
  return Fingers(FingerPhase::Moved);
}

std::vector<Finger> WheelPinch::Fingers(FingerPhase phase) const {
  const Vec2 half{gap * Screen::Height() / 2, 0};
  return {{kLeftFinger, phase, center - half}, {kRightFinger, phase, center + half}};
}

}  // namespace Quorrin::Inputs
