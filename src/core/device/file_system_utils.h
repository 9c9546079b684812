#pragma once

#include <cstdint>

namespace Quorrin::Utils::FileSystemUtils {

/// What can still be written to the profile. When the system does not say, an error is logged and it is 4 GiB.
std::uint64_t GetFreeDiskSpaceBytes();

}  // namespace Quorrin::Utils::FileSystemUtils
