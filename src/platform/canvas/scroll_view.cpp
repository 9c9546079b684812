/*
 * Moves a content rectangle behind a window by drag, wheel, leftover speed or direct call.
 * RestingRange is what these share: it gives the lowest and highest anchored position at which the
 * content may rest, from the sizes at that moment. A drag places the content directly while
 * LateUpdate tracks its speed; once the drag ends, Coast carries that speed on or springs the
 * content back. LateUpdate also compares the content with what it last reported, so a move from
 * any source raises onValueChanged there.
 */
#include "platform/canvas/scroll_view.h"

#include "platform/base/time.h"
#include "platform/canvas/canvas.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

constexpr float kSpringBackSeconds = 0.1f;
/// How much of a pull beyond the end moves the content at first.
constexpr float kPullShare = 0.55f;
/// How quickly the remembered speed follows the finger's, per second.
constexpr float kSpeedTracking = 20;
// Slower coasting than this, in canvas units a second, stops altogether.
constexpr float kRestingSpeed = 5;
// Tolerance at the ends, so that a rounding remainder doesn't start the spring.
constexpr float kRestingDistance = 0.1f;
constexpr float kUnitsPerNotch = 140;

/// Gives way less and less, and never by more than the window's length.
float Resisted(float pull, float windowLength) {
  // A pull of 100 on a window of 550 gives 55, then 55 / 1.1 = 50. The sign of the pull is kept.
  const float given = pull * kPullShare;
  return given / (1 + std::abs(given) / std::max(windowLength, 1.0f));
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("content", &ScrollView::content);
  schema.Field("horizontal", &ScrollView::horizontal);
  schema.Field("vertical", &ScrollView::vertical);
  schema.Field("limit", &ScrollView::limit);
  schema.Field("inertia", &ScrollView::inertia);
  schema.Field("deceleration", &ScrollView::deceleration);
  schema.Field("onValueChanged", &ScrollView::onValueChanged);
  schema.Field("onBeginDrag", &ScrollView::onBeginDrag);
  schema.Field("onEndDrag", &ScrollView::onEndDrag);
}

Vec2 ScrollView::NormalizedPosition() const {
  const auto [low, high] = RestingRange();
  Vec2 position;
  for (const int axis : {0, 1}) {
    // The high end counts as 0 and the low end as 1: between -300 and 0, a place of -75 gives
    // 0.25. Content pulled beyond an end gives a value outside 0 to 1.
    if (high[axis] > low[axis]) position[axis] = (high - content->AnchoredPosition())[axis] / (high - low)[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(float position, int axis) {
  Canvas::LayOut(Owner());
  const auto [low, high] = RestingRange();
  Vec2 place = content->AnchoredPosition();
  place[axis] = LerpUnclamped(high[axis], low[axis], limit == ScrollLimit::None ? position : Clamp01(position));
  // Shifts the start of the drag by the same amount, or the next OnDrag would jump back to the old
  // place.
  if (drag) drag->contentStart += place - content->AnchoredPosition();
  content->SetAnchoredPosition(place);
  velocity[axis] = 0;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (const int axis : {0, 1}) SetNormalizedPosition(position[axis], axis);
}

void ScrollView::OnDragPossible(const PointerEvent& event) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // A second finger can't take over a drag in progress.
  if (drag || !IsActiveAndEnabled()) return;
  // Starts from where the pointer was a frame ago, so the movement that began the drag counts too.
  drag = Drag{event.pointerId, ToLocal(event.position - event.delta), content->AnchoredPosition()};
  StopMovement();
  onBeginDrag.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!drag || drag->pointerId != event.pointerId) return;
  // Worked out from the start of the drag rather than step by step, so resistance doesn't build up
  // and the content returns exactly with the finger.
  const Vec2 wanted = drag->contentStart + ToLocal(event.position) - drag->pointerStart;
  const auto [low, high] = RestingRange();
  Vec2 place = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    place[axis] = limit == ScrollLimit::None ? wanted[axis] : Clamp(wanted[axis], low[axis], high[axis]);
    if (limit == ScrollLimit::Elastic) place[axis] += Resisted(wanted[axis] - place[axis], Frame().Size()[axis]);
  }
  // Summed up until LateUpdate takes it, as several moves may come in one frame.
  drag->moved += place - content->AnchoredPosition();
  content->SetAnchoredPosition(place);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!drag || drag->pointerId != event.pointerId) return;
  // Cleared before the event, so handlers see IsDragging as false. The velocity stays for Coast.
  drag.reset();
  onEndDrag.Raise();
}

