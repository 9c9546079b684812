#pragma once

#include <optional>

#include "core/services/ozzet_singleton.h"
#include "partner/core/ozzet_records.h"
#include "partner/ui/kit/ozzet_text_const.h"
#include "platform/net/web_request.h"
#include "platform/scene/event.h"

namespace Ozzet {

/// What the account service's answers do to the parent centre. They go to the active component that implements this,
/// and nowhere while there is none.
class IAccountPages {
 public:
  virtual void ReflashAccountUI(const OzzetMember& member) = 0;
  virtual void OnSendCodeSuccess() = 0;
  virtual void ClearPasswordFields() = 0;
  virtual void UpdateNews(const std::vector<TNews>& news) = 0;

 protected:
  ~IAccountPages() = default;
};

/// The one HTTP client of the partner module. Nothing is retried, and no form or cookie is ever logged. An account
/// answer with another code than the expected one shows the server's message as a hint.
class OzzetNetwork final : public OzzetSingleton<OzzetNetwork> {
 public:
  /// Is told whether the request went well, by the transport, the status and the body.
  using Handler = Delegate<bool, const WebRequest&>;

  /// With the selected child's name and face, after a child was saved.
  static Event<const std::string&, const std::string&>& OnKidChange();
  /// After a phone number was bound.
  static Event<const OzzetMember&>& OnAccountChange();

  static bool CheckNetwork();

  /// Posts the form, or gets the address when there is none. Without a network or an address nothing is sent, the
  /// handler never runs, and the answer is false.
  bool Command(const std::string& url, const std::optional<Form>& form, Handler handler, bool showLoading);
  bool CommandSDK(std::string_view path, const Form& form, Handler handler);
  bool CommandNotice(std::string_view path, const Form& form, Handler handler);
  bool CommamdUserData(const std::string& url, const std::optional<Form>& form, Handler handler);

  // Each of these answers whether a request went out.
  bool SendLoginByToken(const std::string& token);
  bool SendSyncLanguage(EOzzetLanguage lang);
  /// A negative index adds a child.
  bool SendMyKid(const std::string& name, const std::string& sex, const std::string& birthday, const std::string& face,
                 int index);
  bool SendConfirmCode(const std::string& phone, const std::string& area);
  bool SendMyAccount(const std::string& phone, const std::string& phoneCode, const std::string& area,
                     const std::string& password);
  bool SendChangePassword(const std::string& currentPassword, const std::string& newPassword,
                          const std::string& confirmPassword);
  /// `onAnswer` is told whether the server took it.
  bool SendFeedback(int id, const std::string& reason, const std::string& question, const std::string& contact,
                    Delegate<bool> onAnswer = {});
  bool SendNews(const std::string& gameKey);
  /// The callback runs when the notice is closed, or when the answer holds none.
  bool SendNotice(const std::string& gameName, const std::string& lang, Delegate<> callback);

  /// Whether any request still waits for its answer.
  bool IsBusy() const { return running > 0; }
  /// The record of the last account answer.
  const OzzetMember& Member() const { return mMember; }
  /// Drops the cookie and the member, so that no later request is made in the old account's name.
  void ForgetSession();

  static std::string GetPrivacyPolicyUrl();
  /// Opens the local page when no relay is set.
  static void PrivacyPolicyWeb();
  /// Does nothing when no brand site is set.
  static void RizozAzezWeb();

 private:
  using Success = void (OzzetNetwork::*)(const WebRequest& request);

  void OnInit() override;
  Task WaitForRequest(WebRequest request, Handler handler);
  bool SendToAccount(std::string_view path, const Form& form, ESDKErrorCode expected, Success onSuccess);

  void OnLoggedIn(const WebRequest& request);
  void OnKidSaved(const WebRequest& request);
  void OnCodeSent(const WebRequest& request);
  void OnPhoneBound(const WebRequest& request);
  void OnPasswordChanged(const WebRequest& request);
  void OnNews(bool ok, const WebRequest& request);
  void OnNotice(bool ok, const WebRequest& request);

  HttpHeaders cookieHeaders;
  OzzetMember mMember;
  Delegate<> noticeCallback;
  int running = 0;
  int session = 0;  // counts logouts, so that an answer for an earlier account is dropped
};

}  // namespace Ozzet
