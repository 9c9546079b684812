#include "partner/net/ozzet_server.h"

#include <ranges>
#include <utility>

#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_login.h"
#include "partner/net/ozzet_server_handler.h"
#include "partner/ui/kit/ozzet_hint.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/runtime/application.h"
#include "platform/storage/preferences.h"

namespace Ozzet {
namespace {

constexpr float kStagingHintSeconds = 2;

/// An id's first letter tells which kind of server gave it out.
void checkOzzetIdCorrectness(const std::string& id) {
  const char releaseLetter = OzzetData::IsChinaVersion ? 'c' : 'a';
  if (id.empty() || id.starts_with(OzzetData::IsRelease ? releaseLetter : 't')) return;
  Log::Warning("OzzetServer drops an id that another kind of server gave out.");
  OzzetMemberInfo::Clear_OzzetId();
}

std::optional<Form> DrawingFields(LogSave kind, const std::string& data) {
  const size_t end = data.find(OzzetServer::SpliteContent), start = end + OzzetServer::SpliteContent.size();
  if (end != std::string::npos && end == data.rfind(OzzetServer::SpliteContent)) {
    return Form{{"actid", data.substr(0, end)}, {"drawid", data.substr(start)}};
  }
  Log::Error("OzzetServer {}: actid or drawid is missing.", EnumName(kind));
  return std::nullopt;
}

std::string WithQuery(const std::string& address, const Form& query) {
  return address.empty() ? "" : address + "?" + Url::EncodeForm(query);
}

}  // namespace

OzzetServer::OzzetServer() = default;
OzzetServer::~OzzetServer() = default;

void OzzetServer::OnInit() {
  Owner().KeepAcrossScenes();
  OzzetData::IsChinaVersion = true;
  SetGameId();
}

void OzzetServer::SetGameId() {
  const OzzetSDKConst constants = OzzetSDKConst::FromSettings();
  if (constants.GameId.empty()) return Log::Error("OzzetBuildConfig didn't set GameId for OzzetServer!!");
  gameid = constants.GameId;
  OzzetData::IsRelease = OzzetData::IsRelease || constants.IsRelease;
  hintsStaging = !OzzetData::IsRelease;
  serverInit();
}

void OzzetServer::serverInit() {
  memberInfo = OzzetMemberInfo::OfThisDevice();
  serverHandler = std::make_unique<OzzetServerHandler>(gameid, memberInfo);
  serverHandler->relayService.onNewActivities = {this, [this] { GetActivityInfo(); }};
  checkOzzetIdCorrectness(OzzetMemberInfo::OzzetId());
  GetOzzetId();
  GetOzzetVersionInfo();
  serverHandler->PostOldLogSave();
}

void OzzetServer::Update() {
  if (isTiming) time += Time::RealDelta();
  // The consent panel's buttons lie where the hint would stand, and the panel stops the clock by which it goes.
  if (hintsStaging && Preferences::GetInt(OzzetLogin::OZZET_PRIVACY) != 0) {
    hintsStaging = false;
    if (const Ref<OzzetHint> hint = OzzetHint::Get()) hint->ShowHint("Staging!", kStagingHintSeconds);
  }
}

void OzzetServer::OnApplicationFocus(bool focused) {
  if (focused && serverHandler) serverHandler->PostOldLogSave();
}

void OzzetServer::OnApplicationQuit() {
  if (serverHandler) serverHandler->Save_Logs_In_PlayerPref();
}

void OzzetServer::SetTimer() {
  isTiming = true;
  time = 0;
}

void OzzetServer::SendLog(LogSave kind, const std::optional<std::string>& data) {
  if (!serverHandler) return;
  const std::optional<Form> fields = FieldsOf(kind, data);
  if (!fields) return;
  OzzetDebugger::Debugger(fmt::format("SendLog {}, data:{}", EnumName(kind), data.value_or("")));
  serverHandler->PostLogSave(kind, *fields);
}

std::optional<Form> OzzetServer::FieldsOf(LogSave kind, const std::optional<std::string>& data) {
  using enum LogSave;
  switch (kind) {
    case LOGIN:
      if (!std::exchange(sendlogin, true)) return Form();
      Log::Warning("OzzetServer has already logged this run's login.");
      return std::nullopt;
    case INSTALL:
    case ACTENTER:
      return data ? Form{{kind == INSTALL ? "wozzetid" : "actid", *data}} : Form();
    case ACTDRAWOK:
    case ACTDRAWDOWNLOAD:
      return DrawingFields(kind, data.value_or(""));
    case ACTTIME:
      isTiming = false;
      if (time > 0) return Form{{"viewtime", fmt::format("{}", time)}};
      Log::Error("OzzetServer ACTTIME: the timer was not started.");
      return std::nullopt;
    case ADClick:
    case ADSave:
      if (!data || data->empty()) return std::nullopt;
      return Form{{kind == ADClick ? "clickgameid" : "adlog", *data}};
    default:
      return Form();
  }
}

void OzzetServer::GetOzzetId() {
  if (OzzetMemberInfo::HasOzzetId()) return Log::Info("OzzetServer already has an id.");
  if (serverHandler) serverHandler->GetOzzetId();
}

void OzzetServer::SetOzzetId(const std::string& id) {
  if (!OzzetMemberInfo::HasOzzetId()) OzzetMemberInfo::SetOzzetId(id);
}

void OzzetServer::OzzetId_Clear() {
  if (serverHandler) OzzetMemberInfo::Clear_OzzetId();
}

void OzzetServer::GetOzzetVersionInfo() {
  if (serverHandler) serverHandler->GetVersionData("cn", "zh-Hans-CN", getVersionString(Application::Version()));
}

std::string OzzetServer::getVersionString(const std::string& version) {
  const std::vector<std::string> parts = Split(version, '.');
  std::string digits = parts.front();
  for (const std::string& part : parts | std::views::drop(1)) {
    const std::optional<int> number = ParseNumber<int>(part);
    if (!number) {
      Log::Warning("OzzetServer cannot read the version {}", version);
      return version;
    }
    digits += fmt::format("{:02}", *number);
  }
  return digits;
}

bool OzzetServer::ShowNewAnnouncement() const { return !serverHandler || OzzetRelayService::HadShowNotice(); }

std::string OzzetServer::GetAnnouncementContent() const {
  return serverHandler ? OzzetRelayService::Announcement_Content() : "";
}

std::string OzzetServer::GetActivityVersion() { return OzzetRelayService::Activity_Version(); }

std::optional<OzzetActContent> OzzetServer::GetActivityContents() const {
  if (!serverHandler || !serverHandler->relayService.versionData) return std::nullopt;
  return serverHandler->relayService.versionData->GetActInfo();
}

bool OzzetServer::IsOpenPromotion() { return OzzetRelayService::PromotionOpen(); }

std::string OzzetServer::GetCrossPromoUrl() const {
  if (!serverHandler) return {};
  const std::string url = WithQuery(serverHandler->relayService.GetURL("/promotion"),
                                    {{"gameid", gameid},
                                     {"channel", memberInfo.Channel},
                                     {"ozzetid", OzzetMemberInfo::OzzetId()},
                                     {"language", OzzetTextConst::CodeOf(OzzetTextConst::GetSystemLanguage())}});
  Log::Info("OzzetServer cross-promotion address: {}", url);
  return url;
}

std::string OzzetServer::GetOzzetServerInfoForShareURL() const {
  if (!serverHandler) return {};
  return WithQuery(serverHandler->relayService.GetURL("/sharedownload"),
                   {{"gameid", gameid}, {"ozzetid", OzzetMemberInfo::OzzetId()}, {"channel", memberInfo.Channel}});
}

std::string OzzetServer::GetOzzetServerInfoForActivityURL() const {
  if (!serverHandler) return {};
  return Url::EncodeForm({{"ozzetid", OzzetMemberInfo::OzzetId()}, {"channel", memberInfo.Channel}, {"actid", ""}});
}

}  // namespace Ozzet
