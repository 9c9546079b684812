#include "partner/net/ozzet_old_logs.h"

#include <algorithm>

#include "partner/core/read_record.h"
#include "platform/device/date_time.h"
#include "platform/storage/preferences.h"

namespace Ozzet {

void OzzetServer_OldLogs_Saved::Old_Log::ReadMembers(const JsonConvertWrapper::Members& json) {
  json.Read("Date", Date);
  json.Read("Times", Times);
}

OzzetServer_OldLogs_Saved::OzzetServer_OldLogs_Saved() {
  const std::string stored = Preferences::GetString(logSave_Key);
  if (stored.empty()) return;
  if (auto read = ReadRecord<std::vector<Old_Log>>(stored, "the list of unsent logins")) {
    logs = std::move(*read);
  } else {
    CleanOldLogs();
  }
}

void OzzetServer_OldLogs_Saved::SaveTime(const std::string& time) {
  const DateTime now = DateTime::Now();
  const int today = (now.Year() * 100 + now.Month()) * 100 + now.Day();
  const auto record = std::ranges::find(logs, today, &Old_Log::Date);
  record == logs.end() ? logs.push_back({today, {time}}) : record->Times.push_back(time);
}

std::vector<std::string> OzzetServer_OldLogs_Saved::Times() const {
  std::vector<std::string> times;
  for (const Old_Log& log : logs) times.insert(times.end(), log.Times.begin(), log.Times.end());
  return times;
}

void OzzetServer_OldLogs_Saved::SaveToPlayerPref() const {
  if (IsEmpty()) return;
  Json records;
  for (const Old_Log& log : logs) {
    records.Append(Json::Members{{"Date", log.Date}, {"Times", Json::List(log.Times.begin(), log.Times.end())}});
  }
  Preferences::SetString(logSave_Key, records.Dump());
}

void OzzetServer_OldLogs_Saved::CleanOldLogs() {
  logs.clear();
  Preferences::SetString(logSave_Key, "");
}

}  // namespace Ozzet
