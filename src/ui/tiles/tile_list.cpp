/*
 * Fills a horizontal list with tiles and converts between a tile's index and the scroll position.
 * Init creates all tiles at once and subscribes each to scrolling, so the tiles decide for
 * themselves when to hold a picture. positionIndex and SetPositionIndex are counterparts, for
 * leaving a list and coming back to it.
 */
#include "ui/tiles/tile_list.h"

#include "platform/base/log.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/grid_layout.h"
#include "platform/scene/rect_transform.h"
#include "ui/tiles/load_on_demand_button.h"
#include "ui/tiles/load_on_demand_controller.h"

namespace Vantel::UI::Common {

void RecyclingLoadOnDemandButtonScrollRect::Init(int maxCount, const InstantiateFactory& instantiateFunction,
                                                 const UpdateFactory& updateAction,
                                                 const Ref<LoadOnDemandController>& controller) {
  CleanContent();
  // Clearing follows the removal: tiles that are switched off stop their running load, and then
  // the waiting ones are dropped.
  controller->Clear();
  if (maxCount <= 0) Log::Warning("[UI_RecyclingLoadOnDemandButtonScrollRect] Creating menu with 0 items.");
  for (int index = 0; index < maxCount; ++index) {
    const Ref<LoadOnDemandButton> tile = instantiateFunction();
    onValueChanged.Add({tile, &LoadOnDemandButton::CheckImageWorldPos});
    updateAction(tile, index);
  }
  SetNormalizedPosition(Vec2());
}

std::vector<Ref<LoadOnDemandButton>> RecyclingLoadOnDemandButtonScrollRect::Tiles() const {
  return content->Object()->GetComponentsInChildren<LoadOnDemandButton>();
}

int RecyclingLoadOnDemandButtonScrollRect::positionIndex() const {
  // The first visible tile in child order gives the position; if none is visible, the list counts
  // as being at its start.
  for (const Ref<LoadOnDemandButton>& tile : Tiles()) {
    if (tile->isVisible) return tile->index;
  }
  return 0;
}

void RecyclingLoadOnDemandButtonScrollRect::SetPositionIndex(int index) {
  // The check for tiles also protects MeasureColumns, which reads the first one.
  if (index <= 0 || Tiles().empty()) return;
  const Columns columns = MeasureColumns();
  // Tiles fill a column before the next begins. With 2 rows, index 5 is in column 5 / 2 = 2, and a
  // step of 0.25 gives position 0.5. The clamp holds the last columns at the end of the list.
  const int column = index / columns.gridRowCount;
  SetNormalizedPosition({Clamp01(columns.normalizedItemSize * column), 0});
}

void RecyclingLoadOnDemandButtonScrollRect::LateUpdate() {
  ScrollView::LateUpdate();
  const Vec2 viewSize = GetRectTransform()->Size();
  // A resized view can uncover tiles without any scrolling, so they are told to look again, but
  // only when the size has changed.
  if (std::exchange(lastViewSize, viewSize) == viewSize) return;
  for (const Ref<LoadOnDemandButton>& tile : Tiles()) tile->CheckImageWorldPos();
}

auto RecyclingLoadOnDemandButtonScrollRect::MeasureColumns() const -> Columns {
  // Sizes are read straight away, so the layout has to be brought up to date first.
  Canvas::LayOut(*Object());
  const float travel = content->Size().x - GetRectTransform()->Size().x;
  // Position 1 means scrolled by the whole travel. Content of 2000 in a view of 1200 travels 800,
  // so a cell of 180 with spacing 20 is a step of 0.25. Content that fits gives 0, and the list
  // stays at its start.
  const auto share = [&](float pitch) { return travel > 0 ? pitch / travel : 0; };
  if (const auto grid = content->GetComponent<GridLayout>()) {
    // At least one row, because SetPositionIndex divides by it.
    return {std::max(grid->constraintCount, 1), share(grid->cellSize.x + grid->spacing.x)};
  }
  if (const auto row = content->GetComponent<HorizontalLayout>()) {
    return {1, share(Tiles().front()->GetRectTransform()->Size().x + row->spacing)};
  }
  constexpr Columns kGuess{1, 0.1f};
  Log::Error("{} has neither a grid nor a horizontal layout; taking {} row and a step of {}.",
             content->Object()->Path(), kGuess.gridRowCount, kGuess.normalizedItemSize);
  return kGuess;
}

void RecyclingLoadOnDemandButtonScrollRect::CleanContent() {
  for (const Ref<SceneObject>& tile : content->Object()->Children()) {
    tile->SetActive(false);
    // Detached as well, so that Tiles no longer finds it, whenever the destruction takes effect.
    tile->SetParent(nullptr);
    Destroy(tile);
  }
}

}  // namespace Vantel::UI::Common
