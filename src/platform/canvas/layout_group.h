#pragma once

#include <vector>

#include "platform/canvas/canvas_component.h"

inline namespace Engine {

class Json;
class Reader;

/// In a file: `[left, bottom, right, top]`, or one number.
struct Padding {
  void ReadFrom(const Json& json, Reader& reader);
  /// Left and right together, and top and bottom together.
  Vec2 Total() const { return {left + right, top + bottom}; }

  float left = 0, right = 0, top = 0, bottom = 0;
};

/// Keeps a child out of its parent's layout.
class IgnoreLayout final : public CanvasComponent {};

/// Places its active children at the end of every frame, so a change to a setting needs no further call. It takes over
/// their anchors and positions: what is to move by itself belongs inside such a child.
class LayoutGroup : public CanvasComponent {
 public:
  static void Describe(Schema<LayoutGroup>& schema);

  void FitSelf(int axis) final;
  void Arrange(int axis) final;

  Padding padding;
  Alignment alignment = Alignment::TopLeft;
  // The group's rectangle takes the size of what it holds.
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  /// Of the children together, without the padding.
  virtual float ContentLength(int axis) const = 0;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  /// The children to place, in order, anchored at the top left.
  const std::vector<Ref<RectTransform>>& Children() const { return children; }
  /// The group's size without its padding.
  Vec2 Room() const { return Frame().Size() - padding.Total(); }
  /// Where a block of that length starts, by padding and alignment. Offsets run from the left and down from the top.
  float StartOffset(int axis, float length) const;
  static void Place(RectTransform& child, int axis, float offset, float length);

 private:
  void FindChildren();

  std::vector<Ref<RectTransform>> children;
};

/// Children in one row or column, each at its own size unless told otherwise.
class LinearLayout : public LayoutGroup {
 public:
  static void Describe(Schema<LinearLayout>& schema);

  float spacing = 0;
  bool stretch = false;  // children fill the group across the line
  bool share = false;    // children share the line's length equally

 protected:
  explicit LinearLayout(int lineAxis) : lineAxis(lineAxis) {}

  float ContentLength(int axis) const override;
  void SetLayoutHorizontal() override { PlaceChildren(0); }
  void SetLayoutVertical() override { PlaceChildren(1); }

 private:
  void PlaceChildren(int axis);
  float Gaps() const;

  int lineAxis;
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

}  // namespace Engine
