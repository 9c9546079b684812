/*
 * Lays children out in cells of one size. Capacity settles how many columns and rows there may be,
 * UsedCells trims that to the number of children, and CellOf and PlaceInCell turn an index into a
 * position. The horizontal step sets sizes and the vertical step sets positions on both axes.
 */
#include "platform/canvas/grid_layout.h"

#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

// Keeps a cell that fits exactly from being lost to float rounding, and a divisor from being zero.
constexpr float kRoundingSlack = 0.001f;

// 7 by 3 gives (7 + 2) / 3 = 3.
int DividedRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

void GridLayout::Describe(Schema<GridLayout>& schema) {
  schema.Field("cellSize", &GridLayout::cellSize);
  schema.Field("spacing", &GridLayout::spacing);
  schema.Field("startCorner", &GridLayout::startCorner);
  schema.Field("startAxis", &GridLayout::startAxis);
  schema.Field("constraint", &GridLayout::constraint);
  schema.Field("constraintCount", &GridLayout::constraintCount);
}

float GridLayout::ContentLength(int axis) const {
  if (Children().empty()) return 0;
  Int2 cells = UsedCells();
  // A flexible grid that fits itself has as many lines as its children need, whatever room it had.
  const int count = static_cast<int>(Children().size());
  // Seven children in three columns need three rows, even if the present height has room for one.
  // Capacity is at least 1 on both axes, so the division is sound.
  if (constraint == GridConstraint::Flexible) cells[axis] = DividedRoundingUp(count, Capacity()[1 - axis]);
  return BlockSize(cells)[axis];
}

void GridLayout::SetLayoutHorizontal() {
  for (const Ref<RectTransform>& child : Children()) {
    if (child->SizeDelta() != cellSize) child->SetSizeDelta(cellSize);
  }
}

void GridLayout::SetLayoutVertical() {
  const Vec2 block = BlockSize(UsedCells());
  const Vec2 offset{StartOffset(0, block.x), StartOffset(1, block.y)};
  for (int index = 0; index < std::ssize(Children()); ++index) PlaceInCell(index, offset);
}

Int2 GridLayout::UsedCells() const {
  const int count = std::max(1, static_cast<int>(Children().size()));
  const int first = FirstAxis();
  Int2 cells = Capacity();
  cells[first] = std::min(cells[first], count);
  // Five children with room for 4 by 3, filled along rows, use 4 by 2.
  cells[1 - first] = std::min(cells[1 - first], DividedRoundingUp(count, cells[first]));
  return cells;
}

// Three columns of 100 with a spacing of 10 come to 3 * 110 - 10 = 320, as no gap follows the
// last.
Vec2 GridLayout::BlockSize(Int2 cells) const { return Vec2(cells) * (cellSize + spacing) - spacing; }

Int2 GridLayout::CellOf(int index) const {
  const Int2 used = UsedCells();
  const int first = FirstAxis();
  Int2 cell;
  cell[first] = index % used[first];
  cell[1 - first] = index / used[first];
  // The far corners mirror the cell within the used block: in three columns, index 5 is in column
  // 2 and moves to column 0.
  if (startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight) cell.x = used.x - 1 - cell.x;
  if (startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight) cell.y = used.y - 1 - cell.y;
  return cell;
}

void GridLayout::PlaceInCell(int index, Vec2 blockOffset) {
  const Vec2 offset = blockOffset + Vec2(CellOf(index)) * (cellSize + spacing);
  for (const int axis : {0, 1}) Place(*Children()[index], axis, offset[axis], cellSize[axis]);
}

Int2 GridLayout::Capacity() const {
  const int count = std::max(1, static_cast<int>(Children().size()));
  if (constraint == GridConstraint::Flexible) {
    // Adding one spacing to the room makes up for the gap that the last cell lacks: (320 + 10) /
    // 110 = 3 cells. The conversion to whole numbers drops any fraction.
    const Vec2 fitting = (Room() + spacing + kRoundingSlack) / glm::max(cellSize + spacing, kRoundingSlack);
    return glm::clamp(fitting, 1.0f, static_cast<float>(count));
  }
  // A count of zero or less is taken as 1, which also keeps the next division from failing.
  const int fixed = std::max(1, constraintCount);
  const int other = DividedRoundingUp(count, fixed);
  return constraint == GridConstraint::FixedColumnCount ? Int2(fixed, other) : Int2(other, fixed);
}

}  // namespace Engine
