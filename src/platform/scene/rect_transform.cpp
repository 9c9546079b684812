/*
 * Keeps a rectangle's size and local position in step with its anchors, pivot and parent. The
 * setters store their values and then call Reflow, which derives both results and passes a change
 * on to child rectangles.
 */
#include "platform/scene/rect_transform.h"

inline namespace Engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Reflow();
}

// A new pivot shifts LocalRect, against which the children are placed, so they must reflow even
// when the size stays the same.
void RectTransform::SetPivot(Vec2 value) { Reflow(std::exchange(pivot, value) != value); }

void RectTransform::SetAnchoredPosition(Vec2 value) {
  anchoredPosition = value;
  Reflow();
}

void RectTransform::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  Reflow();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // With a pivot of 0.5, offsets of 10 and -10 give a size delta of -20 and an anchored position
  // of 10 - 20 * 0.5 = 0.
  anchoredPosition = min + sizeDelta * pivot;
  Reflow();
}

Rect RectTransform::WorldRect() const {
  const Rect local = LocalRect();
  const Bounds world = Bounds{Vec3(local.Min(), 0), Vec3(local.Max(), 0)}.Transformed(LocalToWorld());
  return Rect::Between(world.min, world.max);
}

void RectTransform::SetLocalPosition(const Vec3& position) {
  // Worked back from the position, so that the next Reflow arrives at the same place.
  anchoredPosition = Vec2(position) - AnchorPoint();
  Transform::SetLocalPosition(position);
}

void RectTransform::OnParentChanged() {
  Transform::OnParentChanged();
  Reflow();
}

void RectTransform::CopyFrom(const Transform& other) {
  Transform::CopyFrom(other);
  // The other transform must be a RectTransform too, as the cast does not check it.
  const auto& rect = static_cast<const RectTransform&>(other);
  anchorMin = rect.anchorMin;
  anchorMax = rect.anchorMax;
  pivot = rect.pivot;
  anchoredPosition = rect.anchoredPosition;
  sizeDelta = rect.sizeDelta;
  Reflow();
}

Rect RectTransform::ParentRect() const {
  const auto* parent = dynamic_cast<const RectTransform*>(ParentTransform());
  return parent ? parent->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // In a parent from -100 to 100, anchors 0 and 1 with a pivot of 0.25 give -100 + 200 * 0.25 =
  // -50.
  return parent.Min() + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Reflow(bool evenIfSameSize) {
  Transform::SetLocalPosition({AnchorPoint() + anchoredPosition, LocalPosition().z});
  // The new size must be stored before the loop, because the children read it through ParentRect.
  const Vec2 before = std::exchange(size, ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta);
  if (size == before && !evenIfSameSize) return;
  for (const auto& child : Owner().OwnedChildren()) {
    if (const Ref<RectTransform> rect = child->GetRectTransform()) rect->Reflow();
  }
}

}  // namespace Engine
