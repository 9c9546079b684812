#pragma once

#include <memory>

#include "core/services/ozzet_singleton.h"
#include "partner/net/ozzet_server_records.h"
#include "platform/base/delegate.h"
#include "platform/net/url.h"

namespace Ozzet {

class OzzetServerHandler;

/// The client of the partner's game server, for the whole run: the device's id, usage logs, and what the relay says of
/// announcements, activities and promotion. Without a game id it stays uninitialised, and sends nothing.
class OzzetServer final : public OzzetSingleton<OzzetServer> {
 public:
  /// Joins the activity id and the drawing id in the data of a log.
  static constexpr std::string_view SpliteContent = "<::>";

  OzzetServer();
  ~OzzetServer() override;

  /// Waits for the device's id. `LOGIN` counts once a run, and is the only kind that is kept while offline.
  void SendLog(LogSave kind, const std::optional<std::string>& data = {});
  /// Starts the time that `ACTTIME` reports.
  void SetTimer();

  /// Asks for an id, unless one is stored.
  void GetOzzetId();
  /// Stores the id, unless one is stored.
  static void SetOzzetId(const std::string& id);
  void OzzetId_Clear();

  void GetOzzetVersionInfo();
  /// "1.2.3" gives "10203". A version with a later part that is no number is given as it is.
  static std::string getVersionString(const std::string& version);

  /// True when there is nothing new: on false, show the announcement and store 1 under "OzzetShowNotice".
  bool ShowNewAnnouncement() const;
  /// The JSON of an `OzzetAnnInfo`, or empty.
  std::string GetAnnouncementContent() const;
  static std::string GetActivityVersion();
  /// Nothing unless new activity data arrived in this run.
  std::optional<OzzetActContent> GetActivityContents() const;
  static bool IsOpenPromotion();

  // Empty while uninitialised; the two addresses also without a relay.
  std::string GetCrossPromoUrl() const;
  std::string GetOzzetServerInfoForShareURL() const;
  /// A query, to which the caller appends the activity's id.
  std::string GetOzzetServerInfoForActivityURL() const;

  /// Runs when new activity data has arrived.
  Delegate<> GetActivityInfo;

 private:
  void OnInit() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  void SetGameId();
  void serverInit();
  /// The fields that a log of this kind adds; nothing when it must not be sent.
  std::optional<Form> FieldsOf(LogSave kind, const std::optional<std::string>& data);

  std::string gameid;
  OzzetMemberInfo memberInfo;
  std::unique_ptr<OzzetServerHandler> serverHandler;  // none while uninitialised
  bool isTiming = false;
  float time = 0;  // real seconds
  bool sendlogin = false;
  bool hintsStaging = false;  // until a parent has consented
};

}  // namespace Ozzet
