#pragma once

#include <functional>

#include "platform/canvas/scroll_view.h"

namespace Vantel::UI::Common {

class LoadOnDemandButton;
class LoadOnDemandController;

/// A sideways list with one tile for each item, in a grid or a horizontal layout.
class RecyclingLoadOnDemandButtonScrollRect final : public ScrollView {
 public:
  /// Makes one tile inside the content.
  using InstantiateFactory = std::function<Ref<LoadOnDemandButton>()>;
  /// Binds a tile to the item of an index.
  using UpdateFactory = std::function<void(Ref<LoadOnDemandButton>, int)>;

  /// Replaces all tiles, and scrolls to the start. The two functions are only called inside this call. The list tells
  /// its tiles when it moves or changes its size.
  void Init(int maxCount, const InstantiateFactory& instantiateFunction, const UpdateFactory& updateAction,
            const Ref<LoadOnDemandController>& controller);
  /// The index of the first tile in view, or 0.
  int positionIndex() const;
  /// Scrolls to that item's column. 0 and below leave the list where it is.
  void SetPositionIndex(int index);
  void CleanContent();
  std::vector<Ref<LoadOnDemandButton>> Tiles() const;

 private:
  struct Columns {
    int gridRowCount = 1;
    float normalizedItemSize = 0;  // how far one column scrolls; 0 when the list fits its view
  };

  void LateUpdate() override;
  Columns MeasureColumns() const;

  Vec2 lastViewSize{0};
};

}  // namespace Vantel::UI::Common
