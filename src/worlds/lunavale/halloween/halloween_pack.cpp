#include "worlds/lunavale/halloween/halloween_pack.h"

#include <fmt/format.h>

#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/base/log.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "platform/scene/template.h"

namespace Vantel::Playset::Lunavale::HalloweenPack {
namespace {

using AssetBundles::IAssetManager;

/// The asset service, while the pack is on the device. The park fetches the pack as it opens, so a prop that asks
/// before it has come goes without.
Ref<IAssetManager> PackAssets() {
  const auto assets = ServiceContainer::GetService<IAssetManager>();
  if (assets && assets->IsAssetBundleAvailable(std::string(Package))) return assets;
  Log::Warning("The package {} is not on the device yet", Package);
  return nullptr;
}

template <class T>
Shared<T> Picture(const std::string& path) {
  const auto assets = PackAssets();
  return assets ? assets->GetAsset<T>(std::string(Package), path, false, {".png"}) : nullptr;
}

}  // namespace

Shared<Sprite> CounterSprite(std::string_view colorName) {
  return Picture<Sprite>(fmt::format("{}Textures/UI/{}_candy_counter_{}", Folder, AssetCode, colorName));
}

Shared<Texture> CauldronTexture(std::string_view colorName) {
  return Picture<Texture>(fmt::format("{}Textures/Props/tex_{}_HalloweenCauldron_{}", Folder, AssetCode, colorName));
}

Shared<Template> Effect(const std::string& path) {
  const auto assets = path.empty() ? nullptr : PackAssets();
  return assets ? assets->GetResource<Template>(std::string(Package), path) : nullptr;
}

}  // namespace Vantel::Playset::Lunavale::HalloweenPack
