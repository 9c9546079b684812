#include "mainmenu/whats_new/whats_new_manager.h"

#include "core/audio/audio_service_interface.h"
#include "core/services/service_container.h"
#include "mainmenu/browser/coloring_select_menu_controller.h"
#include "mainmenu/chooser/playset_select_menu_controller.h"
#include "mainmenu/home/main_menu_controller.h"
#include "mainmenu/main_menu_canvas_controller.h"
#include "platform/canvas/button.h"
#include "platform/scene/schema.h"

namespace {

/// All the records of the theme park share one portal.
constexpr char kThemePark[] = "lunavale";

}  // namespace

void WhatsNewManager::Describe(Schema<WhatsNewManager>& schema) {
  schema.Field("WhatsNewContents", &WhatsNewManager::WhatsNewContents);
  schema.Field("BackBtn", &WhatsNewManager::BackBtn);
}

void WhatsNewManager::OnCreated() { BackBtn->onClick.Add({this, &WhatsNewManager::BackButton}); }

bool WhatsNewManager::OnInitialization() {
  bool anyContent = false;
  for (const Ref<WhatsNewContent>& tab : WhatsNewContents) {
    const bool hasContent = tab->OnInit();
    tab->SetWhatsNewInterface(this);
    tab->SetToggleOn(hasContent && !anyContent);
    anyContent |= hasContent;
  }
  return anyContent;
}

void WhatsNewManager::SetMainMenuObject(Ref<Vantel::UI::MainMenu::MainMenuController> home, Ref<SceneObject> mainPage) {
  mainMenuController = std::move(home);
  menuMainPageContent = std::move(mainPage);
}

bool WhatsNewManager::HasUnseenContent() const {
  return std::ranges::any_of(WhatsNewContents, [](const Ref<WhatsNewContent>& tab) { return tab->IsUnseen(); });
}

void WhatsNewManager::OnWhatsNewBtn() {
  Show(true);
  OnInitialization();
}

void WhatsNewManager::BackButton() { Show(false); }

void WhatsNewManager::Show(bool shown) {
  if (Object()->IsActive() == shown) return;
  Object()->SetActive(shown);
  if (menuMainPageContent) menuMainPageContent->SetActive(!shown);
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  const auto buttons = ServiceContainer::GetService<Quorrin::Inputs::IHardwareButtonService>();
  shown ? buttons->PushListener(this) : buttons->RemoveListener(this);
}

void WhatsNewManager::LoadNewSticker(const std::string& stickerID) {
  BackButton();
  mainMenuController->OnColoringButton();
  mainMenuController->canvasController->coloringSelectMenu->SetMenuPosition(stickerID);
}

void WhatsNewManager::LoadNewPlaySet(const std::string& playsetID) {
  BackButton();
  mainMenuController->OnPlaysetsButton();
  const bool inThemePark = playsetID.find(kThemePark) != std::string::npos;
  mainMenuController->canvasController->playsetSelectMenu->SetNewPlaySetAlign(inThemePark ? kThemePark : playsetID);
}
