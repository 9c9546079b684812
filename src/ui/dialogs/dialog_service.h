/*
 * Declares the service through which dialogs are opened, and the state it keeps between calls: the
 * last error for holding back repeats, the error views by their text, and the current loading
 * overlay.
 */
#pragma once

#include <map>

#include "core/dialogs/dialog_service_interface.h"
#include "core/services/singleton.h"
#include "platform/base/names.h"

namespace Vantel::UI::Dialogs {

class ModalView;

/// Makes dialogs from their templates, as children of its own object, so that they last through a scene change.
class DialogService final : public Quorrin::Core::Singleton<DialogService>, public Quorrin::UI::IDialogService {
 public:
  using DialogResult = Quorrin::UI::DialogResult;

  void ShowUserDialog(const std::string& content, Quorrin::UI::DialogButtonOptions buttons,
                      Delegate<DialogResult> onClosed) override;
  void ShowSuccessDialog(Delegate<DialogResult> onClosed) override;
  void ShowInfo(const std::string& content, Delegate<> onClosed = {}) override;
  // False means that the same text was reported less than a second ago. True means that a dialog
  // with this text is open, be it new or from before.
  bool ShowError(const std::string& content, const std::string& errorCode = {}, Delegate<> onClosed = {}) override;
  void ShowGoToStoreReviewDialog(Delegate<> onClosed = {}) override;
  void ShowEmailSupportDialog(Delegate<> onClosed = {}) override;
  void ShowAdvertisementOverlay(Delegate<> onClosed = {}) override;
  void ShowLoadingOverlay(const std::string& content) override;
  void HideLoadingOverlay() override;
  void ShowInfoBrush(const std::string& content, Delegate<> onClosed = {}) override;

  void ShowLanguageView(Delegate<> onClosed = {});
  void ShowContactUs(Delegate<> onClosed = {});

  /// No enumeration of ours carries descriptions, so this is the value's name.
  template <class Enum>
  static std::string GetEnumDescription(Enum value) {
    return EnumName(value);
  }

 private:
  void OnInitialize() override;

  // Defined in the .cpp, so it can only be used there.
  template <class View>
  Ref<View> Open(const char* path, Delegate<> onClosed);

  // Empty until the first error, so that even an error without text is not taken for a repeat.
  std::optional<std::string> lastErrorText;
  double lastErrorTime = 0;
  // Keyed by the error text. A closed view keeps its entry until the same text is shown again and
  // replaces it.
  std::map<std::string, Ref<ModalView>> errorDialogDic;
  Ref<ModalView> loadingOverlay;
};

}  // namespace Vantel::UI::Dialogs
