/*
 * Two small components that set themselves up in Start. One binds its button to the SDK handler's
 * web view; the other builds a child text and fills it with underscores, after measuring both
 * texts in the same font size.
 */
#include "partner/ui/legal/ozzet_links.h"

#include <algorithm>
#include <cmath>

#include "partner/core/ozzet_sdk_handler.h"
#include "partner/ui/kit/ozzet_ui_ext.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"

namespace Ozzet {
namespace {

constexpr char kUnderlineName[] = "Underline";

}  // namespace

void OzzetCrossPromotion::Describe(Schema<OzzetCrossPromotion>& schema) {
  schema.Field("isOpen", &OzzetCrossPromotion::isOpen);
}

void OzzetCrossPromotion::Start() {
  // This switches the whole object, not just the button. The listener is bound either way, so it
  // is in place if the object is activated later.
  Owner().SetActive(isOpen);
  OzzetUIExt::SetCallback(GetComponent<Button>(), {this, &OzzetCrossPromotion::OnCrossPromotion});
}

void OzzetCrossPromotion::OnCrossPromotion() { OzzetSDKHandler::Get()->OpenWebView(); }

void OzzetUnderline::Describe(Schema<OzzetUnderline>& schema) {
  schema.Field("UnderlineText", &OzzetUnderline::UnderlineText);
}

void OzzetUnderline::Start() {
  if (!Owner().FindChild(kUnderlineName)) CreateLink(UnderlineText);
}

void OzzetUnderline::CreateLink(const Ref<Text>& text) {
  if (!text) return;
  const Ref<Text> line = SceneObject::Create(kUnderlineName, text->Object())->AddComponent<Text>();
  // Full anchors with zero offsets lay the line exactly over the text's rectangle.
  line->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  line->GetRectTransform()->SetOffsets({}, {});
  line->fontSize = text->fontSize;
  line->alignment = text->alignment;
  line->color = text->color;
  // A row slightly wider than the rectangle would otherwise break into a second line or be scaled
  // down.
  line->wrap = line->shrink = false;

  line->SetText("_");
  const float dashWidth = line->PreferredWidth(), textWidth = text->PreferredWidth();
  // A text 203 wide with underscores 10 wide gives 20. The lower bound of one below keeps a line
  // even under an empty text.
  const long count = std::lrint(textWidth / dashWidth);  // Halves go to the even number.
  Log::Info("Underline: one underscore {}, text {}, count {}", dashWidth, textWidth, count);
  line->SetText(std::string(static_cast<size_t>(std::max(count, 1L)), '_'));
}

}  // namespace Ozzet
