/*
 * On each late update it turns the view's visible share and scroll position into anchors for its
 * own rectangle.
 */
#include "partner/ui/kit/scroll_thumb.h"

#include "platform/canvas/image.h"
#include "platform/canvas/scroll_view.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"

namespace Ozzet {

void ScrollThumb::Describe(Schema<ScrollThumb>& schema) { schema.Field("view", &ScrollThumb::view); }

void ScrollThumb::LateUpdate() {
  const float shown = view->GetRectTransform()->Size().y, whole = view->content->Size().y;
  GetComponent<Image>()->SetEnabled(whole > shown);
  if (whole <= shown) return;
  // With 300 of 1200 shown, the share is 0.25: position 1 gives anchors 0.75 to 1, position 0
  // gives 0 to 0.25. The clamp keeps the thumb inside its parent when the position leaves that
  // range.
  const float share = shown / whole;
  const float bottom = Clamp01(view->NormalizedPosition().y) * (1 - share);
  GetRectTransform()->SetAnchors({0, bottom}, {1, bottom + share});
}

}  // namespace Ozzet
