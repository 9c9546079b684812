/*
 * Turns a distance in canvas units into the position from 0 to 1 that a scroll view takes.
 */
#include "mainmenu/scrolling.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/scroll_view.h"
#include "platform/scene/rect_transform.h"

namespace Vantel::UI::MainMenu {

void ScrollRowTo(ScrollView& row, float distance) {
  // The sizes below are only right once the row is laid out.
  Canvas::LayOut(*row.Object());
  // A row of 1000 in a view of 400 can travel 600, so a distance of 150 gives 0.25. A row that
  // fits stays at 0.
  const float travel = row.content->Size().x - row.GetRectTransform()->Size().x;
  row.SetNormalizedPosition(travel > 0 ? Clamp01(distance / travel) : 0, /*axis=*/0);
}

}  // namespace Vantel::UI::MainMenu
