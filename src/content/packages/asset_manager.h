#pragma once

#include <deque>

#include "content/packages/asset_cache.h"
#include "content/packages/asset_manager_interface.h"
#include "content/packages/video_manifest.h"
#include "core/services/player_pref_keys.h"
#include "core/services/singleton.h"

namespace AssetBundles {

/// The asset service. With embedded content, assets come from the embedded resources and every package counts as there.
class AssetManager final : public Quorrin::Core::Singleton<AssetManager>, public IAssetManager {
 public:
  explicit AssetManager(bool contentEmbedded = !PlayerPrefKeys::RemoteBuild) : contentEmbedded(contentEmbedded) {}

  bool CanDownloadNoPrompt() const override;
  void CanDownloadWithPrompt(bool largeFile, Delegate<> onYes, Delegate<> onNo) override;

  bool LoadAssetBundle(const std::string& assetBundleName) override;
  void LoadAssetBundleAsync(const std::string& assetBundleName, LoadFinished onComplete) override;
  void ReleaseAssetBundle(const std::string& assetBundleName) override;
  void DownloadAssetBundleAsync(const std::string& assetBundleName, DownloadCompleted onComplete, DownloadFailed onFail,
                                bool showPopupErrors) override;
  void DownloadAssetBundlesAsync(const std::vector<std::string>& assetBundleNames, DownloadCompleted onComplete,
                                 DownloadFailed onFail, bool showPopupErrors) override;
  float GetDownloadProgress(const std::string& assetBundleName) const override;
  bool IsAssetBundleAvailable(const std::string& assetBundleName) const override;
  bool IsAssetBundleDownloadActiveOrPending(const std::string& assetBundleName) const override;
  std::int64_t GetSizeOfAssetBundleBytes(const std::string& assetBundleName) const override;
  std::int64_t GetTotalAssetBundleSizeBytes() const override;
  void ClearCache() override;
  void ClearAllDownloads() override;
  /// Caches every asset of a package under its path, in lower case and without the extension.
  void LoadAllAssetsForBundle(const std::string& assetBundleName);

  // Videos.

  /// Reads the saved manifest, or else the built-in one, and from then on asks the server for its own every hour.
  void LoadVideoManifest();
  bool IsVideoAvailable(const std::string& videoTitle) const override;
  void DownloadVideoAsync(const std::string& videoTitle, DownloadCompleted onComplete, DownloadFailed onFail,
                          bool showPopupErrors) override;
  float GetVideoDownloadProgress(const std::string& videoTitle) const override;
  std::string GetVideoPath(const std::string& videoTitle) const override;
  std::string GetSRTPath(const std::string& videoTitle) const override;
  VideoDownloadState GetVideoState(const std::string& videoTitle) const override;
  /// Ends the running video download with the message, or with "Cancelled".
  void ClearCurrentRequest(const std::string& failMessage = {});
  /// Ends the waiting ones with "Cancelled".
  void ClearDownloadQueue();
  void PrintDownloadQueue() const;

 private:
  struct VideoDownloadRequest {
    VideoManifestEntry Entry;
    DownloadCompleted OnComplete;
    DownloadFailed OnFail;
    bool ShowPopupErrors;
    float Progress = 0;
  };

  void Update() override { UpdateDownloadQueue(); }

  AnyAsset Get(AssetRequest request, PathForm form, bool cacheRequired) override;
  void GetAsync(AssetRequest request, PathForm form, bool cacheRequired, Delegate<const AnyAsset&> onComplete,
                LoadFailed onFailed) override;
  static Status SupplyExtensions(AssetRequest& request, PathForm form);
  static Task LoadEmbedded(AssetRequest request, Delegate<const AnyAsset&> onComplete, LoadFailed onFailed);

  const VideoManifestEntry* FindVideoOrWarn(const std::string& videoTitle) const;
  const VideoDownloadRequest* FindVideoRequest(const std::string& videoTitle) const;
  bool IsCurrentVideo(const std::string& videoTitle) const;
  void UpdateDownloadQueue();
  Task DownloadVideo();
  Task FetchCurrentVideo(std::uint64_t length);
  void CompleteCurrentRequest();
  static void ClearPackageDownloads();
  Task DownloadVideoManifest();
  Status ValidateVideoManifest(std::string_view document);

  const bool contentEmbedded;
  AssetCache _assetCache;
  VideoManifest _videoManifest;  // empty until it is loaded
  std::deque<VideoDownloadRequest> _downloadRequests;
  std::optional<VideoDownloadRequest> _currentRequest;
  TaskHandle downloading;
  TaskHandle refreshing;
};

namespace AssetManagerFactory {

/// Makes the asset service and registers it as `IAssetManager`. The name has no effect.
void ConstructService(std::string_view objectName);

}  // namespace AssetManagerFactory

}  // namespace AssetBundles
