#include "partner/net/ozzet_hosts.h"

#include <fmt/format.h>

#include "partner/core/ozzet_data.h"
#include "platform/base/names.h"
#include "platform/storage/settings.h"

namespace Ozzet::OzzetHosts {
namespace {

constexpr int PortOf(GameService service) {
  constexpr int kPorts[] = {16886, 16888, 16889};
  return kPorts[static_cast<int>(service)];
}

std::string Setting(std::string_view name, bool china) {
  return Settings::Get(fmt::format("Ozzet.{}.{}", china ? "China" : "International", name));
}

std::string Under(std::string_view setting, std::string_view path) {
  const std::string base = Setting(setting, OzzetData::IsChinaVersion);
  return base.empty() ? "" : base + std::string(path);
}

std::string OnHost(GameService service, bool china, bool staging, std::string_view path) {
  std::string host = Setting(EnumName(service) + "Host", china);
  if (host.empty()) return {};
  if (host.find(':') == std::string::npos) host += fmt::format(":{}", PortOf(service));
  return fmt::format("https://{}{}{}", staging ? "test" : "", host, path);
}

}  // namespace

std::string Account(std::string_view path) { return Under("AccountAddress", path); }
std::string Support(std::string_view path) { return Under("SupportAddress", path); }
std::string NewsImage(std::string_view path) { return Under("NewsImageAddress", path); }

std::string BrandSite() {
  const std::string page = Settings::Get("Ozzet.BrandSite");
  if (page.empty()) return {};
  if (OzzetData::Language == "tw") return page + "?lang=ge-un";
  return page + (OzzetData::Language == "cn" ? "?lang=zh-cn" : "?lang=en-us");
}

std::string GameServer(GameService service, std::string_view path) {
  return OnHost(service, OzzetData::IsRelease && OzzetData::IsChinaVersion, !OzzetData::IsRelease, path);
}

std::string RelayPage(std::string_view path, bool staging) {
  return OnHost(GameService::Relay, OzzetData::IsChinaVersion, staging, path);
}

}  // namespace Ozzet::OzzetHosts
