#include "partner/net/ozzet_server_handler.h"

#include <utility>

#include "platform/device/date_time.h"

namespace Ozzet {

using OzzetHosts::GameService;

OzzetServerHandler::OzzetServerHandler(const std::string& gameid, const OzzetMemberInfo& info)
    : relayService(GameService::Relay, gameid, info),
      logInService(GameService::Login, gameid, info),
      logService(GameService::Log, gameid, info) {}

std::string OzzetServerHandler::timeStampTrans() {
  using namespace std::chrono;
  constexpr hours kServerOffset(8);
  const DateTime utc = DateTime::UtcNow(), now = utc.ToLocal();
  const auto elapsed = duration_cast<milliseconds>(now - DateTime::UnixEpoch().ToLocal());
  return std::to_string((elapsed + kServerOffset - duration_cast<hours>(now - utc)).count());
}

void OzzetServerHandler::checkHasOzzetId(std::function<void()> action) {
  if (OzzetMemberInfo::HasOzzetId()) return action();
  if (!logInService.HasHost()) return;
  sendLogServer_Actions.push_back(std::move(action));
  logInService.AfterGetOzzetId = {this, &OzzetServerHandler::Action_Execute};
  GetOzzetId();
}

void OzzetServerHandler::Action_Execute() {
  for (const auto& action : std::exchange(sendLogServer_Actions, {})) action();
}

void OzzetServerHandler::GetVersionData(const std::string& country, const std::string& language,
                                        const std::string& version) {
  if (!relayService.HasHost() || !OzzetNetwork::CheckNetwork()) return;
  checkHasOzzetId([=, this] { relayService.GetVersionData(country, language, version); });
}

void OzzetServerHandler::PostLogSave(LogSave kind, const Form& fields) {
  if (!logService.HasHost()) return;
  const std::string time = timeStampTrans();
  if (OzzetNetwork::CheckNetwork()) {
    checkHasOzzetId([=, this] { logService.PostLogSave(kind, time, fields); });
  } else if (kind == LogSave::LOGIN) {
    oldLogs_saved.SaveTime(time);
  }
}

void OzzetServerHandler::PostOldLogSave() {
  if (oldLogs_saved.IsEmpty() || !logService.HasHost() || !OzzetNetwork::CheckNetwork()) return;
  checkHasOzzetId([this] {
    if (!oldLogs_saved.IsEmpty() && logService.PostOldLogSave(oldLogs_saved.Times())) oldLogs_saved.CleanOldLogs();
  });
}

}  // namespace Ozzet
