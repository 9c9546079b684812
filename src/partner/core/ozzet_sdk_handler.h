#pragma once

#include <memory>

#include "core/services/ozzet_singleton.h"
#include "partner/core/ozzet_u_types.h"
#include "platform/base/delegate.h"
#include "platform/scene/event.h"

namespace Ozzet {

class OzzetUtil;

/// Keeps the account session for the whole run: it starts the native SDK, logs in with the stored token, retries, and
/// returns to the first scene after a logout. It also opens web pages.
class OzzetSDKHandler final : public OzzetSingleton<OzzetSDKHandler>, public OzzetUCallbackEntity {
 public:
  static constexpr char GAME_NAME[] = "Tamberlo";

  /// With the code and the message of each answer that an extension method gives later.
  static Event<int, const std::string&>& ExtMethodAnswered();

  OzzetSDKHandler();
  ~OzzetSDKHandler() override;

  void OzzetUInitialize();
  /// Does nothing once the SDK has started. An action that still waits from an earlier call is not replaced.
  void OzzetInit(Delegate<> afterInit);
  /// Logs in shortly, but only when a token is stored that the SDK can recover.
  void LoginSilently();
  void OzzetLogin();
  void OzzetLogout();
  /// Forgets the account, silences the app and loads the first scene. The SDK's logout ends in this.
  void EndSession();
  /// Tells the native SDK and the text table of the app's language.
  void ChangeLanguage();

  /// The cross-promotion page, or an error dialog without a network.
  void OpenWebView();
  void OpenWebViewWithBar(const std::string& url, const std::string& title = {});
  void OpenPromotion();
  void ShowAndroidDialog(const std::string& title, const std::string& msg, const std::string& positiveButton,
                         const std::string& negativeButton, const std::string& neutralButton);
  /// Shows the support service's notice. The action runs when it is closed, or as soon as there is none.
  void GetNotice(Delegate<> afterNotice);

 private:
  void OnInit() override;
  void OnInit(OzzetUResult resultCode) override;
  void OnLogin(OzzetUResult resultCode, const OzzetUAccount* account) override;
  void OnLogout(OzzetUResult resultCode) override;
  void OnExtMethod(OzzetUResult resultCode, const OzzetUExtMethodResult& result) override;
  void OnShareScreen(OzzetUResult resultCode, const std::string& path) override;
  void OnFuncRequest(OzzetUResult resultCode, const std::string& func, const std::string& id,
                     const std::string& arg) override;

  Task LoginAfter(float seconds);
  void onDialogButtonClick(const std::string& msg);
  void waitNoticeAndLogin();

  Delegate<> mAfterInit, mAfterNotice;
  std::unique_ptr<OzzetUtil> mAndroidUtil;
};

}  // namespace Ozzet
