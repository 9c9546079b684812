/*
 * Sets the help caption's font size for the language when it is created, and its text key from the
 * panel's current page each time it is enabled. The controller must therefore update its page
 * before it shows the caption again.
 */
#include "mainmenu/help/tutorial_menu_show_content.h"

#include "mainmenu/help/tutorial_menu_controller.h"
#include "platform/canvas/text.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"

namespace Vantel::UI::MainMenu {
namespace {

constexpr float kLatinFontSize = 40;
constexpr float kChineseFontSize = 38;

}  // namespace

void TutorialMenuShowContent::Describe(Schema<TutorialMenuShowContent>& schema) {
  schema.Field("ContentText", &TutorialMenuShowContent::ContentText);
  schema.Field("localizeTermPath", &TutorialMenuShowContent::localizeTermPath);
}

void TutorialMenuShowContent::OnCreated() {
  const std::string code = Localisation::CurrentCode();
  ContentText->fontSize = code == "en-US" ? kLatinFontSize : kChineseFontSize;
  Log::Info("Tutorial content switch to {} font and size", code);
}

void TutorialMenuShowContent::OnEnabled() {
  const auto tutorialMenuController = Object()->GetComponentInParent<TutorialMenuController>();
  if (!tutorialMenuController) {
    Log::Error("Ozzet TutorialMenuShowContent - Cant find TutorialMenuController");
    // Without the controller above it there is no page to describe, so the caption removes its
    // whole object.
    return Destroy(Object());
  }
  const int pageNum = tutorialMenuController->CurrentPage() + 1;
  Log::Info("Ozzet UpdateContent!{}{}", localizeTermPath, pageNum);
  // Pages count from 0 but keys from 1: with the default path, page 0 gives
  // "Tutorial/tutorial/content01".
  ContentText->SetKey(fmt::format("{}{:02}", localizeTermPath, pageNum));
}

}  // namespace Vantel::UI::MainMenu
