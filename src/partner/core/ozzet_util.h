#pragma once

#include <memory>
#include <string>

#include "platform/base/delegate.h"

namespace Ozzet {

/// With the text of the button that was pressed, or a message.
using DialogCallback = Delegate<const std::string&>;

/// What the host calls back on when a button of its dialog is pressed.
class IDialogCallBack final : public Tracked {
 public:
  /// Does nothing without a text. A callback that throws is called once more, with an error text.
  void onDialogButtonClick(const std::string& result) const;
  void ShowMessage(const std::string& msg) const;
  void SetCallback(DialogCallback callback) { mCallback = std::move(callback); }
  void SetUICallback(DialogCallback callback) { mUICallback = std::move(callback); }

 private:
  DialogCallback mCallback, mUICallback;
};

/// The host's alert dialog, web view, country and language. No failure reaches the caller.
class OzzetUtil {
 public:
  /// The Android form where the host has the partner's utility class, else the desktop one.
  static std::unique_ptr<OzzetUtil> ForThisHost();

  virtual ~OzzetUtil() = default;

  /// The listener is told the text of the button that was pressed.
  virtual void ShowDialog(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                          const std::string& negativeButtonText, const std::string& neutralButtonText) = 0;
  virtual void LaunchWebView(const std::string& url) = 0;
  virtual void LaunchWebView(const std::string& url, const std::string& title) = 0;
  virtual std::string GetCountry() = 0;
  virtual std::string GetLanguage() = 0;

  void SetListener(DialogCallback callback) { mListener.SetCallback(std::move(callback)); }

 protected:
  IDialogCallBack mListener;
};

}  // namespace Ozzet
