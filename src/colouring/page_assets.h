#pragma once

#include <string>

#include "content/data/sticker_data.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"

namespace Vantel::Painting {

/// One of a page's assets, from the embedded resources or from the page's package. None when it cannot be had.
template <Asset T>
Shared<T> LoadPageAsset(const Data::StickerData& page, const std::string& path) {
  if (!page.IsAssetBundle()) return Resources().Load<T>(path);
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  return assets ? assets->GetResource<T>(page.AssetBundleName(), path) : nullptr;
}

}  // namespace Vantel::Painting
