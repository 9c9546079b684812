#pragma once

#include <deque>
#include <map>

#include "content/packages/asset_request.h"
#include "content/packages/singleton.h"
#include "content/packages/version_table.h"
#include "platform/storage/files.h"

namespace Quorrin::UI {
enum class DialogString;
}

namespace AssetBundles {

class AssetBundle;
class AssetBundleDownloadOperation;

/// The content-package manager: it keeps the version table, downloads packages one at a time, and opens them. Most
/// callers go through `IAssetManager`. Package names ignore case, and a missing table counts as a missing record.
class AssetBundleManager final : public Singleton<AssetBundleManager> {
 public:
  enum class LogMode { All, Errors };
  enum class LogType { Info, Warning, Error };

  static inline LogMode logMode = LogMode::All;
  static void Log(LogType type, const std::string& text);

  // The version table.

  /// Reads the saved table, or else the built-in one, before its first wait. Then it merges the server's, at once and
  /// every hour.
  Task AcquireAssetBundleVersionDB();
  /// Downloads that were under way when the table was written read as `NotDownloaded`.
  static Result<AssetBundleTargetDataBase> LoadAssetBundleTargetDatabase(Bytes data);
  /// Merges a downloaded table, saves the outcome, and deletes the files that it makes obsolete. When the save fails,
  /// nothing has changed.
  Status ValidateDownloadedDB(const AssetBundleTargetDataBase& newDataBase);
  Status SaveVersionDataBase() const;

  /// These two notice a file that has gone, and turn its record to `NotDownloaded`.
  AssetBundleState GetAssetBundleState(std::string_view assetBundleName);
  bool IsAssetBundleAvailable(std::string_view assetBundleName);
  static bool IsAssetBundleAvailable(AssetBundleInfo& info);

  std::int64_t GetSizeOfAssetBundleBytes(std::string_view assetBundleName) const;
  std::int64_t GetTotalAssetBundleSizeBytes() const;
  int GetNumAssetBundles() const;
  /// Empty for a position without a record.
  std::string GetAssetBundleName(int index) const;
  void PrintAssetBundleDB() const;

  // The download queue.

  /// Raised with the package's name when a request is queued.
  static Event<const std::string&>& AssetBundleDownLoadEvent();
  /// Raised with each failure dialog, with the package's name and the reason.
  static Event<const std::string&, const std::string&>& AssetBundleDownLoadFailEvent();

  /// Calls one of the callbacks once, unless the package is queued already.
  void DownloadAssetBundle(const std::string& assetBundleName, DownloadCompleted onComplete, DownloadFailed onFail,
                           bool showPopupErrors);
  bool IsAssetBundleDownloadActiveOrPending(std::string_view assetBundleName) const;
  float GetAssetBundleDownloadProgress(std::string_view assetBundleName) const;
  /// Ends the running download with the message, or with "Cancelled".
  void ClearCurrentRequest(const std::string& failMessage = {});
  /// Ends the waiting ones with "Cancelled".
  void ClearDownloadQueue();
  /// Runs a download outside the queue.
  Task DownloadFile(bool saveDownloadedFileToLocal, FilePath localPath,
                    std::shared_ptr<AssetBundleDownloadOperation> download, Delegate<> onComplete, LoadFailed onFailed);

  // Loading. A package stays loaded until it is released. Only the scene loader downloads one that is missing.

  /// None, with a logged error, when it cannot be opened. A package that differs from its record in the version table,
  /// or is no package, is deleted and turns `NotDownloaded`, to be downloaded again.
  Shared<AssetBundle> LoadAssetBundle(std::string_view assetBundleName);
  Shared<AssetBundle> LoadAssetBundle(AssetBundleInfo& bundleInfo);
  /// By its name in lower case.
  Shared<AssetBundle> GetBundleFromCache(std::string_view assetBundleName) const;
  AnyAsset LoadAsset(const AssetRequest& request);
  Task LoadAssetAsync(AssetRequest request, Delegate<const AnyAsset&> onComplete, LoadFailed onFail);
  /// Reports true and "success", or false and the reason.
  void LoadAssetBundleAsync(const std::string& assetBundleName, LoadFinished onComplete);
  /// Loads a package's first scene and reports true with its name, or false with the reason. A package that is missing
  /// is reported as a failure, then downloaded, and reported again. Nothing loads once the callback's owner is gone.
  void LoadSceneAsync(const std::string& assetBundleName, LoadMode loadSceneMode, LoadFinished onComplete);
  void ReleaseBundle(std::string_view assetBundleName);
  void ReleaseAllBundles();
  /// Names each record in the log. Records hold no package of their own, so those that are loaded stay so.
  void UnloadAssets(bool unloadAllLoadedObjects) const;
  void PrintAssetBundleContents(std::string_view assetBundleName) const;

 private:
  using Record = std::shared_ptr<AssetBundleInfo>;

  struct AssetBundleDownloadRequest {
    Record Info;
    DownloadCompleted OnComplete;
    DownloadFailed OnFail;
    bool ShowPopupErrors;
  };
  struct SceneRequest;

  void OnCreated() override;
  void Update() override { UpdateDownloadQueue(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static FilePath LocalPathOf(const AssetBundleInfo& info);
  static std::string UnknownPackageMessage(std::string_view assetBundleName);
  Record FindRecord(std::string_view assetBundleName) const;
  std::span<const Record> Records() const;
  void ReadLocalTable();
  Task RefreshFromServer();
  void SaveOrLog() const;

  void UpdateDownloadQueue();
  Task DownloadCurrentAssetBundle();
  void OnDownloaded();
  void OnDownloadFailed(const std::string& error);
  void OnRetry();
  AssetBundleDownloadRequest TakeCurrentRequest(AssetBundleState state);
  void CancelEverything(const std::string& message);
  static void Dismiss(const AssetBundleDownloadRequest& request, const std::string& message);
  static void ReportFailure(const AssetBundleDownloadRequest& request, const std::string& message);
  static void ShowFailure(const AssetBundleDownloadRequest& request, Quorrin::UI::DialogString text,
                          const std::string& reason);

  Result<Record> RecordToLoad(std::string_view assetBundleName) const;
  /// Keeps an opened package, or discards the file that could not be opened.
  Shared<AssetBundle> Adopt(AssetBundleInfo& info, const Result<Shared<AssetBundle>>& opened);
  /// Deletes a package file that differs from its record or is no package, so that it is offered again.
  void Discard(AssetBundleInfo& info, const std::string& reason);
  Task OpenInBackground(Record info, LoadFinished onComplete);
  Task LoadScene(SceneRequest request);
  Task ExtractSceneNameAndLoadSceneFromAssetBundle(SceneRequest& request);

  std::optional<AssetBundleTargetDataBase> _assetBundleVersionDB;
  std::deque<AssetBundleDownloadRequest> _downloadList;  // those that wait
  std::optional<AssetBundleDownloadRequest> _currentRequest;
  TaskHandle downloading;
  std::map<std::string, Shared<AssetBundle>, std::less<>> loadedBundles;
};

}  // namespace AssetBundles
