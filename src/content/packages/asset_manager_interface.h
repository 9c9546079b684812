#pragma once

#include <cstdint>

#include "content/packages/asset_request.h"
#include "content/packages/utility.h"

namespace AssetBundles {

enum class VideoDownloadState { Available, DownloadPending, Downloading, NotDownloaded, Invalid };

/// The asset service: assets out of content packages, and the downloads of packages and videos. Any callback may be
/// empty. Callbacks come on the main thread, perhaps inside the call, and not at all once their owner is gone.
///
/// A path inside a package is `Utility::AssetBundlesLoadPath` and the resource path, in any letter case. A cached asset
/// is known by that path alone, until `ClearCache`.
class IAssetManager {
 public:
  virtual ~IAssetManager() = default;

  /// Whether there is a network of any kind. The app's own folder always counts as reachable by Wi-Fi.
  virtual bool CanDownloadNoPrompt() const = 0;
  /// Shows why there can be no download, or asks before a large one over mobile data, and calls one of the two.
  virtual void CanDownloadWithPrompt(bool largeFile, Delegate<> onYes, Delegate<> onNo) = 0;

  /// What most callers want: the asset at a resource path, in whatever form the asset compiler gave it, uncached.
  template <Asset T>
  Shared<T> GetResource(const std::string& assetBundleName, const std::string& resourcePath) {
    return GetAsset<T>(assetBundleName, Utility::AssetBundlesLoadPath + resourcePath, false,
                       Extensions(T::kExtensions.begin(), T::kExtensions.end()));
  }

  // These load the package when it is on the device. They give none, and log an error, when the asset cannot be had.
  /// Tries the usual extensions of a text, texture, sound or font. Other types have none.
  template <Asset T>
  Shared<T> GetAsset(const std::string& assetBundleName, const std::string& assetPath, bool cacheRequired) {
    return AssetAs<T>(Get(AssetRequest::For<T>(assetBundleName, assetPath, {}), PathForm::Bare, cacheRequired));
  }
  template <Asset T>
  Shared<T> GetAsset(const std::string& assetBundleName, const std::string& assetPath, bool cacheRequired,
                     const Extensions& extensions) {
    return AssetAs<T>(Get(AssetRequest::For<T>(assetBundleName, assetPath, extensions), PathForm::Bare, cacheRequired));
  }
  template <Asset T>
  Shared<T> GetAssetWithExtension(const std::string& assetBundleName, const std::string& assetPath,
                                  bool cacheRequired) {
    return AssetAs<T>(Get(AssetRequest::For<T>(assetBundleName, assetPath, {}), PathForm::Whole, cacheRequired));
  }

  // The same over frames. They fill the cache, but do not look into it.
  template <Asset T>
  void GetAssetAsync(const std::string& assetBundleName, const std::string& assetPath, bool cacheRequired,
                     Delegate<Shared<T>> onComplete, LoadFailed onFailed, std::optional<Extensions> extensions = {}) {
    GetAsync(AssetRequest::For<T>(assetBundleName, assetPath, extensions), PathForm::Bare, cacheRequired,
             ForAnyAsset(onComplete), onFailed);
  }
  template <Asset T>
  void GetAssetAsyncWithExtension(const std::string& assetBundleName, const std::string& assetPath, bool cacheRequired,
                                  Delegate<Shared<T>> onComplete, LoadFailed onFailed) {
    GetAsync(AssetRequest::For<T>(assetBundleName, assetPath, {}), PathForm::Whole, cacheRequired,
             ForAnyAsset(onComplete), onFailed);
  }

  /// Whether the package is loaded now. One that is not on the device is not downloaded.
  virtual bool LoadAssetBundle(const std::string& assetBundleName) = 0;
  virtual void LoadAssetBundleAsync(const std::string& assetBundleName, LoadFinished onComplete) = 0;
  /// Its assets are freed as soon as nobody holds them.
  virtual void ReleaseAssetBundle(const std::string& assetBundleName) = 0;

  /// Prompts, then queues the download; a refusal fails with "No Wifi". When the package is queued already, the earlier
  /// request keeps its callbacks and these are never called.
  virtual void DownloadAssetBundleAsync(const std::string& assetBundleName, DownloadCompleted onComplete,
                                        DownloadFailed onFail, bool showPopupErrors) = 0;
  /// One prompt for all, and a callback for each.
  virtual void DownloadAssetBundlesAsync(const std::vector<std::string>& assetBundleNames, DownloadCompleted onComplete,
                                         DownloadFailed onFail, bool showPopupErrors) = 0;
  /// From 0 to 1.
  virtual float GetDownloadProgress(const std::string& assetBundleName) const = 0;
  virtual bool IsAssetBundleAvailable(const std::string& assetBundleName) const = 0;
  virtual bool IsAssetBundleDownloadActiveOrPending(const std::string& assetBundleName) const = 0;
  virtual std::int64_t GetSizeOfAssetBundleBytes(const std::string& assetBundleName) const = 0;
  virtual std::int64_t GetTotalAssetBundleSizeBytes() const = 0;
  /// Empties the cache and releases every package.
  virtual void ClearCache() = 0;

  // Until the video manifest is loaded, every title is unknown.
  virtual bool IsVideoAvailable(const std::string& videoTitle) const = 0;
  virtual void DownloadVideoAsync(const std::string& videoTitle, DownloadCompleted onComplete, DownloadFailed onFail,
                                  bool showPopupErrors) = 0;
  virtual float GetVideoDownloadProgress(const std::string& videoTitle) const = 0;
  virtual std::string GetVideoPath(const std::string& videoTitle) const = 0;
  /// The resource path of the subtitles in the current language.
  virtual std::string GetSRTPath(const std::string& videoTitle) const = 0;
  virtual VideoDownloadState GetVideoState(const std::string& videoTitle) const = 0;

  /// Ends every download of a video or package, running or queued, with "Cancelled".
  virtual void ClearAllDownloads() = 0;

 protected:
  /// Whether a path lacks its extension or has it.
  enum class PathForm { Bare, Whole };

 private:
  virtual AnyAsset Get(AssetRequest request, PathForm form, bool cacheRequired) = 0;
  virtual void GetAsync(AssetRequest request, PathForm form, bool cacheRequired, Delegate<const AnyAsset&> onComplete,
                        LoadFailed onFailed) = 0;
};

}  // namespace AssetBundles
