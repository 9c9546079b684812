#pragma once

#include "platform/canvas/canvas_component.h"
#include "platform/canvas/pointer_event.h"
#include "platform/scene/event.h"

inline namespace Engine {

/// What happens at the ends of the content.
enum class ScrollLimit { Elastic, Clamped, None };

/// A window onto a larger child, which drags and the wheel move. Content that is smaller than the window rests where
/// its pivot says. A child that takes drags for itself may pass them on by calling the drag handlers.
class ScrollView : public ClipRect, public IDragHandler, public IWheelHandler {
 public:
  static void Describe(Schema<ScrollView>& schema);

  /// From (0, 0), where the content's bottom left shows, to (1, 1). It is 0 on an axis with nothing to scroll.
  Vec2 NormalizedPosition() const;
  /// Lays the content out first, and stops the motion on that axis. A drag in progress goes on from the new place.
  virtual void SetNormalizedPosition(float position, int axis);
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return drag.has_value(); }

  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  bool IsHitAt(Vec2 point) const override { return true; }

  Ref<RectTransform> content;
  bool horizontal = true, vertical = true;
  ScrollLimit limit = ScrollLimit::Elastic;
  bool inertia = true;
  float deceleration = 0.135f;  // the share of the speed that is left after a second
  Vec2 velocity;                // of the content, in canvas units a second
  /// With the normalised position, late in each frame in which the content moved or changed its size.
  Event<Vec2> onValueChanged;
  Event<> onBeginDrag, onEndDrag;

 protected:
  void LateUpdate() override;
  void OnDisabled() override;

 private:
  struct Drag {
    int pointerId;
    Vec2 pointerStart, contentStart;
    Vec2 moved{};  // the content, in this frame
  };
  /// The anchored positions between which the content may rest.
  struct Range {
    Vec2 low, high;
  };

  Range RestingRange() const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Vec2 ToLocal(Vec2 screenPoint) const;
  void Coast(float seconds);

  std::optional<Drag> drag;
  Vec2 lastPosition, lastSize;
};

}  // namespace Engine
