#include "core/device/file_system_utils.h"

#include <limits>

#include "platform/base/log.h"
#include "platform/device/device.h"

namespace Quorrin::Utils::FileSystemUtils {

std::uint64_t GetFreeDiskSpaceBytes() {
  if (const std::optional<std::uint64_t> free = Device::FreeSpace()) return *free;
  Log::Error("GetFreeDiskSpaceBytes - Failed to init StatFs");
  return std::numeric_limits<std::uint32_t>::max();
}

}  // namespace Quorrin::Utils::FileSystemUtils
