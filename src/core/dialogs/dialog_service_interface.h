#pragma once

#include <string>

#include "core/dialogs/dialog_string.h"
#include "platform/base/delegate.h"

namespace Quorrin::UI {

enum class DialogButtonOptions { YesNo, NoYes, OkCancel, Ok };
enum class DialogResult { Yes, No, Ok, Cancel };

/// Modal dialogs. They survive a change of scene and take the back button while they are open. `onClosed` may be empty.
class IDialogService {
 public:
  virtual ~IDialogService() = default;

  /// Asks a question. The back button answers `No` or `Cancel`.
  virtual void ShowUserDialog(const std::string& content, DialogButtonOptions buttons,
                              Delegate<DialogResult> onClosed) = 0;
  /// Not supported: throws `std::logic_error`.
  virtual void ShowSuccessDialog(Delegate<DialogResult> onClosed) = 0;
  virtual void ShowInfo(const std::string& content, Delegate<> onClosed = {}) = 0;
  /// False when the same text was shown less than a second ago. Then, and while a dialog with that text is still open,
  /// nothing new is shown and `onClosed` is never called.
  virtual bool ShowError(const std::string& content, const std::string& errorCode = {}, Delegate<> onClosed = {}) = 0;
  virtual void ShowGoToStoreReviewDialog(Delegate<> onClosed = {}) = 0;
  virtual void ShowEmailSupportDialog(Delegate<> onClosed = {}) = 0;
  /// Not supported: throws `std::logic_error`.
  virtual void ShowAdvertisementOverlay(Delegate<> onClosed = {}) = 0;
  /// The user cannot dismiss it. Does nothing while one is shown.
  virtual void ShowLoadingOverlay(const std::string& content) = 0;
  virtual void HideLoadingOverlay() = 0;
  /// Like `ShowInfo`, with a picture of a brush.
  virtual void ShowInfoBrush(const std::string& content, Delegate<> onClosed = {}) = 0;
};

/// Shows the text in the current language as an error, through the registered service. False when no dialog was shown,
/// for want of a service or as `ShowError` says, and then `onClosed` is never called.
bool ShowErrorDialog(DialogString text, Delegate<> onClosed = {});

}  // namespace Quorrin::UI
