#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/base/delegate.h"

namespace AssetBundles {

/// Called with the package's name, or the video's title.
using DownloadCompleted = Delegate<const std::string&>;
/// Called with the name or title, and the reason.
using DownloadFailed = Delegate<const std::string&, const std::string&>;
/// Called with whether it worked, and a message.
using LoadFinished = Delegate<bool, const std::string&>;
using LoadFailed = Delegate<const std::string&>;

/// File extensions with their dots, in the order in which they are tried.
using Extensions = std::vector<std::string>;

/// Holds a `Shared<T>` that is not null, or nothing.
using AnyAsset = std::any;

/// None for an asset of another type.
template <class T>
Shared<T> AssetAs(const AnyAsset& asset) {
  const auto* held = std::any_cast<Shared<T>>(&asset);
  return held ? *held : nullptr;
}

/// A wish for an asset, with the type that it was made for put out of sight.
struct AssetRequest {
  /// Without a list of extensions, the path is taken as it is.
  template <Asset T>
  static AssetRequest For(std::string assetBundleName, std::string assetPath, std::optional<Extensions> extensions) {
    const auto load = [](AssetLibrary& library, const std::string& path) {
      const Shared<T> asset = library.Load<T>(path);
      return asset ? AnyAsset(asset) : AnyAsset();
    };
    return {std::move(assetBundleName), std::move(assetPath), std::move(extensions), &typeid(T), load};
  }

  /// Loads the path on a worker thread.
  Future<AnyAsset> LoadInBackground(Shared<AssetLibrary> library, std::string path) const;

  std::string assetBundleName;
  std::string assetPath;
  std::optional<Extensions> extensions;
  const std::type_info* type;
  AnyAsset (*load)(AssetLibrary& library, const std::string& path);
};

/// Turns a callback for one type of asset into one for any.
template <class T>
Delegate<const AnyAsset&> ForAnyAsset(Delegate<Shared<T>> onComplete) {
  return Delegate<const AnyAsset&>::Unowned([onComplete](const AnyAsset& asset) { onComplete(AssetAs<T>(asset)); });
}

}  // namespace AssetBundles
