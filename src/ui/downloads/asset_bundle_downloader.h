#pragma once

#include "ui/downloads/download_cover.h"

namespace Trisk::Core::UI {

enum class BundleType { NONE, STICKER, PLAYSET };

/// The download cover of a page's or a sticker's tile.
class AssetBundleDownloader final : public Vantel::UI::DownloadCover {
 public:
  /// An empty name keeps the package that was bound before.
  void SetStickerDownloadAssetBundleData(const std::string& assetName, BundleType type);
  /// The same without showing the package's state.
  void SetPlaySetDownloadAssetBundleData(const std::string& assetName, BundleType type);
  void AdditionalAssetBundles(const std::string& name) { AdditionalAssetBundlesRequired.push_back(name); }
  bool HasAdditionalAssetBundles() const { return !AdditionalAssetBundlesRequired.empty(); }
  bool checkAssetBundleOnDevice() const { return AreAllOnDevice(); }
  void CheckBundleState() { Refresh(); }

  /// Answers a tap: starts the download, or says why it cannot.
  void HandleDownloadLogic();
  /// Starts the download if one is needed, and gives the action that fits the state; none when all is on the device.
  Delegate<> DownloadAvailable(Delegate<> startDownload, Delegate<> fail, Delegate<> downloading);

  void OnDownloadSuccess(const std::string& s) override;
  void OnDownloadFailed(const std::string& s, const std::string& e) override;

  BundleType bundleType = BundleType::NONE;
};

}  // namespace Trisk::Core::UI
