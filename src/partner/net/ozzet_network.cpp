#include "partner/net/ozzet_network.h"

#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_u.h"
#include "partner/core/read_record.h"
#include "partner/net/ozzet_hosts.h"
#include "partner/ui/kit/ozzet_hint.h"
#include "partner/ui/kit/ozzet_notices.h"
#include "partner/ui/legal/ozzet_privacy_policy.h"
#include "platform/device/device.h"

namespace Ozzet {
namespace {

using enum ESDKErrorCode;

/// Of any answer of the partner's services: member records, news lists, notices, log and relay answers.
constexpr std::uint64_t kLargestPartnerAnswerBytes = std::uint64_t{1} << 20;

constexpr int kMembershipUpdatedText = 1333;
constexpr int kPasswordSetText = 1335;

bool checkResponse(const WebRequest& request) {
  return request.Succeeded() && request.Text().find("{err:") == std::string::npos;
}

void Hint(const std::string& text) {
  if (const Ref<OzzetHint> hint = OzzetHint::Get()) hint->ShowHint(text);
}

void Browse(const std::string& address) {
  Log::Info("Opening {}", address);
  Device::OpenAddress(address);
}

Ref<IAccountPages> ShownPages() { return FindComponent<IAccountPages>(); }

}  // namespace

Event<const std::string&, const std::string&>& OzzetNetwork::OnKidChange() {
  static Event<const std::string&, const std::string&> event;
  return event;
}

Event<const OzzetMember&>& OzzetNetwork::OnAccountChange() {
  static Event<const OzzetMember&> event;
  return event;
}

void OzzetNetwork::OnInit() { Owner().KeepAcrossScenes(); }

bool OzzetNetwork::CheckNetwork() { return Device::GetReachability() != Reachability::None; }

bool OzzetNetwork::Command(const std::string& url, const std::optional<Form>& form, Handler handler, bool showLoading) {
  if (url.empty() || !CheckNetwork()) return false;
  OzzetLoading::SetVisible(showLoading);
  const RequestOptions options{.headers = cookieHeaders, .largestBody = kLargestPartnerAnswerBytes};
  Log::Info("Ozzet request: {}", url);
  StartTask(WaitForRequest(form ? WebRequest::Post(url, *form, options) : WebRequest::Get(url, options), handler));
  return true;
}

Task OzzetNetwork::WaitForRequest(WebRequest request, Handler handler) {
  ++running;
  co_await request;
  --running;
  OzzetLoading::SetVisible(false);
  handler(checkResponse(request), request);
}

bool OzzetNetwork::CommandSDK(std::string_view path, const Form& form, Handler handler) {
  return Command(OzzetHosts::Account(path), form, std::move(handler), true);
}

bool OzzetNetwork::CommandNotice(std::string_view path, const Form& form, Handler handler) {
  return Command(OzzetHosts::Support(path), form, std::move(handler), true);
}

bool OzzetNetwork::CommamdUserData(const std::string& url, const std::optional<Form>& form, Handler handler) {
  return Command(url, form, std::move(handler), false);
}

void OzzetNetwork::ForgetSession() {
  cookieHeaders.clear();
  mMember = {};
  ++session;
}

bool OzzetNetwork::SendToAccount(std::string_view path, const Form& form, ESDKErrorCode expected, Success onSuccess) {
  const auto onAnswer = [this, expected, onSuccess, askedIn = session](bool ok, const WebRequest& request) {
    if (!ok || request.Body().empty() || askedIn != session) return;
    const auto member = ReadRecord<OzzetMember>(request.Text(), "the account service's answer");
    if (!member) return;
    mMember = *member;
    mMember.Code == static_cast<int>(expected) ? (this->*onSuccess)(request) : Hint(mMember.Message);
  };
  return CommandSDK(path, form, {this, onAnswer});
}

bool OzzetNetwork::SendLoginByToken(const std::string& token) {
  return SendToAccount("loginbytoken", {{"token", token}}, LoginByTokenOK, &OzzetNetwork::OnLoggedIn);
}

void OzzetNetwork::OnLoggedIn(const WebRequest& request) {
  if (const auto cookie = request.Header("SET-COOKIE")) cookieHeaders = {{"COOKIE", *cookie}};
  SendSyncLanguage(OzzetTextConst::Language());
  if (const auto pages = ShownPages()) pages->ReflashAccountUI(mMember);
}

bool OzzetNetwork::SendSyncLanguage(EOzzetLanguage lang) {
  return Command(OzzetHosts::Account("/?clang=" + OzzetTextConst::CodeOf(lang)), std::nullopt, {}, true);
}

bool OzzetNetwork::SendMyKid(const std::string& name, const std::string& sex, const std::string& birthday,
                             const std::string& face, int index) {
  Form form{{"name", name}, {"sex", sex}, {"birthday", birthday}, {"face", face}};
  if (index >= 0) form.emplace_back("index", std::to_string(index));
  return SendToAccount("my-kid", form, MyKidOK, &OzzetNetwork::OnKidSaved);
}

void OzzetNetwork::OnKidSaved(const WebRequest& request) {
  if (const auto pages = ShownPages()) pages->ReflashAccountUI(mMember);
  const OzzetChild* child = mMember.SelectedChild();
  if (!child) return;
  OzzetData::KidName = child->Name;
  OzzetData::KidFace = child->Face;
  OzzetU::RunExtMethod("updateWidget", OzzetData::KidFace);
  OnKidChange().Raise(OzzetData::KidName, mMember.KidFace);
}

bool OzzetNetwork::SendConfirmCode(const std::string& phone, const std::string& area) {
  return SendToAccount("confirm-code", {{"phone", phone}, {"area", area}}, ConfirmCodeOK, &OzzetNetwork::OnCodeSent);
}

void OzzetNetwork::OnCodeSent(const WebRequest& request) {
  if (const auto pages = ShownPages()) pages->OnSendCodeSuccess();
}

bool OzzetNetwork::SendMyAccount(const std::string& phone, const std::string& phoneCode, const std::string& area,
                                 const std::string& password) {
  const Form form{{"phone", phone}, {"area", area}, {"phonecode", phoneCode}, {"password", password}};
  return SendToAccount("my-account", form, MyAccontOK, &OzzetNetwork::OnPhoneBound);
}

void OzzetNetwork::OnPhoneBound(const WebRequest& request) {
  Hint(OzzetTextConst::S(kMembershipUpdatedText));
  if (const auto pages = ShownPages()) pages->ReflashAccountUI(mMember);
  OnAccountChange().Raise(mMember);
}

bool OzzetNetwork::SendChangePassword(const std::string& currentPassword, const std::string& newPassword,
                                      const std::string& confirmPassword) {
  const Form form{{"currentpw", currentPassword}, {"newpw", newPassword}, {"verifypw", confirmPassword}};
  return SendToAccount("change-password", form, ChangePasswordOK, &OzzetNetwork::OnPasswordChanged);
}

void OzzetNetwork::OnPasswordChanged(const WebRequest& request) {
  Hint(OzzetTextConst::S(kPasswordSetText));
  if (const auto pages = ShownPages()) pages->ClearPasswordFields();
}

bool OzzetNetwork::SendFeedback(int id, const std::string& reason, const std::string& question,
                                const std::string& contact, Delegate<bool> onAnswer) {
  Form form{{"id", std::to_string(id)}, {"reason", reason}};
  if (!question.empty()) form.emplace_back("question", question);
  if (!contact.empty()) form.emplace_back("contact", contact);
  return CommandSDK("feedback", form, {this, [onAnswer](bool ok, const WebRequest&) { onAnswer(ok); }});
}

bool OzzetNetwork::SendNews(const std::string& gameKey) {
  return !gameKey.empty() && CommandSDK("news", {{"gamekey", gameKey}}, {this, &OzzetNetwork::OnNews});
}

void OzzetNetwork::OnNews(bool ok, const WebRequest& request) {
  if (!ok || request.Body().empty()) return;
  const auto news = ReadRecord<OzzetNews>(request.Text(), "the news");
  if (const auto pages = ShownPages(); pages && news) pages->UpdateNews(news->News);
}

bool OzzetNetwork::SendNotice(const std::string& gameName, const std::string& lang, Delegate<> callback) {
  noticeCallback = std::move(callback);
  const Form form{{"Game", gameName}, {"Language", lang}};
  const bool sent = CommandNotice("game-notice", form, {this, &OzzetNetwork::OnNotice});
  OzzetLoading::SetVisible(false);
  return sent;
}

void OzzetNetwork::OnNotice(bool ok, const WebRequest& request) {
  const Ref<OzzetNotice> notice = ok && !request.Body().empty() ? OzzetNotice::Get() : nullptr;
  notice ? notice->ShowMessage(request.Text(), noticeCallback) : noticeCallback();
}

std::string OzzetNetwork::GetPrivacyPolicyUrl() {
  return OzzetHosts::RelayPage("/privacypolicy", !OzzetData::IsRelease);
}

void OzzetNetwork::PrivacyPolicyWeb() {
  const std::string address = GetPrivacyPolicyUrl();
  address.empty() ? OzzetPrivacyPolicy::OpenLocalPage(OzzetPrivacyPolicy::LOCAL_PRIVACY_POLICY) : Browse(address);
}

void OzzetNetwork::RizozAzezWeb() {
  if (const std::string address = OzzetHosts::BrandSite(); !address.empty()) Browse(address);
}

}  // namespace Ozzet
