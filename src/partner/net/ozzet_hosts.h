#pragma once

#include <string>
#include <string_view>

/// Where the partner's services are, by the deployment settings and the edition. Every address is empty while its
/// setting is, and nothing is sent to an empty address.
namespace Ozzet::OzzetHosts {

enum class GameService { Login, Log, Relay };

std::string Account(std::string_view path);
std::string Support(std::string_view path);
std::string NewsImage(std::string_view path);
/// In the language of `OzzetData`.
std::string BrandSite();
/// Staging builds of either edition use the international staging hosts. The path begins with "/".
std::string GameServer(GameService service, std::string_view path);
/// A legal page on the relay of this edition. The path begins with "/".
std::string RelayPage(std::string_view path, bool staging);

}  // namespace Ozzet::OzzetHosts
