/*
 * Runs the download cover of a tile. HandleDownloadLogic() reports problems to the user itself,
 * while DownloadAvailable() starts the download and leaves it to the caller to run the action it
 * returns. Both check the network first and then the bundle manager's state, so an unknown package
 * name is caught before a request.
 */
#include "ui/downloads/asset_bundle_downloader.h"

#include "content/packages/asset_bundle_manager.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/services/service_container.h"
#include "platform/base/log.h"

namespace Trisk::Core::UI {
namespace {

using AssetBundles::AssetBundleState;

AssetBundleState StateOf(const std::string& package) {
  return AssetBundles::AssetBundleManager::Instance()->GetAssetBundleState(package);
}

}  // namespace

void AssetBundleDownloader::SetStickerDownloadAssetBundleData(const std::string& assetName, BundleType type) {
  SetPlaySetDownloadAssetBundleData(assetName, type);
  Refresh();
}

void AssetBundleDownloader::SetPlaySetDownloadAssetBundleData(const std::string& assetName, BundleType type) {
  if (!assetName.empty()) Bind(assetName);
  bundleType = type;
}

void AssetBundleDownloader::HandleDownloadLogic() {
  if (!RequireNetwork()) return;
  // Looks up the main package only; DownloadAvailable() examines the additional ones too.
  if (StateOf(assetBundleName) != AssetBundleState::Invalid) return RequestDownload();
  ServiceContainer::GetService<Quorrin::UI::IDialogService>()->ShowError(
      GetLocalisedString(Quorrin::UI::DialogString::ErrorUnspecified) + " Error AssetBundleName: " + assetBundleName);
}

Delegate<> AssetBundleDownloader::DownloadAvailable(Delegate<> startDownload, Delegate<> fail, Delegate<> downloading) {
  // Nothing is shown yet: the error appears when the caller runs the returned action.
  if (!IsInternetAvailable()) return [] { RequireNetwork(); };
  if (AreAllOnDevice()) return {};

  std::vector<std::string> packages = AdditionalAssetBundlesRequired;
  packages.push_back(assetBundleName);
  // The first package that is under way or unknown decides, and the main one comes last. With an
  // additional package downloading and an unknown main one, the result is the downloading action.
  for (const std::string& package : packages) {
    const AssetBundleState state = StateOf(package);
    if (state == AssetBundleState::DownloadPending || state == AssetBundleState::Downloading) return downloading;
    if (state == AssetBundleState::Invalid) {
      Log::Error("AssetBundle can't find bundle name '{}'", package);
      return fail;
    }
  }
  // The request has been made by the time the caller can run startDownload.
  DownloadAssetBundles();
  return startDownload;
}

void AssetBundleDownloader::OnDownloadSuccess(const std::string& s) {
  Log::Info("Download succeeded with a message of: {}", s);
}

void AssetBundleDownloader::OnDownloadFailed(const std::string& s, const std::string& e) {
  // Both the request and the page browser tell of a failure; the tile that asked for the download says it once.
  const bool isOwn = IsDownloading();
  if (isOwn) Log::Info("Download failed with a message of: {} and an error of: {}", s, e);
  const std::vector<std::string> packages = Packages();
  // A tile that only follows somebody else's download has isOwn false, and resets just when the
  // failure names one of its packages. isOwn is read beforehand because the reset clears the flag
  // behind it.
  if (isOwn || std::ranges::find(packages, s) != packages.end()) ResetDownloadProgress();
}

}  // namespace Trisk::Core::UI
