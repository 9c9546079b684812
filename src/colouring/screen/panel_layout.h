#pragma once

#include "platform/canvas/grid_layout.h"
#include "ui/widgets/safe_area.h"

namespace Vantel::Painting::UI {

/// A grid that leans: the room that its cells leave is spread out as a shift from one row, or column, to the next.
class PaintingCustomGridLayoutGroup final : public GridLayout {
 public:
  static void Describe(Schema<PaintingCustomGridLayoutGroup>& schema);

  /// Horizontal shifts each row to the right, and vertical each column down.
  GridAxis skewAxis = GridAxis::Horizontal;
  Vec2 maxSkewDistance;
  bool invertY = false;  // columns shift up

 private:
  void SetLayoutVertical() override;
};

/// Lifts the end of its layout group's content on a screen that is not safe all over.
class SideSafeAreaPadding final : public Vantel::UI::Layout::SafeArea {
 private:
  void OnCreated() override;
  void ApplySafeArea(const Rect& safeArea) override;

  Rect screenRect;
};

}  // namespace Vantel::Painting::UI
