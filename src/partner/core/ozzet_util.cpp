#include "partner/core/ozzet_util.h"

#include "partner/ui/kit/ozzet_message_box.h"
#include "partner/ui/kit/ozzet_text_const.h"
#include "partner/ui/legal/local_page.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/device/native_bridge.h"

namespace Ozzet {
namespace {

using String = const std::string&;

constexpr std::string_view kAgent = "OzzetAndroidUtilAgent";

/// Calls the static methods of the partner's utility class. The activity is passed by the name of its class.
class OzzetAndroidUtil final : public OzzetUtil {
 public:
  /// Throws when the activity cannot be read.
  OzzetAndroidUtil() {
    const NativeValue context = NativeBridge::Call(mMainActivity, "getApplicationContext");
    Log::Info("Dialog Main Activity is null:{}, Context is null:{}, AD Class is null:{}",
              !NativeBridge::Has(mMainActivity), std::holds_alternative<std::monostate>(context),
              !NativeBridge::Has(kAgent));
  }

  void ShowDialog(String title, String message, String positive, String negative, String neutral) override {
    const NativeListener listener(&mListener, [this](String method, String text) {
      if (method == "onDialogButtonClick") mListener.onDialogButtonClick(text);
    });
    SDKCall("showAlertDialog", {mMainActivity, title, message, positive, negative, neutral, listener});
  }

  void LaunchWebView(String url) override { SDKCall("launchWebView", {mMainActivity, url}); }
  void LaunchWebView(String url, String title) override { SDKCall("launchWebView", {mMainActivity, url, title}); }
  std::string GetCountry() override { return Ask("getCountry"); }
  std::string GetLanguage() override { return Ask("getLanguage"); }

 private:
  void SDKCall(String method, const NativeArguments& arguments) {
    try {
      NativeBridge::Call(kAgent, method, arguments);
    } catch (const std::exception& error) {
      mListener.ShowMessage(fmt::format("The call failed: {}", error.what()));
      Log::Error("Exception:{}", error.what());
    }
  }

  static std::string Ask(String method) {
    std::string answer;
    Guarded([&] { answer = std::get<std::string>(NativeBridge::Call(kAgent, method)); });
    return answer;
  }

  const std::string mMainActivity{NativeBridge::kActivity};
};

/// Asks through the partner's message box, shows local pages in the app, and leaves other pages to the browser.
class OzzetDesktopUtil final : public OzzetUtil {
 public:
  void ShowDialog(String title, String message, String positive, String negative, String neutral) override {
    const Ref<OzzetMessageBox> box = OzzetMessageBox::Get();
    if (box) box->ShowMessage(title + "\n" + message, Answer(positive), Answer(negative.empty() ? neutral : negative));
  }

  void LaunchWebView(String url) override {
    if (LocalPage::IsLocal(url)) return LocalPage::Show(url);
    Device::OpenAddress(url);
  }

  void LaunchWebView(String url, String title) override { LaunchWebView(url); }

  std::string GetCountry() override {
    const EOzzetLanguage language = OzzetTextConst::GetSystemLanguage();
    return language == EOzzetLanguage::EN ? "US" : EnumName(language);
  }

  std::string GetLanguage() override { return OzzetTextConst::GetSystemLanguage() == EOzzetLanguage::EN ? "en" : "zh"; }

 private:
  Delegate<> Answer(String buttonText) {
    return {&mListener, [this, buttonText] { mListener.onDialogButtonClick(buttonText); }};
  }
};

}  // namespace

void IDialogCallBack::onDialogButtonClick(String result) const {
  Log::Info("onDialogButtonClick, result is null?{}", result.empty());
  if (result.empty()) return;
  try {
    mCallback(result);
  } catch (const std::exception& error) {
    mCallback(fmt::format("The dialog's listener failed: {}", error.what()));
  }
}

void IDialogCallBack::ShowMessage(String msg) const {
  mCallback(msg);
  mUICallback(msg);
}

std::unique_ptr<OzzetUtil> OzzetUtil::ForThisHost() {
  if (NativeBridge::Has(kAgent)) return std::make_unique<OzzetAndroidUtil>();
  return std::make_unique<OzzetDesktopUtil>();
}

}  // namespace Ozzet
