#include "partner/core/ozzet_sdk_handler.h"

#include <utility>

#include "core/audio/audio_service_interface.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/insights/insights_service.h"
#include "core/services/service_container.h"
#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_u.h"
#include "partner/core/ozzet_util.h"
#include "partner/core/partner_module.h"
#include "partner/core/recover_token_store.h"
#include "partner/net/ozzet_network.h"
#include "partner/net/ozzet_server.h"
#include "partner/ui/kit/ozzet_hint.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/localisation.h"

namespace Ozzet {
namespace {

using enum OzzetUResult;

constexpr char kFirstScene[] = "Splash_Plimo";
constexpr char kGameServerClass[] = "OzzetGameServer";

// Seconds of game time.
constexpr float kSilentLoginDelay = 0.1f;
constexpr float kReloginDelay = 0.4f;
constexpr float kLogoutFade = 1;

/// By the first two letters of the account's name.
std::string KindOf(const OzzetUAccount* account) {
  const std::string prefix = account ? ToLower(account->Account.substr(0, 2)) : "";
  if (prefix == "gu") return "guest";
  if (prefix == "wx") return "wechat";
  return prefix == "fb" ? "facebook" : "phone";
}

}  // namespace

OzzetSDKHandler::OzzetSDKHandler() : mAndroidUtil(OzzetUtil::ForThisHost()) {}
OzzetSDKHandler::~OzzetSDKHandler() = default;

void OzzetSDKHandler::OnInit() {
  Owner().KeepAcrossScenes();
  OzzetData::IsInit = OzzetData::IsLogin = false;
  OzzetUInitialize();
  mAndroidUtil->SetListener({this, &OzzetSDKHandler::onDialogButtonClick});
  OzzetData::IsChinaVersion = true;
  ChangeLanguage();
}

void OzzetSDKHandler::OzzetUInitialize() { OzzetU::initialize(this); }

void OzzetSDKHandler::ChangeLanguage() {
  Log::Info("SingletonInit, changLanguage:{}", ToLower(Localisation::CurrentCode()));
  FollowAppLanguage();
}

void OzzetSDKHandler::OzzetInit(Delegate<> afterInit) {
  if (OzzetData::IsInit) return;
  if (!mAfterInit) mAfterInit = std::move(afterInit);
  const std::string startupParams =
      fmt::format("gameServerClass={}&game={}&localtion=beijing&widget=hidden", kGameServerClass, GAME_NAME);
  OzzetU::Init(startupParams);
  Log::Info("Initialize : {}", startupParams);
}

void OzzetSDKHandler::OnInit(OzzetUResult resultCode) {
  if (OzzetData::IsInit) return;
  Log::Info("OnInit, result:{}", EnumName(resultCode));
  OzzetLoading::SetVisible(false);
  if (resultCode != RESULT_OK) return;
  OzzetData::IsInit = true;
  OzzetU::RunExtMethod("autoShowWidget", "false");
  std::exchange(mAfterInit, nullptr)();
}

void OzzetSDKHandler::LoginSilently() {
  if (!RecoverTokenStore::Load().empty() && OzzetU::IsSupport("recover")) StartTask(LoginAfter(kSilentLoginDelay));
}

Task OzzetSDKHandler::LoginAfter(float seconds) {
  co_await Seconds(seconds);
  OzzetLogin();
}

void OzzetSDKHandler::OzzetLogin() {
  if (OzzetData::IsLogin) return;
  const std::string token = RecoverTokenStore::Load();
  token.empty() || !OzzetU::IsSupport("recover") ? OzzetU::Login() : OzzetU::Recover(token);
}

void OzzetSDKHandler::OnLogin(OzzetUResult resultCode, const OzzetUAccount* account) {
  if (OzzetData::IsLogin) return;
  Log::Info("OnLogin, result:{}, account is null:{}", EnumName(resultCode), account == nullptr);
  OzzetLoading::SetVisible(false);
  if (resultCode == RESULT_FAIL) StartTask(LoginAfter(kReloginDelay));
  if (resultCode != RESULT_OK) return;

  if (account && !account->RecoverToken.empty()) RecoverTokenStore::Save(account->RecoverToken);
  OzzetU::StartGame();
  OzzetData::IsLogin = true;
  Vantel::Core::Insights::VantelInsightsService::Login(OzzetU::GetChannelName(), KindOf(account));
}

void OzzetSDKHandler::OzzetLogout() { OzzetU::Logout(); }

void OzzetSDKHandler::OnLogout(OzzetUResult resultCode) {
  Log::Info("OnLogout, result:{}", EnumName(resultCode));
  if (resultCode != RESULT_OK) return;
  EndSession();
  OzzetServer::Get()->OzzetId_Clear();
}

void OzzetSDKHandler::EndSession() {
  if (const auto audio = ServiceContainer::GetService<IAudioManagementService>()) {
    audio->SetAudioState(AudioState::Off, kLogoutFade);
  }
  RecoverTokenStore::Clear();
  OzzetData::Token.clear();
  OzzetNetwork::Get()->ForgetSession();
  mAfterInit = nullptr;
  OzzetData::IsLogin = false;
  Scenes::Load(kFirstScene);
}

Event<int, const std::string&>& OzzetSDKHandler::ExtMethodAnswered() {
  static Event<int, const std::string&> event;
  return event;
}

void OzzetSDKHandler::OnExtMethod(OzzetUResult resultCode, const OzzetUExtMethodResult& result) {
  Log::Info("OnExtMethod, result:{}", EnumName(resultCode));
  ExtMethodAnswered().Raise(result.Code, result.Message);
  if (resultCode != RESULT_OK) return;

  using enum ESDKErrorCode;
  const auto code = static_cast<ESDKErrorCode>(result.Code);
  if (code == NoAccount || code == DeviceFull) {
    RecoverTokenStore::Clear();
  } else if (code == ServerClose || code == ServerUnreachable) {
    Log::Info("Error code:{}", result.Code);
  } else if (code == NoToken || code == TokenError) {
    RecoverTokenStore::Clear();
    StartTask(LoginAfter(kReloginDelay));
  }
}

void OzzetSDKHandler::OnShareScreen(OzzetUResult resultCode, const std::string& path) {
  Log::Info("OnShareScreen, result:{}", EnumName(resultCode));
}

void OzzetSDKHandler::OnFuncRequest(OzzetUResult resultCode, const std::string& func, const std::string& id,
                                    const std::string& arg) {
  if (resultCode != RESULT_FAIL && func == "logout") OzzetU::Logout();
}

void OzzetSDKHandler::OpenWebView() {
  using namespace Quorrin::UI;
  if (OzzetNetwork::CheckNetwork()) {
    const std::string url = OzzetServer::Get()->GetCrossPromoUrl();
    if (!url.empty()) mAndroidUtil->LaunchWebView(url);
  } else {
    ShowErrorDialog(DialogString::ErrorNoInternetConnection);
  }
}

void OzzetSDKHandler::OpenWebViewWithBar(const std::string& url, const std::string& title) {
  Log::Info("OpenWebViewWithBar {}", url);
  mAndroidUtil->LaunchWebView(url);
}

void OzzetSDKHandler::OpenPromotion() {
  Log::Info("Open Promotion");
  OzzetU::RunExtMethod("promotion", "");
}

void OzzetSDKHandler::ShowAndroidDialog(const std::string& title, const std::string& msg,
                                        const std::string& positiveButton, const std::string& negativeButton,
                                        const std::string& neutralButton) {
  mAndroidUtil->ShowDialog(title, msg, positiveButton, negativeButton, neutralButton);
}

void OzzetSDKHandler::onDialogButtonClick(const std::string& msg) { Log::Info("onDialogButtonClick:{}", msg); }

void OzzetSDKHandler::GetNotice(Delegate<> afterNotice) {
  const std::string language = EnumName(OzzetTextConst::Language());
  if (!OzzetNetwork::Get()->SendNotice(GAME_NAME, language, {this, &OzzetSDKHandler::waitNoticeAndLogin})) {
    return afterNotice();
  }
  mAfterNotice = std::move(afterNotice);
}

void OzzetSDKHandler::waitNoticeAndLogin() {
  Log::Info("Notice Back");
  std::exchange(mAfterNotice, nullptr)();
}

}  // namespace Ozzet
