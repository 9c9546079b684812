/*
 * Ties the download cover to a playset: it decides which packages belong to it and passes the
 * results of a download to the callbacks of the latest DoDownload(). SetDownloadAssetBundleName()
 * has to come first, since the request is made for the names bound there.
 */
#include "ui/downloads/asset_bundle_download_controller.h"

#include "content/packages/asset_manager_interface.h"
#include "core/services/player_pref_keys.h"
#include "platform/base/log.h"
#include "platform/scene/schema.h"

namespace Vantel::Core::AssetBundles {

void AssetBundleDownloadController::Describe(Schema<AssetBundleDownloadController>& schema) {
  schema.Field("DisableWhenFinished", &AssetBundleDownloadController::DisableWhenFinished);
}

void AssetBundleDownloadController::Start() {
  if (!PlayerPrefKeys::RemoteBuild) Destroy(Object());
}

void AssetBundleDownloadController::SetDownloadAssetBundleName(const std::string& assetName, bool hasAddonScene) {
  Bind(assetName);
  // The list is rebuilt each time, or the scene of the previous playset would still be required.
  // For "farm" with an add-on scene the packages are "farm" and "farm_scene".
  AdditionalAssetBundlesRequired.clear();
  if (hasAddonScene) AdditionalAssetBundlesRequired.push_back(assetName + "_scene");
  Refresh();
}

void AssetBundleDownloadController::DoDownload(Delegate<const std::string&> OnComplete,
                                               Delegate<const std::string&> OnFail) {
  // Stored before the request, so they are in place for any result, and they replace those of an
  // earlier call. Neither is called when there is no network or when everything is on the device
  // already.
  onDownloadComplete = std::move(OnComplete);
  onDownloadFail = std::move(OnFail);
  if (RequireNetwork()) RequestDownload();
}

void AssetBundleDownloadController::LoadAssetBundle(const std::string& assetBundle) {
  Assets()->LoadAssetBundleAsync(assetBundle, {});
}

void AssetBundleDownloadController::ReleaseAssetBundles() {
  for (const std::string& package : Packages()) Assets()->ReleaseAssetBundle(package);
}

void AssetBundleDownloadController::CheckDownLoadProgress(const std::string& assetName) {
  Log::Warning("AssetBundleDownloadController::CheckDownLoadProgress - AssetBundleName: {}; for asset: {}",
               assetBundleName, assetName);
  DownloadCover::CheckDownLoadProgress(assetName);
}

void AssetBundleDownloadController::OnDownloadSuccess(const std::string& s) {
  Log::Info("AssetBundleDownloadController::OnDownloadSuccess - Download succeeded with a message of: {}", s);
  onDownloadComplete(s);
}

void AssetBundleDownloadController::OnDownloadFailed(const std::string& s, const std::string& e) {
  Log::Info(
      "AssetBundleDownloadController::OnDownloadFailed - Download failed with a message of: {} and an error of: {}", s,
      e);
  // Clears isDownloading before the caller hears of the failure, so that flag does not block a new
  // attempt made from the callback.
  ResetDownloadProgress();
  onDownloadFail(e);
}

void AssetBundleDownloadController::OnProgressFinished() {
  if (DisableWhenFinished) Object()->SetActive(false);
}

}  // namespace Vantel::Core::AssetBundles