void ScrollView::OnWheel(float notches) {
  if (drag || (!horizontal && !vertical)) return;
  const int axis = vertical ? 1 : 0;
  const auto [low, high] = RestingRange();
  Vec2 place = content->AnchoredPosition();
  // The vertical axis goes first if both scroll. A notch away from the user moves the content down
  // and shows what is above.
  place[axis] += notches * (vertical ? -kUnitsPerNotch : kUnitsPerNotch);
  if (limit != ScrollLimit::None) place[axis] = Clamp(place[axis], low[axis], high[axis]);
  StopMovement();
  // Whoever snaps the content after a drag does so after the wheel too.
  onBeginDrag.Raise();
  content->SetAnchoredPosition(place);
  onEndDrag.Raise();
}

void ScrollView::LateUpdate() {
  // A child that was passing a drag on may have gone before its end.
  if (drag && std::ranges::count(Input::Pointers(), drag->pointerId, &Finger::id) == 0) {
    PointerEvent lost;
    lost.pointerId = drag->pointerId;
    OnEndDrag(lost);
  }

  if (const float seconds = Time::RealDelta(); seconds > 0 && drag) {
    // Blends towards this frame's speed. Moving 10 units in 0.02 s is 500 a second, and a blend of
    // 0.4 takes the velocity from 0 to 200. A finger that rests before lifting lets it fade, so
    // nothing is flung.
    if (inertia) velocity = Lerp(velocity, std::exchange(drag->moved, {}) / seconds, seconds * kSpeedTracking);
  } else if (seconds > 0) {
    Coast(seconds);
  }

  if (content->AnchoredPosition() == lastPosition && content->Size() == lastSize) return;
  // Stored before the event, so a move made by a handler is noticed in the next frame.
  lastPosition = content->AnchoredPosition();
  lastSize = content->Size();
  onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisabled() {
  // The drag is dropped without raising onEndDrag.
  drag.reset();
  StopMovement();
}

ScrollView::Range ScrollView::RestingRange() const {
  const Rect window = Frame().LocalRect();
  const Vec2 size = content->Size() * Vec2(content->LocalScale());
  const Vec2 corner = Vec2(content->LocalPosition()) - size * content->Pivot();
  const Vec2 spare = glm::max(window.Size() - size, 0.0f);
  // The present position plus the shift that brings the content's lower left corner to the
  // window's, so it holds for any anchors. Content of 60 in a window of 100 with a centred pivot
  // starts 20 in.
  const Vec2 high = content->AnchoredPosition() + window.Min() + spare * content->Pivot() - corner;
  // Content of 300 in a window of 100 may move by 200; content that fits has low equal to high.
  return {high - glm::max(size - window.Size(), 0.0f), high};
}

Vec2 ScrollView::ToLocal(Vec2 screenPoint) const { return Frame().InverseTransformPoint({screenPoint, 0}); }

void ScrollView::Coast(float seconds) {
  const auto [low, high] = RestingRange();
  Vec2 place = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    const auto resting = [&] { return Clamp(place[axis], low[axis], high[axis]); };
    if (!Scrolls(axis)) {
      speed = 0;
    } else if (limit == ScrollLimit::Elastic && std::abs(resting() - place[axis]) > kRestingDistance) {
      const float end = resting();
      // The spring takes over the coasting speed and updates it, so a fling runs past the end and
      // returns smoothly.
      place[axis] = SmoothDamp(place[axis], end, speed, kSpringBackSeconds, seconds);
      if (std::abs(end - place[axis]) <= kRestingDistance && std::abs(speed) < kRestingSpeed) place[axis] = end;
    } else {
      // The power makes the decay independent of the frame rate: with 0.135, a speed of 1000 is
      // 135 after one second, in however many steps.
      speed = inertia && std::abs(speed) >= kRestingSpeed ? speed * std::pow(deceleration, seconds) : 0;
      place[axis] += speed * seconds;
      if (limit == ScrollLimit::Clamped && std::abs(resting() - place[axis]) > kRestingDistance) {
        place[axis] = resting();
        speed = 0;
      }
    }
  }
  content->SetAnchoredPosition(place);
}

}  // namespace Engine
