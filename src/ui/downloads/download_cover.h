#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"

inline namespace Engine {
class Image;
}
namespace AssetBundles {
class IAssetManager;
}

namespace Vantel::UI {

/// What lies over a page or a playset whose packages are not on the device. It drains, and a bar fills, while they
/// come.
class DownloadCover : public Component {
 public:
  static void Describe(Schema<DownloadCover>& schema);

  static bool IsInternetAvailable();
  static void ShowDownloadingError();

  /// Asks for the packages that are missing, without the checks of a tap.
  void DownloadAssetBundles();
  bool IsDownloading() const { return isDownloading; }
  /// The progress of the missing packages, weighted by their sizes: 0..1.
  float CheckDownloadStatus() const;
  /// Follows a download of its main package that somebody else has queued.
  virtual void CheckDownLoadProgress(const std::string& assetName);
  /// Fills the cover, and hides the empty bar.
  void ResetDownloadProgress();
  /// For a tap on what it covers, once its packages are on the device: opens the main one. When that is found damaged,
  /// and so removed, the cover shows again with an error, and it gives false.
  bool OpensItsPackage();
  void HideCover();

  virtual void OnDownloadSuccess(const std::string& s) = 0;
  virtual void OnDownloadFailed(const std::string& s, const std::string& e) = 0;

  Ref<Image> OverlayImage;  // Its fill is the part that is still to come.

 protected:
  static Ref<AssetBundles::IAssetManager> Assets();
  /// Shows an error when there is no network.
  static bool RequireNetwork();

  /// Sets the main package.
  void Bind(const std::string& assetName);
  /// The main package and the additional ones.
  std::vector<std::string> Packages() const;
  bool AreAllOnDevice() const;
  /// Shows the state of the packages: nothing, the cover, or the progress of a download that is under way.
  void Refresh();
  /// Downloads what is missing, or shows an error when that is under way already.
  void RequestDownload();
  virtual void OnProgressFinished() {}
  void OnEnabled() override;
  void OnApplicationQuit() override { ResetDownloadProgress(); }

  std::string assetBundleName;
  std::vector<std::string> AdditionalAssetBundlesRequired;

 private:
  std::vector<std::string> MissingPackages() const;
  bool IsAnyUnderWay() const;
  void ShowProgress(float progress);
  void FollowDownload();
  Task PollProgress();

  Ref<SceneObject> DownloadOverlay, ProgressBarContainer;
  Ref<Image> ProgressBar;
  bool ShowProgressBar = true;

  bool isDownloading = false;
  std::vector<std::string> bundles;  // those of the download that it follows
  TaskHandle polling;
};

}  // namespace Vantel::UI
