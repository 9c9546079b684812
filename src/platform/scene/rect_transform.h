#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/transform.h"

inline namespace Engine {

/// The transform of an object on a canvas: a rectangle laid out inside its parent's. Anchors are fractions of the
/// parent's rectangle and the pivot is a fraction of this one, all from the bottom left. The local position is that of
/// the pivot, and follows every change at once.
class RectTransform final : public Transform {
 public:
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  /// The pivot's distance from its place between the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  /// How much larger than the space between its anchors the rectangle is.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);
  void SetAnchoredPosition(Vec2 value);
  void SetSizeDelta(Vec2 value);

  /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return size; }
  /// Keeps the anchors and the pivot's place.
  void SetSize(Vec2 value) { SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin)); }
  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return Rect::Between(-size * pivot, size * (1.0f - pivot)); }
  /// The upright rectangle around the four corners in the world.
  Rect WorldRect() const;

  void SetLocalPosition(const Vec3& position) override;

 private:
  void OnParentChanged() override;
  void CopyFrom(const Transform& other) override;
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void Reflow(bool evenIfSameSize = false);

  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition, sizeDelta;
  Vec2 size;
};

}  // namespace Engine
