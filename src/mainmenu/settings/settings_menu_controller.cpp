/*
 * Handles the buttons of the settings panel, mostly by passing the request on: to the canvas
 * controller for another panel, to the dialog service for a question or a view, or to the
 * partner's SDK for legal pages and the logout. Answers come back later through callbacks, so
 * OnDeleteAllResponse does the actual reset and OnLanguageViewClosed renews the labels. The
 * handlers rely on the two references that OnCreated looks up.
 */
#include "mainmenu/settings/settings_menu_controller.h"

#include "content/data/playset_save_manager.h"
#include "core/audio/audio_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/insights/insights_service.h"
#include "core/services/service_container.h"
#include "mainmenu/settings/localize_by_term_popup.h"
#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_sdk_handler.h"
#include "partner/core/ozzet_u.h"
#include "partner/net/ozzet_network.h"
#include "partner/ui/kit/ozzet_message_box.h"
#include "partner/ui/kit/ozzet_text_const.h"
#include "partner/ui/legal/ozzet_privacy_policy.h"
#include "platform/canvas/text.h"
#include "platform/runtime/application.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/storage/files.h"
#include "ui/dialogs/dialog_service.h"

namespace Vantel::UI::MainMenu {
namespace {

using namespace Ozzet;
using namespace Quorrin::UI;

constexpr int kLogoutQuestion = 1319;  // in the partner's text table

}  // namespace

void SettingsMenuController::Describe(Schema<SettingsMenuController>& schema) {
  schema.Field("versionNumberTexMesh", &SettingsMenuController::versionNumberTexMesh);
  schema.Field("LogoutBtn", &SettingsMenuController::LogoutBtn);
  schema.Method("OnResetAllPlaysets", &SettingsMenuController::OnResetAllPlaysets);
  schema.Method("OnPrivacyPolicy", &SettingsMenuController::OnPrivacyPolicy);
  schema.Method("OnTermsOfUse", &SettingsMenuController::OnTermsOfUse);
  schema.Method("OnLanguages", &SettingsMenuController::OnLanguages);
  schema.Method("OnContactUs", &SettingsMenuController::OnContactUs);
  schema.Method("OnReplayTutorial", &SettingsMenuController::OnReplayTutorial);
  schema.Method("OnCredits", &SettingsMenuController::OnCredits);
  schema.Method("OnLogout", &SettingsMenuController::OnLogout);
}

void SettingsMenuController::OnCreated() {
  dialogSvc = ServiceContainer::GetService<IDialogService>();
  canvasController = FindComponent<Common::CanvasController>();
  versionNumberTexMesh->SetText(fmt::format("V/N {}", Application::Version()));
  // Decided once, on creation: the button needs support for logout, a login and a network at that
  // moment. Nothing here looks again when one of them changes.
  if (LogoutBtn)
    LogoutBtn->SetActive(OzzetU::IsSupport("logout") && OzzetData::IsLogin && OzzetNetwork::CheckNetwork());
}

// Each showing of the panel is reported as a visit, after the base class has done its part.
void SettingsMenuController::ShowMenu(float transitionTime) {
  MenuController::ShowMenu(transitionTime);
  Vantel::Core::Insights::VantelInsightsService::ParentCenterEntered();
}

// The shared way to the main menu, the help and the credits, with the click sound and without
// asking for an immediate change.
void SettingsMenuController::Open(Common::MenuState panel) {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  canvasController->ShowMenu(panel, false);
}

void SettingsMenuController::OnResetAllPlaysets() {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  // Nothing is deleted yet; that waits for the answer.
  dialogSvc->ShowUserDialog(GetLocalisedString(DialogString::InfoResetPlaysetCantBeUndone), DialogButtonOptions::YesNo,
                            {this, &SettingsMenuController::OnDeleteAllResponse});
}

void SettingsMenuController::OnDeleteAllResponse(DialogResult result) {
  // Only a clear yes goes on; each other result leaves the playsets as they are.
  if (result != DialogResult::Yes) return;
  // The playset that was visited last is still open, and its next save would bring it back.
  Data::PlaysetSaveManager::Instance()->DropCurrentPlayset();
  // The whole folder goes at once. On failure the log gets the cause and the user a general
  // message, and the open playset has been dropped all the same.
  if (const Status deleted = Files::Delete(Data::PlaysetSave::Folder()); !deleted) {
    Log::Error("The playsets could not be reset: {}", deleted.Error());
    dialogSvc->ShowError(GetLocalisedString(DialogString::ErrorUnspecified));
    // Without this the message of success would follow the error.
    return;
  }
  dialogSvc->ShowInfo(GetLocalisedString(DialogString::InfoAllPlaysetDeleted));
}

void SettingsMenuController::OnPrivacyPolicy() {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  OzzetPrivacyPolicy::OpenLocalPage(OzzetPrivacyPolicy::LOCAL_PRIVACY_POLICY);
}

void SettingsMenuController::OnTermsOfUse() {
  PlaySystemSFX(SystemSFX::UI_Button_Press);
  OzzetPrivacyPolicy::OpenLocalPage(OzzetPrivacyPolicy::LOCAL_USERSERVICE);
}

void SettingsMenuController::OnLanguages() {
  // The language view is reached through DialogService itself, not through the interface. If the
  // service is of another type, the tap does nothing.
  if (const auto dialogs = dialogSvc.As<Dialogs::DialogService>()) {
    dialogs->ShowLanguageView({this, &SettingsMenuController::OnLanguageViewClosed});
  }
}

void SettingsMenuController::OnLanguageViewClosed() {
  // The labels translate themselves only when they are enabled. Those that were enabled before the
  // language view opened would keep the old language without this.
  for (const auto& label : FindComponents<LocalizeByTermPopup>()) label->ForceLocalize();
}

void SettingsMenuController::OnContactUs() {
  if (const auto dialogs = dialogSvc.As<Dialogs::DialogService>()) dialogs->ShowContactUs();
}

void SettingsMenuController::OnLogout() {
  // Chosen when the question is put, not when it is answered, so a login that changes in between
  // has no effect on what is called.
  const auto logOut = OzzetData::IsLogin ? &OzzetSDKHandler::OzzetLogout : &OzzetSDKHandler::EndSession;
  // The logout hangs on the message box: without one there is neither a question nor a logout.
  if (const Ref<OzzetMessageBox> box = OzzetMessageBox::Get()) {
    box->ShowMessage(OzzetTextConst::S(kLogoutQuestion), {&*OzzetSDKHandler::Get(), logOut});
  }
}

}  // namespace Vantel::UI::MainMenu
