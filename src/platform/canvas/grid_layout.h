#pragma once

#include "platform/canvas/layout_group.h"

inline namespace Engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Children in cells of one size.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Schema<GridLayout>& schema);

  Vec2 cellSize{100};
  Vec2 spacing;
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;  // the direction that is filled first
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

 protected:
  float ContentLength(int axis) const override;
  /// Gives every child the size of a cell.
  void SetLayoutHorizontal() override;
  /// Puts every child in its cell, on both axes.
  void SetLayoutVertical() override;

  /// The columns and rows that the children take up.
  Int2 UsedCells() const;
  /// Of that many columns and rows, with the spacing between them.
  Vec2 BlockSize(Int2 cells) const;
  /// A child's column from the left, and its row from the top.
  Int2 CellOf(int index) const;
  /// The offset is that of the whole block, as `StartOffset` gives it.
  void PlaceInCell(int index, Vec2 blockOffset);

 private:
  /// The columns and rows that there is room for.
  Int2 Capacity() const;
  int FirstAxis() const { return startAxis == GridAxis::Horizontal ? 0 : 1; }
};

}  // namespace Engine
