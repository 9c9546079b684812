/*
 * Places grid cells so that each row or column is offset from the one before, and pads the foot of
 * a layout group on screens that are not wholly usable. The grid takes its lean from leftover
 * room, up to a limit. The padding is a fixed amount, whatever the size of the unusable margin.
 */
#include "colouring/screen/panel_layout.h"

#include "platform/graphics/screen.h"
#include "platform/scene/schema.h"

namespace Vantel::Painting::UI {
namespace {

constexpr float kUnsafeBottomPadding = 100;

}  // namespace

void PaintingCustomGridLayoutGroup::Describe(Schema<PaintingCustomGridLayoutGroup>& schema) {
  schema.Field("skewAxis", &PaintingCustomGridLayoutGroup::skewAxis);
  schema.Field("maxSkewDistance", &PaintingCustomGridLayoutGroup::maxSkewDistance);
  schema.Field("invertY", &PaintingCustomGridLayoutGroup::invertY);
}

void PaintingCustomGridLayoutGroup::SetLayoutVertical() {
  const int along = skewAxis == GridAxis::Horizontal ? 0 : 1;
  const int across = 1 - along;
  const int gaps = UsedCells()[across] - 1;

  Vec2 block = BlockSize(UsedCells());
  // With 90 units to spare and four rows there are three gaps, so each shift is 30 unless the
  // limit is lower. The max keeps a single row from dividing by zero.
  const float skew = std::min(maxSkewDistance[along], (Room() - block)[along] / std::max(gaps, 1));
  block[along] += skew * gaps;

  for (int index = 0; index < std::ssize(Children()); ++index) {
    Vec2 shift;
    shift[along] = skew * CellOf(index)[across];
    if (invertY) shift.y = -shift.y;
    PlaceInCell(index, Vec2(StartOffset(0, block.x), StartOffset(1, block.y)) + shift);
  }
}

void SideSafeAreaPadding::OnCreated() {
  // ApplySafeArea compares against this, so it has to be set first.
  screenRect = Screen::Area();
  ApplySafeArea(Screen::SafeArea());
}

void SideSafeAreaPadding::ApplySafeArea(const Rect& safeArea) {
  if (safeArea == lastSafeArea || safeArea == screenRect) return;
  lastSafeArea = safeArea;
  GetComponent<LayoutGroup>()->padding.bottom = kUnsafeBottomPadding;
}

}  // namespace Vantel::Painting::UI
