/*
 * Answers questions about the machine, from the facts in `given` where they are set and by
 * measuring where they are empty. `Simulate` fills empty facts with fixed values and sets
 * `isSimulated`, which redirects the pictures folder and the opening of addresses. All of this
 * state is shared by the whole process, so a fact set in one place holds for every later caller.
 */
#include "platform/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <ctime>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/net/url.h"
#include "platform/storage/profile.h"

inline namespace Engine {
namespace {

// 16 GiB. The shift needs the 64-bit type, as the result does not fit in 32 bits.
constexpr std::uint64_t kModelFreeSpace = std::uint64_t{16} << 30;
constexpr int kModelMemoryMegabytes = 4096;
constexpr float kModelDpi = 210;
constexpr float kUsualDesktopDpi = 96;

DeviceFacts given;
bool isSimulated = false;
std::vector<std::string> openedAddresses;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one look the same to callers.
  return value ? value : "";
}

Reachability ProbeNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::None;
  Reachability best = Reachability::None;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // An interface may have no address at all, and then its pointer is null.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Comparing the two masked flags with `IFF_RUNNING` alone asks for a running interface that is
    // not the loopback, which is up even without a network.
    if ((family != AF_INET && family != AF_INET6) || (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) {
      continue;
    }
    // Linux's predictable interface names begin with "ww" for mobile modems.
    const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
    // This relies on the order of the enum's values: a local network outranks mobile data,
    // whichever interface is listed first.
    best = std::max(best, isModem ? Reachability::MobileData : Reachability::LocalNetwork);
  }
  freeifaddrs(interfaces);
  return best;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // Prefixes are compared because a locale goes on after the language, as in "en_GB.UTF-8". In a
  // list such as "zh_TW:en" the first entry decides.
  if (locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("en")) {
    return SystemLanguage::English;
  }
  if (!locale.starts_with("zh")) return SystemLanguage::Other;
  const bool isTraditional = locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
  return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

/// The desktop keeps the folder's name, which follows the user's language, in "user-dirs.dirs".
FilePath DesktopPicturesFolder() {
  constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"";
  const std::string home = Variable("HOME");
  const std::string configuration = Variable("XDG_CONFIG_HOME");
  const auto folders = Files::ReadText((configuration.empty() ? home + "/.config" : configuration) + "/user-dirs.dirs");
  for (const std::string& line : Split(folders ? *folders : "", '\n')) {
    if (!line.starts_with(kEntry) || !line.ends_with('"')) continue;
    // Takes what stands between the quotes: with a home of "/home/u", "$HOME/Bilder" becomes
    // "/home/u/Bilder".
    const FilePath folder = ReplaceAll(line.substr(kEntry.size(), line.size() - kEntry.size() - 1), "$HOME", home);
    if (folder.is_absolute()) return folder;
  }
  return FilePath(home) / "Pictures";
}

}  // namespace

Reachability Device::GetReachability() { return given.reachability ? *given.reachability : ProbeNetwork(); }

std::optional<std::uint64_t> Device::FreeSpace() {
  if (given.freeSpace) return given.freeSpace;
  std::error_code error;
  // With an error code the call does not throw, for instance when the folder is missing.
  // `available` leaves out space that is reserved for privileged processes.
  const std::filesystem::space_info space = std::filesystem::space(Profile::Folder(), error);
  return error ? std::nullopt : std::optional<std::uint64_t>(space.available);
}

int Device::MemoryMegabytes() { return given.memoryMegabytes ? *given.memoryMegabytes : SDL_GetSystemRAM(); }

float Device::Dpi() {
  if (given.dpi) return *given.dpi;
  float dpi = 0;
  // A display that reports zero is treated like a failed query, so callers can divide by the
  // result.
  return SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : kUsualDesktopDpi;
}

SystemLanguage Device::Language() {
  if (given.language) return *given.language;
  // The first variable that is not empty decides, even when its language turns out to be `Other`.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string locale = Variable(name); !locale.empty()) return LanguageOfLocale(locale);
  }
  return SystemLanguage::English;
}

std::chrono::seconds Device::UtcOffset(std::chrono::sys_seconds moment) {
  if (given.utcOffset) return *given.utcOffset;
  const std::time_t time = moment.time_since_epoch().count();
  std::tm local{};
  // `tm_gmtoff` counts seconds east of UTC and includes daylight saving at that moment. If the
  // conversion fails, local time is taken as UTC.
  return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

FilePath Device::PicturesFolder() {
  if (given.picturesFolder) return *given.picturesFolder;
  return isSimulated ? Profile::Folder() / "Pictures" : DesktopPicturesFolder();
}

void Device::KeepScreenAwake() { SDL_DisableScreenSaver(); }

bool Device::OpenAddress(const std::string& address) {
  // Without a scheme, the system's opener would take the text for a file or an option.
  if (Url::Scheme(address).empty()) {
    Log::Warning("\"{}\" is not an address that can be opened", address);
    return false;
  }
  if (isSimulated) {
    openedAddresses.push_back(address);
  } else if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    return false;
  }
  return true;
}

DeviceFacts& Device::Given() { return given; }

void Device::Simulate() {
  isSimulated = true;
  // `value_or` keeps what was given before, so a test may set its facts before or after this call.
  // The pictures folder is not filled in, as `PicturesFolder` works it out from `isSimulated`.
  given.reachability = given.reachability.value_or(Reachability::LocalNetwork);
  given.freeSpace = given.freeSpace.value_or(kModelFreeSpace);
  given.memoryMegabytes = given.memoryMegabytes.value_or(kModelMemoryMegabytes);
  given.dpi = given.dpi.value_or(kModelDpi);
  given.language = given.language.value_or(SystemLanguage::English);
  given.utcOffset = given.utcOffset.value_or(std::chrono::minutes(0));
}

const std::vector<std::string>& Device::OpenedAddresses() { return openedAddresses; }

}  // namespace Engine
