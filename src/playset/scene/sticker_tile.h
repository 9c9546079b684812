#pragma once

#include <limits>
#include <string>

#include "platform/base/delegate.h"
#include "platform/canvas/pointer_event.h"
#include "platform/scene/component.h"

inline namespace Engine {
class ScrollView;
}

namespace Vantel::UI::Playset {

/// The taps and the two badges of a tile of the sticker book. The badges are its children "EditOverlay" and
/// "NewOverlay".
class StickerSelectButton final : public Component, public IPointerUpHandler {
 public:
  using TapHandler = Delegate<const std::string&>;
  static constexpr float DoubleClickTime = 0.4f;  // seconds from press to press

  /// A single tap counts only on a locked tile and in edit mode.
  void ResetItem(bool isProgressLocked, bool isNew, bool startInEditMode, std::string stickerId,
                 TapHandler singleClickHandler, TapHandler doubleClickHandler);

  void SetDefaultOverlayState();
  void TurnEditModeOn();
  void TurnEditModeOff();
  void SetAsNew();
  void DisableOverlays() { ShowBadges(false, false); }

  void OnPointerUp(const PointerEvent& event) override;

 private:
  void ShowBadges(bool edit, bool fresh);

  std::string stickerId;
  TapHandler singleClickHandler, doubleClickHandler;
  double clickTimer = std::numeric_limits<float>::lowest();  // when the last tap pressed
  bool isProgressLocked = false;
  bool isNew = false;
  bool isInEditMode = false;
};

/// Pulls a tile's sticker out of the book when a drag begins upwards or downwards, and scrolls the strip otherwise.
class StickerControl final : public Component, public IDragHandler {
 public:
  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  std::string stickerID;
  Delegate<const std::string&, const PointerEvent&> createAction;

 private:
  void OnDisabled() override { spawned = false; }
  Ref<ScrollView> Strip() const;

  bool spawned = false;  // by this drag
};

}  // namespace Vantel::UI::Playset
