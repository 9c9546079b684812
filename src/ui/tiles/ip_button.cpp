/*
 * Adds a highlight, and for English categories a badge, to a tab when it is created. A highlight
 * asked for earlier is kept in isHighlighted and applied then.
 */
#include "ui/tiles/ip_button.h"

#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace Vantel::UI::Common {
namespace {

constexpr char SelectedHighlightPath[] = "UI/category_button_selected";
constexpr char kEnglishBadgePath[] = "Prefabs/category_button_Eng";

}  // namespace

void IPButton::Describe(Schema<IPButton>& schema) {
  schema.Field("IPFilterName", &IPButton::IPFilterName);
  schema.Field("IsEng", &IPButton::IsEng);
}

void IPButton::OnCreated() {
  if (IsEng) Instantiate(Resources().Require<Template>(kEnglishBadgePath), Object());
  highlighter = Instantiate(Resources().Require<Template>(SelectedHighlightPath), Object());
  // Puts the highlight ahead of the tab's other children, the badge included, which was added
  // before it.
  highlighter->SetSiblingIndex(0);
  highlighter->SetActive(isHighlighted);
}

void IPButton::SetHighlighted(bool value) {
  isHighlighted = value;
  if (highlighter) highlighter->SetActive(value);
}

}  // namespace Vantel::UI::Common
