/*
 * Sorts a finger's work on a sticker tile into taps, pulls and scrolling. StickerSelectButton
 * judges taps by lock, edit mode and the time between presses, and switches StickerControl off
 * whenever the sticker may not be pulled out. StickerControl hands drags on to the strip until one
 * turns into a pull.
 */
#include "playset/scene/sticker_tile.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/scroll_view.h"

namespace Vantel::UI::Playset {
namespace {

constexpr float kPullDistance = 20;  // canvas units

}  // namespace

void StickerSelectButton::ResetItem(bool locked, bool fresh, bool startInEditMode, std::string id, TapHandler onSingle,
                                    TapHandler onDouble) {
  isProgressLocked = locked;
  isNew = fresh;
  stickerId = std::move(id);
  singleClickHandler = std::move(onSingle);
  doubleClickHandler = std::move(onDouble);
  // Must come last, as both calls read the lock and the new mark set above.
  startInEditMode ? TurnEditModeOn() : TurnEditModeOff();
}

void StickerSelectButton::ShowBadges(bool edit, bool fresh) {
  Owner().FindChild("EditOverlay")->SetActive(edit);
  Owner().FindChild("NewOverlay")->SetActive(fresh);
}

void StickerSelectButton::SetDefaultOverlayState() {
  ShowBadges(false, isNew);
  GetComponent<StickerControl>()->SetEnabled(!isProgressLocked);
}

void StickerSelectButton::TurnEditModeOn() {
  // A locked tile stays out of edit mode and shows no edit badge.
  isInEditMode = !isProgressLocked;
  ShowBadges(isInEditMode, false);
  GetComponent<StickerControl>()->SetEnabled(false);
}

void StickerSelectButton::TurnEditModeOff() {
  isInEditMode = false;
  SetDefaultOverlayState();
}

void StickerSelectButton::SetAsNew() {
  isNew = true;
  // In edit mode the mark is only remembered; TurnEditModeOff shows it.
  if (!isInEditMode) ShowBadges(false, true);
}

void StickerSelectButton::OnPointerUp(const PointerEvent& event) {
  if (event.dragging) return;
  // Presses at 10.0 s and 10.3 s make a double tap. The starting value lies so far back that the
  // first tap is single.
  const bool isDouble = event.pressTime - std::exchange(clickTimer, event.pressTime) < DoubleClickTime;
  if (isProgressLocked || (isInEditMode && !isDouble)) {
    singleClickHandler(stickerId);
  } else if (isDouble) {
    doubleClickHandler(stickerId);
  }
}

Ref<ScrollView> StickerControl::Strip() const { return Owner().GetComponentInParent<ScrollView>(); }

void StickerControl::OnDragPossible(const PointerEvent& event) { Strip()->OnDragPossible(event); }

void StickerControl::OnBeginDrag(const PointerEvent& event) { Strip()->OnBeginDrag(event); }

void StickerControl::OnDrag(const PointerEvent& event) {
  if (spawned) return;
  const Vec2 way = glm::abs(event.position - event.pressPosition) / Canvas::Scale();
  // From the press, 5 units sideways and 25 up pull the sticker out; 30 sideways and 25 up scroll.
  if (way.x < kPullDistance && way.y > kPullDistance) {
    spawned = true;
    createAction(stickerID, event);
  } else {
    Strip()->OnDrag(event);
  }
}

void StickerControl::OnEndDrag(const PointerEvent& event) {
  // The strip saw this drag begin, so it must see the end even after a pull.
  Strip()->OnEndDrag(event);
  spawned = false;
}

}  // namespace Vantel::UI::Playset
