#pragma once

#include <string>
#include <vector>

namespace JsonConvertWrapper {
class Members;
}

namespace Ozzet {

/// The time stamps of logins that were made offline, by day. They begin as the preferences hold them.
class OzzetServer_OldLogs_Saved final {
 public:
  static constexpr char logSave_Key[] = "Ozzet.MemberData.LogSave";

  OzzetServer_OldLogs_Saved();

  bool IsEmpty() const { return logs.empty(); }
  /// Adds to today's record, in memory only.
  void SaveTime(const std::string& time);
  std::vector<std::string> Times() const;
  void SaveToPlayerPref() const;
  /// In the preferences too.
  void CleanOldLogs();

 private:
  struct Old_Log {
    void ReadMembers(const JsonConvertWrapper::Members& json);

    int Date = 0;  // yyyyMMdd
    std::vector<std::string> Times;
  };

  std::vector<Old_Log> logs;
};

}  // namespace Ozzet
