#pragma once

#include <fstream>
#include <string>

#include "core/services/singleton.h"
#include "platform/storage/files.h"

namespace Quorrin::Logs {

/// Copies the log of this run into the profile, line by line, so that a crash loses none of it. A file that cannot be
/// opened or written never stops the app.
class FileSystemLog final : public Core::Singleton<FileSystemLog> {
 public:
  static FilePath Path();
  /// "07:05:00 [INFO] - message"
  static std::string FormattedLogString(std::string_view logType, std::string_view message);

 private:
  void OnInitialize() override;
  void Application_LogMessageReceived(LogKind type, const std::string& message);

  std::ofstream streamWriter;
};

}  // namespace Quorrin::Logs
