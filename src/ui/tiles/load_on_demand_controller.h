#pragma once

#include <deque>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace Vantel::UI::Common {

class LoadOnDemandButton;

/// Loads the pictures of one list's tiles on a worker thread: one at a time, in the order of asking, and only for those
/// that are still in view. Each tile owns its picture, and frees it when it leaves the view.
class LoadOnDemandController final : public Component {
 public:
  static void Describe(Schema<LoadOnDemandController>& schema);

  void LoadImageForButton(Ref<LoadOnDemandButton> tile) { buttonsToLoad.push_back(std::move(tile)); }
  /// Only a load that is running; a tile that waits is dropped when its turn comes.
  void StopLoading(const Ref<LoadOnDemandButton>& tile);
  void Clear() { buttonsToLoad.clear(); }
  /// What counts as in view, in screen pixels.
  Rect ScreenRect() const;

 private:
  void Update() override;
  Task LoadImage(Ref<LoadOnDemandButton> tile);

  Ref<RectTransform> screenArea;  // the whole screen, when it is left out
  std::deque<Ref<LoadOnDemandButton>> buttonsToLoad;
  TaskHandle loadImageCoroutine;
  Ref<LoadOnDemandButton> currentLoadingbutton;
};

}  // namespace Vantel::UI::Common
