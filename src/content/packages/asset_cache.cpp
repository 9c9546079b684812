/*
 * Keeps assets by key behind a lock that each method holds throughout, so threads can share the
 * cache.
 */
#include "content/packages/asset_cache.h"

#include "platform/base/log.h"

namespace AssetBundles {

AnyAsset AssetCache::GetObjectFromCache(const std::string& key) const {
  const std::scoped_lock guard(lock);
  const auto found = cache.find(key);
  return found == cache.end() ? AnyAsset() : found->second;
}

void AssetCache::SaveAssetToCache(const std::string& key, AnyAsset asset) {
  const std::scoped_lock guard(lock);
  // The first asset under a key wins: saving B under a key that holds A logs an error and leaves
  // A.
  if (!cache.try_emplace(key, std::move(asset)).second) Log::Error("Object [{}] already exists in the cache!", key);
}

void AssetCache::RemoveObjectFromCache(const std::string& key) {
  const std::scoped_lock guard(lock);
  cache.erase(key);
}

void AssetCache::Clear() {
  const std::scoped_lock guard(lock);
  cache.clear();
}

// Returns a copy, so the caller can walk it without the lock while others change the cache.
std::vector<AnyAsset> AssetCache::GetEnumerator() const {
  const std::scoped_lock guard(lock);
  std::vector<AnyAsset> assets;
  for (const auto& [key, asset] : cache) assets.push_back(asset);
  return assets;
}

}  // namespace AssetBundles
