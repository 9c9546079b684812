#pragma once

#include <map>
#include <mutex>

#include "content/packages/asset_request.h"

namespace AssetBundles {

/// Loaded assets by path. Any thread may use it.
class AssetCache final {
 public:
  AnyAsset GetObjectFromCache(const std::string& key) const;
  /// A key that is taken keeps its first asset, and an error is logged.
  void SaveAssetToCache(const std::string& key, AnyAsset asset);
  void RemoveObjectFromCache(const std::string& key);
  void Clear();
  /// The assets that it holds now, in the order of their keys.
  std::vector<AnyAsset> GetEnumerator() const;

 private:
  mutable std::mutex lock;
  std::map<std::string, AnyAsset> cache;
};

}  // namespace AssetBundles
