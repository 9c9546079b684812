#include "partner/net/ozzet_server_services.h"

#include <utility>

#include "partner/core/ozzet_data.h"
#include "partner/core/read_record.h"
#include "partner/net/ozzet_server.h"
#include "platform/base/strings.h"
#include "platform/storage/preferences.h"

namespace Ozzet {
namespace {

constexpr const char* Announcement_Version_Key = PlayerPrefKeys::OzzetAnnouncementVersion;
constexpr const char* Announcement_Content_Key = PlayerPrefKeys::OzzetAnnouncement;
constexpr const char* OzzetShowNotice_Key = OzzetData::OzzetShowNotice;
constexpr char Activity_Version_Key[] = "Ozzet.Activity.Version";
constexpr char Promotion_Open_Key[] = "Ozzet.Promotion.open";

struct IdAnswer {
  void ReadMembers(const JsonConvertWrapper::Members& json) { json.Read("ozzetid", ozzetid); }
  std::string ozzetid;
};

bool Mentions(const std::string& body, std::string_view word) { return body.find(word) != std::string::npos; }

}  // namespace

bool OzzetServerService::Post(std::string_view path, const Form& form, OzzetNetwork::Handler handler) const {
  return OzzetNetwork::Get()->Command(GetURL(path), form, std::move(handler), false);
}

void OzzetLogInService::GetOzzetId(const std::string& time) {
  if (isProcessing) return;
  const Form form{{"gameid", gameid}, {"equiptype", info.Equiptype}, {"channel", info.Channel}, {"savetime", time}};
  isProcessing = Post("/fastozzetidget", form, {this, &OzzetLogInService::getOzzetId_Callback});
}

void OzzetLogInService::getOzzetId_Callback(bool ok, const WebRequest& request) {
  isProcessing = false;
  const std::string body = request.Text();
  if (!ok || !Mentions(body, "ozzetid")) return Log::Error("OzzetServer got no id: {} {}", request.Error(), body);
  const auto answer = ReadRecord<IdAnswer>(body, "the login service's answer");
  if (!answer || answer->ozzetid.empty()) return;
  OzzetServer::SetOzzetId(answer->ozzetid);
  Log::Info("OzzetServer got the id {}", answer->ozzetid);
  std::exchange(AfterGetOzzetId, nullptr)();
}

void OzzetLogService::PostLogSave(LogSave kind, const std::string& time, const Form& fields) const {
  Json data = Json::Members{{"ozzetid", OzzetMemberInfo::OzzetId()},
                            {"equiptype", info.Equiptype},
                            {"channel", info.Channel},
                            {"savetime", Json::List{time}}};
  for (const auto& [name, value] : fields) data.Set(name, value);
  PostData(kind, data);
}

bool OzzetLogService::PostOldLogSave(const std::vector<std::string>& times) const {
  return PostData(LogSave::LOGIN, Json::Members{{"ozzetid", OzzetMemberInfo::OzzetId()},
                                                {"equiptype", info.Equiptype},
                                                {"deviceid", Json()},
                                                {"channel", info.Channel},
                                                {"savetime", Json::List(times.begin(), times.end())}});
}

bool OzzetLogService::PostData(LogSave kind, const Json& data) const {
  const std::string text = data.Dump();
  OzzetDebugger::Debugger(text);
  return Post("/logsave", {{"title", ToLower(EnumName(kind))}, {"gameid", gameid}, {"data", text}});
}

std::string OzzetRelayService::Announcement_Version() { return Preferences::GetString(Announcement_Version_Key); }
std::string OzzetRelayService::Announcement_Content() { return Preferences::GetString(Announcement_Content_Key); }
bool OzzetRelayService::HadShowNotice() { return Preferences::GetInt(OzzetShowNotice_Key) == 1; }
std::string OzzetRelayService::Activity_Version() { return Preferences::GetString(Activity_Version_Key); }
bool OzzetRelayService::PromotionOpen() { return Preferences::GetInt(Promotion_Open_Key) == 1; }

void OzzetRelayService::GetVersionData(const std::string& country, const std::string& language,
                                       const std::string& version) {
  const Form form{{"ozzetid", OzzetMemberInfo::OzzetId()},
                  {"gameid", gameid},
                  {"country", country},
                  {"channel", info.Channel},
                  {"annver", Announcement_Version()},
                  {"actver", Activity_Version()},
                  {"language", language},
                  {"ver", version}};
  Post("/versionget", form, {this, &OzzetRelayService::getVersionData_Callback});
}

void OzzetRelayService::getVersionData_Callback(bool ok, const WebRequest& request) {
  const std::string body = request.Text();
  OzzetDebugger::Debugger(body);
  Log::Info("OzzetServer version data, ok:{}, error:{}", ok, request.Error());
  if (!ok || !(Mentions(body, "annver") || Mentions(body, "actver"))) return;
  const auto answer = ReadRecord<OzzetVersionData>(body, "the version data");
  if (!answer) return;

  KeepAnnouncement(*answer);
  if (answer->IsOpenPromotion() != PromotionOpen()) Preferences::SetInt(Promotion_Open_Key, answer->IsOpenPromotion());
  Log::Info("OzzetServer promotion open:{}", PromotionOpen());
  KeepActivities(*answer);
}

void OzzetRelayService::KeepAnnouncement(const OzzetVersionData& answer) {
  if (answer.annver == Announcement_Version()) return Log::Info("OzzetServer has no new announcement.");
  Preferences::SetString(Announcement_Version_Key, answer.annver);
  if (!answer.annInfo) return;
  Preferences::SetString(Announcement_Content_Key, answer.annInfo->ToJson());
  if (answer.annInfo->zh_cn && answer.annInfo->zh_tw) Preferences::SetInt(OzzetShowNotice_Key, 0);
}

void OzzetRelayService::KeepActivities(const OzzetVersionData& answer) {
  const std::string versions = answer.actver.Dump();
  if (versions == Activity_Version()) return Log::Info("OzzetServer has no new activities.");
  Preferences::SetString(Activity_Version_Key, versions);
  versionData = answer;
  onNewActivities();
}

}  // namespace Ozzet
