#pragma once

#include "partner/net/ozzet_hosts.h"
#include "partner/net/ozzet_network.h"
#include "partner/net/ozzet_server_records.h"

namespace Ozzet {

/// One of the game server's three services, as one game on one device speaks to it.
class OzzetServerService : public Tracked {
 public:
  OzzetServerService(OzzetHosts::GameService service, std::string gameid, OzzetMemberInfo info)
      : gameid(std::move(gameid)), info(std::move(info)), service(service) {}

  bool HasHost() const { return !GetURL("/").empty(); }
  std::string GetURL(std::string_view path) const { return OzzetHosts::GameServer(service, path); }

 protected:
  /// Without the busy overlay. False when no request went out.
  bool Post(std::string_view path, const Form& form, OzzetNetwork::Handler handler = {}) const;

  const std::string gameid;
  const OzzetMemberInfo info;

 private:
  OzzetHosts::GameService service;
};

/// Hands out the device's id.
class OzzetLogInService final : public OzzetServerService {
 public:
  using OzzetServerService::OzzetServerService;

  /// Does nothing while a request runs. One that fails is not repeated.
  void GetOzzetId(const std::string& time);

  /// Runs once, when an id has arrived.
  Delegate<> AfterGetOzzetId;

 private:
  void getOzzetId_Callback(bool ok, const WebRequest& request);

  bool isProcessing = false;
};

/// Takes usage logs. Its answers are not examined.
class OzzetLogService final : public OzzetServerService {
 public:
  using OzzetServerService::OzzetServerService;

  void PostLogSave(LogSave kind, const std::string& time, const Form& fields) const;
  /// One log for many logins. False when it did not go out.
  bool PostOldLogSave(const std::vector<std::string>& times) const;

 private:
  bool PostData(LogSave kind, const Json& data) const;
};

/// Says which announcement, activities and promotion are current. What it says is kept in the preferences.
class OzzetRelayService final : public OzzetServerService {
 public:
  using OzzetServerService::OzzetServerService;

  static std::string Announcement_Version();
  static std::string Announcement_Content();
  static bool HadShowNotice();
  static std::string Activity_Version();
  static bool PromotionOpen();

  void GetVersionData(const std::string& country, const std::string& language, const std::string& version);

  /// The last answer of this run whose activities were new.
  std::optional<OzzetVersionData> versionData;
  Delegate<> onNewActivities;

 private:
  void getVersionData_Callback(bool ok, const WebRequest& request);
  static void KeepAnnouncement(const OzzetVersionData& answer);
  void KeepActivities(const OzzetVersionData& answer);
};

}  // namespace Ozzet
