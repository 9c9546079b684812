/*
 * Fits layouts to the screen's safe area, which is polled in every frame. The base class passes
 * the area to ApplySafeArea; one subclass turns it into anchors, the other into padding, and both
 * return early while it is unchanged.
 */
#include "ui/widgets/safe_area.h"

#include "platform/graphics/screen.h"
#include "platform/scene/schema.h"

namespace Vantel::UI::Layout {

void SafeArea::Describe(Schema<SafeArea>& schema) { schema.Field("dimension", &SafeArea::dimension); }

void SafeArea::Update() { ApplySafeArea(Screen::SafeArea()); }

Padding SafeArea::InsetsOf(const Rect& safeArea) const {
  const Vec2 affected(AffectsX(), AffectsY());
  // On a screen 2000 wide with a safe area from x 100 to 1950, left is 100 and right is 50. The
  // low side of y is the bottom.
  const Vec2 low = glm::trunc(glm::max(safeArea.Min(), 0.0f)) * affected;
  const Vec2 high = glm::trunc(glm::max(Vec2(Screen::Size()) - safeArea.Max(), 0.0f)) * affected;
  return {.left = low.x, .right = high.x, .top = high.y, .bottom = low.y};
}

void SafeAreaBoundsSetter::ApplySafeArea(const Rect& safeArea) {
  if (std::exchange(lastSafeArea, safeArea) == safeArea) return;
  RectTransform& rect = *GetRectTransform();
  const Vec2 screen = Screen::Size();
  const glm::bvec2 affected(AffectsX(), AffectsY());
  // Anchors are shares of the screen, so an edge at 100 of 2000 becomes 0.05.
  rect.SetAnchors(glm::mix(rect.AnchorMin(), safeArea.Min() / screen, affected),
                  glm::mix(rect.AnchorMax(), safeArea.Max() / screen, affected));
}

void SafeAreaScrollPadding::OnCreated() {
  layout = GetComponent<LayoutGroup>();
  // Must be saved before the first Update, which adds the insets to it. Adding them to the current
  // padding instead would pile them up with each change.
  originalPadding = layout->padding;
  Update();
}

void SafeAreaScrollPadding::ApplySafeArea(const Rect& safeArea) {
  if (std::exchange(lastSafeArea, safeArea) == safeArea) return;
  const Padding insets = InsetsOf(safeArea);
  layout->padding = {.left = originalPadding.left + insets.left,
                     .right = originalPadding.right + insets.right,
                     .top = originalPadding.top + insets.top,
                     .bottom = originalPadding.bottom + insets.bottom};
}

}  // namespace Vantel::UI::Layout
