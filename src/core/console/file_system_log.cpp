#include "core/console/file_system_log.h"

#include "platform/base/names.h"
#include "platform/base/stack_trace.h"
#include "platform/base/strings.h"
#include "platform/device/date_time.h"
#include "platform/storage/profile.h"

namespace Quorrin::Logs {

FilePath FileSystemLog::Path() { return Profile::Folder() / "Log.txt"; }

std::string FileSystemLog::FormattedLogString(std::string_view logType, std::string_view message) {
  return fmt::format("{} [{}] - {}", DateTime::Now().TimeText(), logType, message);
}

void FileSystemLog::OnInitialize() {
  streamWriter.open(Path(), std::ios::trunc);
  if (!streamWriter) return Log::Warning("The log file {} cannot be opened.", Path().string());
  Log::AddListener({this, &FileSystemLog::Application_LogMessageReceived});
}

void FileSystemLog::Application_LogMessageReceived(LogKind type, const std::string& message) {
  streamWriter.clear();  // The disk may have room again.
  streamWriter << FormattedLogString(ToUpper(EnumName(type)), message) << '\n';
  if (type == LogKind::Exception) streamWriter << StackTrace() << '\n';
  streamWriter.flush();
}

}  // namespace Quorrin::Logs
