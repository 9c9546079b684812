/*
 * Implements three dialogs on top of ModalView: the question that leads to a store review, the
 * offer to write to support, and a plain contact message. Each fills its texts in OnCreated(),
 * after the base has registered it for the back button. The two support dialogs share the helpers
 * below, so an empty address changes the wording of both.
 */
#include "ui/dialogs/support_dialogs.h"

#include "core/configuration/configuration_service.h"
#include "core/device/app_store_handler.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/services/service_container.h"
#include "platform/canvas/text.h"
#include "platform/device/device.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"
#include "platform/storage/preferences.h"

using namespace Quorrin::UI;

namespace {

std::string SupportAddress() { return GetLocalisedString(DialogString::SupportEmailAddress); }

std::string SupportInvitation() {
  return SupportAddress().empty() ? Localisation::Translate("Dialogs.NoSupportAddress")
                                  : GetLocalisedString(DialogString::PleaseEmailSupport);
}

}  // namespace

namespace Vantel::UI::Dialogs {

void GoToStoreReviewDialog::Describe(Schema<GoToStoreReviewDialog>& schema) {
  schema.Field("textTop", &GoToStoreReviewDialog::textTop);
  schema.Field("yesButtonText", &GoToStoreReviewDialog::yesButtonText);
  schema.Field("noButtonText", &GoToStoreReviewDialog::noButtonText);
  schema.Method("OnYesButton", &GoToStoreReviewDialog::OnYesButton);
  schema.Method("OnNoButton", &GoToStoreReviewDialog::OnNoButton);
}

void GoToStoreReviewDialog::OnCreated() {
  ModalView::OnCreated();
  textTop->SetText(GetLocalisedString(DialogString::AreYouEnjoyingThisApp));
  yesButtonText->SetText(GetLocalisedString(DialogString::Yes));
  noButtonText->SetText(GetLocalisedString(DialogString::No));
}

void GoToStoreReviewDialog::OnYesButton() {
  const auto configuration = ServiceContainer::GetService<Quorrin::Configuration::Local::IConfigurationService>();
  // A missing key and an empty value both become "", and so end in the same error branch.
  const std::string appId = configuration ? configuration->TryGetValue("Store.ProdAppKey").value_or("") : "";
  if (!configuration) {
    Log::Error("GoToStoreReviewDialog::OnYesButton - IConfigurationService is NULL!");
  } else if (appId.empty()) {
    Log::Error("GoToStoreReviewDialog::OnYesButton - Invalid or missing appStorePath!");
  } else if (const auto store = ServiceContainer::GetService<Insights::IAppStoreHandler>()) {
    store->OnOpenAppInStore(appId);
  }
  // Reached from every branch: a yes counts as answered even when the store could not be opened.
  CloseDialog();
}

void GoToStoreReviewDialog::OnNoButton() {
  // Closing first gives up the back button before the support dialog is asked for.
  CloseDialog();
  if (const auto dialogs = ServiceContainer::GetService<IDialogService>()) return dialogs->ShowEmailSupportDialog();
  Log::Error("InAppReview::ShowNativeInAppReview - IDialogService is NULL!");
}

// Yes, no and the back button all end here. Unlike the base method it does not look at
// userCanDismiss, and it stores the answer before closing.
void GoToStoreReviewDialog::CloseDialog() {
  Preferences::SetInt("quorrin.in_app_review.user_reviewed_app", 1);
  Close();
}

void EmailSupportDialog::Describe(Schema<EmailSupportDialog>& schema) {
  schema.Field("textTop", &EmailSupportDialog::textTop);
  schema.Field("emailAddress", &EmailSupportDialog::emailAddress);
  schema.Field("emailButton", &EmailSupportDialog::emailButton);
  schema.Method("OnEmailTapped", &EmailSupportDialog::OnEmailTapped);
}

void EmailSupportDialog::OnCreated() {
  ModalView::OnCreated();
  textTop->SetText(SupportInvitation());
  emailAddress->SetText(SupportAddress());
  // Without an address a tap would have nothing but "mailto:" to open.
  emailButton->SetActive(!SupportAddress().empty());
}

void EmailSupportDialog::OnEmailTapped() {
  Close();
  Device::OpenAddress("mailto:" + emailAddress->GetText());
}

}  // namespace Vantel::UI::Dialogs

void ContactUsDialogView::Describe(Schema<ContactUsDialogView>& schema) {
  schema.Field("message", &ContactUsDialogView::message);
}

void ContactUsDialogView::OnCreated() {
  ModalView::OnCreated();
  // With an empty address the text is the "no address" sentence followed by an empty line.
  message->SetText(SupportInvitation() + "\n" + SupportAddress());
}
