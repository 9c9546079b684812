#pragma once

#include <string>
#include <string_view>

#include "platform/assets/resources.h"

inline namespace Engine {
class Sprite;
class Template;
class Texture;
}  // namespace Engine

// What the Halloween props take from their pack, which the park fetches whenever it opens, from the app's own folder
// when the device lacks it. Each gives none while the pack is not there, and its caller goes on without.

namespace Vantel::Playset::Lunavale::HalloweenPack {

constexpr std::string_view Package = "playset_lunavale_halloween";
constexpr std::string_view AssetCode = "Lunavale";
constexpr std::string_view Folder =
    "Assets/Vantel_Main/Resources/IPs/lunavale_halloween/Pack1/Playsets/lunavale_halloween/";

/// The counter's picture of a found candy of that colour.
Shared<Sprite> CounterSprite(std::string_view colorName);
/// The cauldron's picture as it asks for that colour.
Shared<Texture> CauldronTexture(std::string_view colorName);
/// An effect's template, by its resource path inside the pack.
Shared<Template> Effect(const std::string& path);

}  // namespace Vantel::Playset::Lunavale::HalloweenPack
