/*
 * Serves assets from the embedded resources or, through `Packages()`, from content packages; the
 * fixed flag `contentEmbedded` chooses the side. A package load first settles which file
 * extensions to try. `Get` then looks in `_assetCache` before it asks the package, while
 * `GetAsync` goes straight to the package and only fills the cache. Package downloads pass the
 * network prompt before they are queued, so their callbacks may run long after the call.
 */
#include "content/packages/asset_manager.h"

#include "content/packages/asset_bundle.h"
#include "content/packages/asset_bundle_manager.h"
#include "content/packages/download_steps.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/services/service_container.h"
#include "platform/base/strings.h"
#include "platform/storage/preferences.h"

namespace AssetBundles {
namespace {

using namespace Quorrin::UI;

// Keyed by what `ShortTypeName` gives. The order within a list matters: a Texture is tried as
// .png, then .jpg, then .jpeg. A type that is not here needs its extensions from the caller, or a
// whole path.
const std::map<std::string, Extensions> typeToString = {
    {"TextAsset", {".xml"}},
    {"Texture", {".png", ".jpg", ".jpeg"}},
    {"AudioClip", {".ogg", ".wav"}},
    {"Font", {".ttf"}},
};

Ref<AssetBundleManager> Packages() { return AssetBundleManager::Instance(); }

}  // namespace

bool AssetManager::CanDownloadNoPrompt() const { return IsContentReachable(); }

// The cases run from the strictest down: no network refuses, a small file or a local network
// agrees at once, and what is left is a large file over another network. There a stored 0 refuses
// and any other value asks; the default of 1 means that a player who never chose is asked.
void AssetManager::CanDownloadWithPrompt(bool largeFile, Delegate<> onYes, Delegate<> onNo) {
  const Reachability network = ContentReachability();
  if (network == Reachability::None) {
    ShowErrorDialog(DialogString::ErrorNoInternetConnection);
    onNo();
  } else if (!largeFile || network == Reachability::LocalNetwork) {
    onYes();
  } else if (Preferences::GetInt(PlayerPrefKeys::WifiDownloadsEnabled, 1) == 0) {
    // The dialog takes `onNo` along. If it cannot be shown, `onNo` is called here, so that the
    // caller still gets an answer.
    if (!ShowErrorDialog(DialogString::ErrorNoWifi, onNo)) onNo();
  } else {
    const auto answer = [onYes, onNo](DialogResult result) { result == DialogResult::Yes ? onYes() : onNo(); };
    ServiceContainer::GetService<IDialogService>()->ShowUserDialog(GetLocalisedString(DialogString::WifiWarning),
                                                                   DialogButtonOptions::YesNo, {this, answer});
  }
}

// Only a bare path without a list gets the usual extensions. A list from the caller is kept, even
// an empty one, and a whole path stays without a list, which means that it is taken as it is.
Status AssetManager::SupplyExtensions(AssetRequest& request, PathForm form) {
  if (form == PathForm::Whole || request.extensions) return {};
  const std::string typeName = ShortTypeName(*request.type);
  const auto usual = typeToString.find(typeName);
  if (usual == typeToString.end()) return Fail("No file extension found for type: {}", typeName);
  request.extensions = usual->second;
  return {};
}

AnyAsset AssetManager::Get(AssetRequest request, PathForm form, bool cacheRequired) {
  // Embedded content needs neither extensions nor the cache, so a type that `typeToString` lacks
  // can still be loaded here.
  if (contentEmbedded) return request.load(Resources(), request.assetPath);
  if (const Status supplied = SupplyExtensions(request, form); !supplied) {
    Log::Error("{}", supplied.Error());
    return {};
  }
  // The key is the path as the caller spelt it. The package name takes no part, so a path must
  // mean the same asset in whichever package it is asked for.
  if (AnyAsset cached = _assetCache.GetObjectFromCache(request.assetPath); cached.has_value()) return cached;

  AnyAsset asset = Packages()->LoadAsset(request);
  if (!asset.has_value()) {
    Log::Error("Can not load asset [{}] from [{}]", request.assetPath, request.assetBundleName);
  } else if (cacheRequired) {
    _assetCache.SaveAssetToCache(request.assetPath, asset);
  }
  return asset;
}

void AssetManager::GetAsync(AssetRequest request, PathForm form, bool cacheRequired,
                            Delegate<const AnyAsset&> onComplete, LoadFailed onFailed) {
  // Unlike in `Get`, this check comes before the embedded case, so a bare path of a type without
  // usual extensions fails in both kinds of build.
  if (const Status supplied = SupplyExtensions(request, form); !supplied) return onFailed(supplied.Error());
  if (contentEmbedded) {
    StartTask(LoadEmbedded(std::move(request), std::move(onComplete), std::move(onFailed)));
    return;
  }
  // The key is copied before the path is put in lower case below. "Images/Logo" is asked of the
  // package as "images/logo" but cached as "Images/Logo", where a later `Get` with the same
  // spelling finds it. Saving comes before `onComplete`, so the callback can already use the
  // cache.
  const auto deliver = [this, key = request.assetPath, cacheRequired, onComplete](const AnyAsset& asset) {
    if (cacheRequired) _assetCache.SaveAssetToCache(key, asset);
    onComplete(asset);
  };
  request.assetPath = ToLower(request.assetPath);
  StartTask(Packages()->LoadAssetAsync(std::move(request), {this, deliver}, std::move(onFailed)));
}

Task AssetManager::LoadEmbedded(AssetRequest request, Delegate<const AnyAsset&> onComplete, LoadFailed onFailed) {
  // The shared pointer keeps the resources alive while the worker thread reads from them. The
  // request and callbacks are parameters by value, so they live as long as the task.
  const Future<AnyAsset> loading = request.LoadInBackground(Resources().shared_from_this(), request.assetPath);
  const AnyAsset& asset = co_await loading;
  asset.has_value() ? onComplete(asset) : onFailed("Failed to load asset: " + request.assetPath);
}

bool AssetManager::LoadAssetBundle(const std::string& assetBundleName) {
  return contentEmbedded || Packages()->LoadAssetBundle(assetBundleName);
}

void AssetManager::LoadAssetBundleAsync(const std::string& assetBundleName, LoadFinished onComplete) {
  if (contentEmbedded) return onComplete(true, "Content Embedded build");
  Packages()->LoadAssetBundleAsync(assetBundleName, std::move(onComplete));
}

void AssetManager::LoadAllAssetsForBundle(const std::string& assetBundleName) {
  if (contentEmbedded) return;
  const Shared<AssetBundle> bundle = Packages()->LoadAssetBundle(assetBundleName);
  if (!bundle) return Log::Error("Failed to get AssetBundle:{}", assetBundleName);
  for (const std::string& path : bundle->AssetPaths()) {
    if (AnyAsset asset = bundle->LoadAny(path); asset.has_value()) {
      // Cuts at the last dot: "images/logo.png" is cached as "images/logo", and a path without a
      // dot stays whole. Files that differ only in their extension share a key, and the first one
      // keeps it.
      _assetCache.SaveAssetToCache(path.substr(0, path.rfind('.')), std::move(asset));
    }
  }
}

void AssetManager::ReleaseAssetBundle(const std::string& assetBundleName) {
  // Scenes release their packages as they are destroyed, and at quit the manager may have gone before them.
  if (const auto packages = contentEmbedded ? nullptr : Packages()) packages->ReleaseBundle(assetBundleName);
}

void AssetManager::DownloadAssetBundleAsync(const std::string& assetBundleName, DownloadCompleted onComplete,
                                            DownloadFailed onFail, bool showPopupErrors) {
  DownloadAssetBundlesAsync({assetBundleName}, std::move(onComplete), std::move(onFail), showPopupErrors);
}

void AssetManager::DownloadAssetBundlesAsync(const std::vector<std::string>& assetBundleNames,
                                             DownloadCompleted onComplete, DownloadFailed onFail,
                                             bool showPopupErrors) {
  if (contentEmbedded) {
    for (const std::string& name : assetBundleNames) onComplete(name);
    return;
  }
  // Both answers hold copies of the names and callbacks, because the prompt may be answered after
  // this call has returned and the caller's list is gone.
  const auto queue = [=] {
    for (const std::string& name : assetBundleNames)
      Packages()->DownloadAssetBundle(name, onComplete, onFail, showPopupErrors);
  };
  const auto refuse = [=] {
    for (const std::string& name : assetBundleNames) onFail(name, kNoWifi);
  };
  // Counts as large whatever the real size, so mobile data leads to the question or a refusal,
  // once for the whole list.
  CanDownloadWithPrompt(/*largeFile=*/true, {this, queue}, {this, refuse});
}

float AssetManager::GetDownloadProgress(const std::string& assetBundleName) const {
  return contentEmbedded ? 1 : Packages()->GetAssetBundleDownloadProgress(assetBundleName);
}

bool AssetManager::IsAssetBundleAvailable(const std::string& assetBundleName) const {
  return contentEmbedded || Packages()->IsAssetBundleAvailable(assetBundleName);
}

bool AssetManager::IsAssetBundleDownloadActiveOrPending(const std::string& assetBundleName) const {
  return contentEmbedded || Packages()->IsAssetBundleDownloadActiveOrPending(assetBundleName);
}

std::int64_t AssetManager::GetSizeOfAssetBundleBytes(const std::string& assetBundleName) const {
  return Packages()->GetSizeOfAssetBundleBytes(assetBundleName);
}

std::int64_t AssetManager::GetTotalAssetBundleSizeBytes() const { return Packages()->GetTotalAssetBundleSizeBytes(); }

void AssetManager::ClearCache() {
  // With embedded content nothing is ever put into the cache, so there is nothing to empty.
  if (contentEmbedded) return;
  _assetCache.Clear();
  if (const auto packages = Packages()) packages->ReleaseAllBundles();
}

void AssetManager::ClearAllDownloads() {
  // Does nothing when no video is running. `DownloadVideo` relies on this: it first ends its own
  // video with the real reason, then calls here to cancel the rest.
  ClearCurrentRequest();
  ClearDownloadQueue();
  ClearPackageDownloads();
}

void AssetManager::ClearPackageDownloads() {
  if (const auto packages = Packages()) {
    packages->ClearCurrentRequest();
    packages->ClearDownloadQueue();
  }
}

void AssetManagerFactory::ConstructService(std::string_view objectName) {
  ServiceContainer::AddService<IAssetManager>(AssetManager::Instance());
}

}  // namespace AssetBundles
