#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/scene/rect_transform.h"

inline namespace Engine {

class Painter;

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies to the left (x) and above (y).
Vec2 RoomBefore(Alignment alignment);

/// What an object on a canvas passes on to its own components and to its descendants.
struct CanvasStyle {
  Color tint;
  Mat4 motion;  // moves what is drawn, in screen pixels, but not what is touched
  Rect clip;    // in screen pixels
  bool blocksPointer = true;
};

/// The base of everything that takes part in a canvas. The canvas calls these while the component is enabled; none of
/// them may add, move or activate objects. Axis 0 is horizontal and axis 1 vertical.
class CanvasComponent : public Component {
 public:
  static void Describe(Schema<CanvasComponent>& schema);

  /// Sizes the component's own rectangle. Children come before their parents, and all widths before any height.
  virtual void FitSelf(int axis) {}
  /// Places the children, after everything has fitted itself on this axis. Parents come before their children.
  virtual void Arrange(int axis) {}
  virtual void Restyle(CanvasStyle& style) const {}
  /// The painter is already clipped. It is not called in every frame.
  virtual void Draw(Painter& painter, const CanvasStyle& style) const {}
  /// Whether `Draw` hides all that lies behind the rectangle.
  virtual bool IsOpaque(const CanvasStyle& style) const { return false; }
  /// For a point of the object's own space that lies inside its rectangle.
  virtual bool IsHitAt(Vec2 point) const { return false; }

 protected:
  RectTransform& Frame() const { return *GetRectTransform(); }
  void SetLength(int axis, float length);
};

/// Fades, and takes out of the reach of pointers, an object with all its descendants.
class CanvasGroup final : public CanvasComponent {
 public:
  static void Describe(Schema<CanvasGroup>& schema);
  void Restyle(CanvasStyle& style) const override;

  float alpha = 1;
  bool interactable = true;   // when false, controls inside take presses and do nothing
  bool blocksPointer = true;  // when false, presses go through to what lies behind
};

/// Nothing of the object or its descendants is drawn or touched outside its upright rectangle.
class ClipRect : public CanvasComponent {
 public:
  void Restyle(CanvasStyle& style) const override;
};

}  // namespace Engine
