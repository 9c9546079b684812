#pragma once

#include <functional>

#include "partner/net/ozzet_old_logs.h"
#include "partner/net/ozzet_server_services.h"

namespace Ozzet {

/// Holds back the game server's requests until the device has an id, and offline logins until there is a network.
/// Nothing is kept for a service that has no host.
class OzzetServerHandler final : public Tracked {
 public:
  OzzetServerHandler(const std::string& gameid, const OzzetMemberInfo& info);

  /// Now in milliseconds since 1970, shifted by the whole hours that the device's zone lies behind UTC+8.
  static std::string timeStampTrans();

  void GetOzzetId() { logInService.GetOzzetId(timeStampTrans()); }
  void GetVersionData(const std::string& country, const std::string& language, const std::string& version);
  void PostLogSave(LogSave kind, const Form& fields);
  /// Sends the logins that were made offline, if any wait and there is a network.
  void PostOldLogSave();
  void Save_Logs_In_PlayerPref() const { oldLogs_saved.SaveToPlayerPref(); }

  OzzetRelayService relayService;

 private:
  void checkHasOzzetId(std::function<void()> action);
  void Action_Execute();

  OzzetLogInService logInService;
  OzzetLogService logService;
  OzzetServer_OldLogs_Saved oldLogs_saved;
  std::vector<std::function<void()>> sendLogServer_Actions;
};

}  // namespace Ozzet
