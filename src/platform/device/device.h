#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"

inline namespace Engine {

enum class Reachability { None, MobileData, LocalNetwork };
enum class SystemLanguage { English, ChineseSimplified, ChineseTraditional, Other };

/// What is said of the device in place of what the machine would say. A fact that is left empty is measured.
struct DeviceFacts {
  std::optional<Reachability> reachability;
  std::optional<std::uint64_t> freeSpace;  // bytes
  std::optional<int> memoryMegabytes;
  std::optional<float> dpi;
  std::optional<SystemLanguage> language;
  std::optional<std::chrono::minutes> utcOffset;
  std::optional<FilePath> picturesFolder;
};

/// The machine that the app runs on. It stands in for an Android tablet, and never for a development editor.
namespace Device {

constexpr std::string_view kPlatform = "Android";
constexpr std::string_view kOperatingSystem = "Android (Linux)";

Reachability GetReachability();
/// The bytes that can still be written to the profile; nothing when the system does not say.
std::optional<std::uint64_t> FreeSpace();
int MemoryMegabytes();
float Dpi();
SystemLanguage Language();
/// How far local time is ahead of UTC at a moment.
std::chrono::seconds UtcOffset(std::chrono::sys_seconds moment);
/// The user's folder of pictures. It may not exist yet.
FilePath PicturesFolder();

/// Keeps the screen from dimming for the rest of the run.
void KeepScreenAwake();

/// Hands an address with a scheme ("https:", "mailto:") to the user's program for it, never through a shell. A failure
/// is logged as a warning and gives false.
bool OpenAddress(const std::string& address);

/// Tests set facts here: `Device::Given().reachability = Reachability::None`.
DeviceFacts& Given();

/// Makes this a model device, the same on every machine: facts that are not given yet get fixed values, pictures go to
/// "Pictures" in the profile, and addresses are recorded instead of opened.
void Simulate();
/// What a simulated device was asked to open, oldest first.
const std::vector<std::string>& OpenedAddresses();

}  // namespace Device

}  // namespace Engine
