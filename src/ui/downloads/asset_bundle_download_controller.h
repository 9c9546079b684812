#pragma once

#include "ui/downloads/download_cover.h"

namespace Vantel::Core::AssetBundles {

/// The download cover of a playset's portal.
class AssetBundleDownloadController final : public Vantel::UI::DownloadCover {
 public:
  static void Describe(Schema<AssetBundleDownloadController>& schema);

  /// A playset with an add-on scene needs that scene's package too.
  void SetDownloadAssetBundleName(const std::string& assetName, bool hasAddonScene);
  /// Answers a tap: fetches the missing packages, or says why it cannot. `OnComplete` hears each package's name, and
  /// `OnFail` the error.
  void DoDownload(Delegate<const std::string&> OnComplete, Delegate<const std::string&> OnFail);
  bool CheckAssetBundleOnDevice() const { return AreAllOnDevice(); }
  void LoadAssetBundle(const std::string& assetBundle);
  void ReleaseAssetBundles();

  void CheckDownLoadProgress(const std::string& assetName) override;
  void OnDownloadSuccess(const std::string& s) override;
  void OnDownloadFailed(const std::string& s, const std::string& e) override;

 private:
  void Start() override;
  void OnProgressFinished() override;

  bool DisableWhenFinished = false;
  Delegate<const std::string&> onDownloadComplete, onDownloadFail;
};

}  // namespace Vantel::Core::AssetBundles
