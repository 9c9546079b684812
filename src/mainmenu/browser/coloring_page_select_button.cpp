/*
 * Registers the badge object by name; the badge starts hidden, and SetAsNew shows it.
 */
#include "mainmenu/browser/coloring_page_select_button.h"

#include "platform/scene/schema.h"

namespace Vantel::UI::MainMenu {

void ColoringPageSelectButton::Describe(Schema<ColoringPageSelectButton>& schema) {
  schema.Field("newOverlay", &ColoringPageSelectButton::newOverlay);
}

}  // namespace Vantel::UI::MainMenu
