/*
 * Loads the credits each time the panel is enabled, writes them as two long texts, and empties
 * both when it is disabled. The loading runs as a task, and ShowRoles builds the two columns from
 * its result. ShowEdges follows each change of the texts and each scroll, so the marks at the
 * edges match what is in view.
 */
#include "mainmenu/settings/credits_menu_controller.h"

#include "core/audio/audio_service_interface.h"
#include "mainmenu/loading_overlay.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"

namespace Vantel::UI::MainMenu {
namespace {

constexpr char kCreditsPath[] = "CreditsContent/CreditsDescriptor";
constexpr Vec2 kTopOfList{0, 1};

}  // namespace

void Role::Describe(Schema<Role>& schema) {
  schema.Field("Description", &Role::Description);
  schema.Field("Names", &Role::Names);
}

void CreditsDescriptor::Describe(Schema<CreditsDescriptor>& schema) {
  schema.Field("Roles", &CreditsDescriptor::Roles);
}

void CreditsMenuController::Describe(Schema<CreditsMenuController>& schema) {
  schema.Field("rolesTextMesh", &CreditsMenuController::rolesTextMesh);
  schema.Field("namesTextMesh", &CreditsMenuController::namesTextMesh);
  schema.Field("scrollRect", &CreditsMenuController::scrollRect);
  schema.Field("moreAbove", &CreditsMenuController::moreAbove);
  schema.Field("moreBelow", &CreditsMenuController::moreBelow);
}

void CreditsMenuController::OnCreated() {
  canvasController = FindComponent<Common::CanvasController>();
  scrollRect->onValueChanged.Add({this, [this](Vec2) { ShowEdges(); }});
  ShowRoles({});
}

void CreditsMenuController::ShowEdges() {
  constexpr float kNear = 0.002f;
  // The content has to be more than one unit taller than the view, so a tiny difference in size
  // does not count as scrolling.
  const bool scrolls = scrollRect->content->Size().y > scrollRect->GetRectTransform()->Size().y + 1;
  const float position = scrollRect->NormalizedPosition().y;  // 1 at the top
  // Positions within 0.002 of an end count as the end: at 0.999 the upper mark is off, at 0.99 it
  // is on.
  if (moreAbove) moreAbove->SetActive(scrolls && position < 1 - kNear);
  if (moreBelow) moreBelow->SetActive(scrolls && position > kNear);
}

void CreditsMenuController::OnDisabled() {
  scrollRect->SetNormalizedPosition(kTopOfList);
  ShowRoles({});
}

Task CreditsMenuController::LoadCreditsContent() {
  co_await EndOfFrame();
  // Being a local of the task, the overlay is destroyed on each way out, the early return
  // included.
  const LoadingOverlay overlay;
  auto loading = Resources().LoadAsync<CreditsDescriptor>(kCreditsPath);
  const Shared<CreditsDescriptor> credits = co_await loading;
  if (!credits) {
    Log::Error("The credits are missing: {}", kCreditsPath);
    co_return;
  }
  co_await Seconds(overlay.LingerTime());
  ShowRoles(credits->Roles);
}

void CreditsMenuController::ShowRoles(const std::vector<Role>& roles) {
  std::string left, right;
  for (const Role& role : roles) {
    // Both columns get the same number of line breaks for a role. With two names the left has its
    // description and three breaks, the right two names with a break each and one more for the
    // gap. A role without names takes one line on both sides. This holds as long as no text wraps
    // or has breaks of its own.
    left += Localisation::Translate(role.Description) + std::string(role.Names.size() + 1, '\n');
    for (const std::string& name : role.Names) right += Localisation::Translate(name) + '\n';
    right += '\n';
  }
  rolesTextMesh->SetText(left);
  namesTextMesh->SetText(right);
  ShowEdges();
}

void CreditsMenuController::BackButton() {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  canvasController->ShowMenu(Common::MenuState::SettingsMenuScreen, false);
}

}  // namespace Vantel::UI::MainMenu
