/*
 * Opens each kind of dialog by instantiating its template under the service's object and handing
 * the view its text and callback. The public methods go through Open, which stores the close
 * callback; only the user dialog passes its callback to Ask instead, since it needs the answer.
 * Errors and the loading overlay also keep state between calls, so that equal errors do not pile
 * up and a single overlay is shown. OnInitialize registers console commands that open several of
 * the dialogs by hand.
 */
#include "ui/dialogs/dialog_service.h"

#include "core/console/console_view.h"
#include "platform/base/strings.h"
#include "platform/scene/template.h"
#include "ui/dialogs/dialog_views.h"

namespace Vantel::UI::Dialogs {
namespace {

constexpr char UserDialogViewPrefab[] = "UI/UserDialogView";
constexpr char InfoDialogViewPrefab[] = "UI/InfoDialogView";
constexpr char InfoDialogBrushViewPrefab[] = "UI/InfoDialogBrushView";
constexpr char ErrorDialogViewPrefab[] = "UI/ErrorDialogView";
constexpr char LoadingDialogViewPrefab[] = "UI/LoadingDialogView";
constexpr char GoToStoreReviewDialogPrefab[] = "UI/GoToStoreReviewDialog";
constexpr char EmailSupportDialogPrefab[] = "UI/EmailSupportDialog";
constexpr char LanguageDialogPrefab[] = "UI/LanguagesDialogView";
constexpr char ContactUsDialogPrefab[] = "UI/ContactUsDialogView";

constexpr double kSecondsBetweenEqualErrors = 1;

}  // namespace

void DialogService::OnInitialize() {
  // Joins the words of a command into one text with spaces. run is captured by value, because the
  // stored command outlives this call.
  const auto command = [this](const char* name, auto run) {
    Quorrin::UI::ConsoleView::RegisterCommand(
        name, {this, [run](const std::vector<std::string>& words) { run(Join(words, " ")); }});
  };
  command("show_ui_user", [this](const std::string& text) {
    ShowUserDialog(text, Quorrin::UI::DialogButtonOptions::YesNo,
                   [](DialogResult answer) { Log::Info("{}", GetEnumDescription(answer)); });
  });
  command("show_ui_info", [this](const std::string& text) { ShowInfo(text); });
  command("show_ui_error", [this](const std::string& text) { ShowError(text); });
  command("show_ui_loading", [this](const std::string& text) { ShowLoadingOverlay(text); });
  command("hide_ui_loading", [this](const std::string&) { HideLoadingOverlay(); });
  command("show_language_view", [this](const std::string&) { ShowLanguageView(); });
}

// The template must carry a View component, as the result is used at once.
template <class View>
Ref<View> DialogService::Open(const char* path, Delegate<> onClosed) {
  const Ref<View> view = Instantiate(Resources().Require<Template>(path), Object())->template GetComponent<View>();
  view->callback = std::move(onClosed);
  return view;
}

void DialogService::ShowUserDialog(const std::string& content, Quorrin::UI::DialogButtonOptions buttons,
                                   Delegate<DialogResult> onClosed) {
  // The close callback stays empty here, as onClosed takes a result and is called by the view when
  // a button is pressed.
  const auto view = Open<UserDialogView>(UserDialogViewPrefab, {});
  view->SetContent(content);
  view->Ask(buttons, std::move(onClosed));
}

void DialogService::ShowInfo(const std::string& content, Delegate<> onClosed) {
  Open<DialogView>(InfoDialogViewPrefab, std::move(onClosed))->SetContent(content);
}

void DialogService::ShowInfoBrush(const std::string& content, Delegate<> onClosed) {
  Open<DialogView>(InfoDialogBrushViewPrefab, std::move(onClosed))->SetContent(content);
}

bool DialogService::ShowError(const std::string& content, const std::string& errorCode, Delegate<> onClosed) {
  // The same text at 10.0 and 10.4 seconds is turned down the second time, without restarting the
  // second. Only the latest text is compared, so another error in between lets the first through
  // again.
  if (content == lastErrorText && Time::Now() - lastErrorTime < kSecondsBetweenEqualErrors) return false;
  lastErrorText = content;
  lastErrorTime = Time::Now();
  Log::Error("DialogService::ShowError - Showing error: '{}'", content);

  // The lookup adds an empty entry for a new text. The reference stays valid while Open runs, as a
  // std::map does not move its entries.
  Ref<ModalView>& shown = errorDialogDic[content];
  // The open dialog keeps the error code and callback that it was opened with.
  if (shown && shown->IsOpen()) return true;
  const auto view = Open<ErrorDialogView>(ErrorDialogViewPrefab, std::move(onClosed));
  view->SetContent(content);
  view->SetErrorCode(errorCode);
  shown = view;
  return true;
}

void DialogService::ShowLoadingOverlay(const std::string& content) {
  // Calls are not counted: a second one leaves the first text in place, and one HideLoadingOverlay
  // closes the overlay however often it was asked for.
  if (loadingOverlay) return;
  const auto view = Open<DialogView>(LoadingDialogViewPrefab, {});
  view->SetContent(content);
  view->userCanDismiss = false;
  loadingOverlay = view;
}

void DialogService::HideLoadingOverlay() {
  // The field is emptied before Close runs, so code that runs during the closing already finds no
  // overlay.
  if (loadingOverlay) std::exchange(loadingOverlay, nullptr)->Close();
}

void DialogService::ShowGoToStoreReviewDialog(Delegate<> onClosed) {
  Open<ModalView>(GoToStoreReviewDialogPrefab, std::move(onClosed));
}

void DialogService::ShowEmailSupportDialog(Delegate<> onClosed) {
  Open<ModalView>(EmailSupportDialogPrefab, std::move(onClosed));
}

void DialogService::ShowLanguageView(Delegate<> onClosed) {
  Open<ModalView>(LanguageDialogPrefab, std::move(onClosed));
}
void DialogService::ShowContactUs(Delegate<> onClosed) { Open<ModalView>(ContactUsDialogPrefab, std::move(onClosed)); }

// These two only satisfy the interface; a call throws and opens nothing.
void DialogService::ShowSuccessDialog(Delegate<DialogResult>) { throw std::logic_error("There is no success dialog."); }
void DialogService::ShowAdvertisementOverlay(Delegate<>) { throw std::logic_error("There are no advertisements."); }

}  // namespace Vantel::UI::Dialogs
