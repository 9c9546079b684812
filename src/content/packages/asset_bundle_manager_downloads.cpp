/*
 * Downloads content packages one at a time. DownloadAssetBundle puts a request at the back of
 * `_downloadList`, Update moves the front one into `_currentRequest`, and a task then checks the
 * connection and the package's size before it fetches the file. Success, failure and cancelling
 * all take the request out of that slot, which lets a later Update start the next. The slot must
 * stay filled while the task runs, because the task's callbacks read it unchecked.
 */
#include "content/packages/asset_bundle_download_operation.h"
#include "content/packages/asset_bundle_manager.h"
#include "content/packages/asset_manager.h"
#include "platform/base/strings.h"

// A request leaves the queue, and its record gets its state, before any callback runs. A callback can therefore ask
// about the package, queue it again, or throw.

namespace AssetBundles {

using Quorrin::UI::DialogString;

Event<const std::string&>& AssetBundleManager::AssetBundleDownLoadEvent() {
  static Event<const std::string&> queued;
  return queued;
}

Event<const std::string&, const std::string&>& AssetBundleManager::AssetBundleDownLoadFailEvent() {
  static Event<const std::string&, const std::string&> failed;
  return failed;
}

// An unknown name fails before this returns. A repeated one gets a warning and neither callback,
// since the first request stands. The event comes last, so a listener already finds the package
// pending.
void AssetBundleManager::DownloadAssetBundle(const std::string& assetBundleName, DownloadCompleted onComplete,
                                             DownloadFailed onFail, bool showPopupErrors) {
  const Record info = FindRecord(assetBundleName);
  if (!info) return onFail(assetBundleName, UnknownPackageMessage(assetBundleName));
  if (IsAssetBundleDownloadActiveOrPending(assetBundleName)) {
    return Log::Warning("Request for [{}] already exists", assetBundleName);
  }

  Log(LogType::Info, fmt::format("Adding [{}] to download queue", assetBundleName));
  info->state = AssetBundleState::DownloadPending;
  _downloadList.push_back({info, std::move(onComplete), std::move(onFail), showPopupErrors});
  AssetBundleDownLoadEvent().Raise(assetBundleName);
}

bool AssetBundleManager::IsAssetBundleDownloadActiveOrPending(std::string_view assetBundleName) const {
  const auto isWanted = [&](const AssetBundleDownloadRequest& request) {
    return EqualsIgnoringCase(request.Info->assetBundleName, assetBundleName);
  };
  return (_currentRequest && isWanted(*_currentRequest)) || std::ranges::any_of(_downloadList, isWanted);
}

float AssetBundleManager::GetAssetBundleDownloadProgress(std::string_view assetBundleName) const {
  if (!_assetBundleVersionDB) Log::Warning("GetAssetBundleDownloadProgress - bundle version DB is NULL");
  const Record info = FindRecord(assetBundleName);
  return info ? info->downloadProgress : 0;
}

void AssetBundleManager::ClearCurrentRequest(const std::string& failMessage) {
  if (!_currentRequest) return;
  // The task is stopped first: its callbacks read the slot that the next line empties.
  downloading.Stop();
  Dismiss(TakeCurrentRequest(AssetBundleState::NotDownloaded), failMessage.empty() ? kCancelled : failMessage);
}

void AssetBundleManager::ClearDownloadQueue() {
  // The list is emptied before any callback runs, and the states are reset in a pass of their own.
  // With A and B waiting, A's callback may queue B again; a single loop would then set B back to
  // `NotDownloaded` while it waits.
  const std::deque<AssetBundleDownloadRequest> cancelled = std::exchange(_downloadList, {});
  for (const AssetBundleDownloadRequest& request : cancelled) request.Info->state = AssetBundleState::NotDownloaded;
  for (const AssetBundleDownloadRequest& request : cancelled) Dismiss(request, kCancelled);
}

Task AssetBundleManager::DownloadFile(bool saveDownloadedFileToLocal, FilePath localPath,
                                      std::shared_ptr<AssetBundleDownloadOperation> download, Delegate<> onComplete,
                                      LoadFailed onFailed) {
  const std::string notice = fmt::format("Download of {} failed. Retrying...", download->bundleInfo->assetBundleName);
  // The lambdas refer to this coroutine's parameters and locals, so it has to wait for `run` to
  // end. The record's state is left to the caller.
  Task run =
      download->DownloadData({this, [&](const WebRequest&) { onComplete(); }}, onFailed,
                             {this, [&] { Log(LogType::Warning, notice); }}, saveDownloadedFileToLocal, localPath);
  co_await run;
}

void AssetBundleManager::UpdateDownloadQueue() {
  if (_currentRequest || _downloadList.empty()) return;
  _currentRequest = std::move(_downloadList.front());
  _downloadList.pop_front();
  _currentRequest->Info->state = AssetBundleState::Downloading;
  downloading = StartTask(DownloadCurrentAssetBundle());
}

Task AssetBundleManager::DownloadCurrentAssetBundle() {
  using enum SizeCheck::Verdict;
  // A copy, because the slot may be empty by the time the dialog and the event need the request.
  const AssetBundleDownloadRequest request = *_currentRequest;
  if (!IsContentReachable()) {
    constexpr char kWifiUnavailable[] = "Wifi unavailable";
    ShowFailure(request, DialogString::ErrorNoInternetConnection, kWifiUnavailable);
    co_return CancelEverything(kWifiUnavailable);
  }

  AssetBundleDownloadOperation operation(Utility::GetAssetBundleServerURL(false), request.Info, /*rawfile=*/false);
  Log::Warning("AssetBundle url: {}", operation.Address());
  SizeCheck size;
  co_await size.Run(operation.Address(), kLargestPackageBytes);

  // A size that fits starts the download. A length that is missing, invalid or beyond the bound
  // fails this package alone, while a remaining verdict, such as lack of space, ends the whole
  // queue. With A current and B waiting, an invalid length fails A and leaves B to a later Update;
  // lack of space cancels both.
  if (size.verdict == Fits) {
    operation.announcedLength = size.length;
    Task download =
        operation.DownloadData({this, [this](const WebRequest&) { OnDownloaded(); }},
                               {this, &AssetBundleManager::OnDownloadFailed}, {this, &AssetBundleManager::OnRetry},
                               /*writeLocal=*/true, Utility::GetLocalFolderPathSaveAssetBundle());
    co_await download;
  } else if (size.verdict == NoLength || size.verdict == InvalidLength || size.verdict == BeyondBound) {
    ReportFailure(TakeCurrentRequest(AssetBundleState::NotDownloaded), size.Reason());
    ShowFailure(request, size.Dialog(), size.Reason());
    Log::Error("{}", size.LogLine());
  } else {
    if (size.verdict == TooLarge) {
      Log::Info("DownloadCurrentAssetBundle, DiskSapce Error, download size:{}, DiskSapce:{} Bytes", size.length,
                size.freeSpace);
    }
    const std::string reason = size.verdict == TooLarge ? kInsufficientSpace : size.error;
    ShowFailure(request, size.Dialog(), reason);
    CancelEverything(reason);
  }
}

void AssetBundleManager::OnDownloaded() {
  // The table is kept at once, or a stop before the app quits would forget the package. One that cannot be kept is a
  // failed download: the next start would not have the package.
  _currentRequest->Info->state = AssetBundleState::Available;
  // Saving relies on the state set above: a record still marked `Downloading` would read as
  // `NotDownloaded` from the saved table. If saving fails, OnDownloadFailed takes the state back.
  if (const Status saved = SaveVersionDataBase(); !saved) {
    Log(LogType::Error, saved.Error());
    return OnDownloadFailed(saved.Error());
  }
  const AssetBundleDownloadRequest request = TakeCurrentRequest(AssetBundleState::Available);
  request.Info->downloadProgress = 1;
  // An older version may still be loaded.
  ReleaseBundle(ToLower(request.Info->assetBundleName));
  // Last, so that a callback that throws skips none of the steps above.
  request.OnComplete(request.Info->assetBundleName);
}

void AssetBundleManager::OnDownloadFailed(const std::string& error) {
  const AssetBundleDownloadRequest request = TakeCurrentRequest(AssetBundleState::NotDownloaded);
  request.Info->downloadProgress = 0;
  ReportFailure(request, error);

  const bool hasTimedOut = error.find(kConnectionTimedOut) != std::string::npos;
  ShowFailure(request, hasTimedOut ? DialogString::ErrorConnectionTimeout : DialogString::ErrorGenericDownload, error);
  // Only a timeout on a request that shows dialogs cancels the waiting ones, including any that
  // its failure callback has just queued. Other failures let the queue go on.
  if (hasTimedOut && request.ShowPopupErrors) ClearDownloadQueue();
}

void AssetBundleManager::OnRetry() {
  AssetBundleInfo& info = *_currentRequest->Info;
  info.state = AssetBundleState::Downloading;
  info.downloadProgress = 0;
  Log::Info("Retrying: {}", info.assetBundleName);
}

// The slot must hold a request. The exchange empties it and hands the request over in one step.
AssetBundleManager::AssetBundleDownloadRequest AssetBundleManager::TakeCurrentRequest(AssetBundleState state) {
  _currentRequest->Info->state = state;
  return *std::exchange(_currentRequest, std::nullopt);
}

// The message reaches only the current request; the waiting ones are told `kCancelled`.
// AssetManager has requests of its own, which are cleared as well.
void AssetBundleManager::CancelEverything(const std::string& message) {
  ClearCurrentRequest(message);
  ClearDownloadQueue();
  AssetManager::Instance()->ClearCurrentRequest();
  AssetManager::Instance()->ClearDownloadQueue();
}

void AssetBundleManager::Dismiss(const AssetBundleDownloadRequest& request, const std::string& message) {
  ReportFailure(request, message);
  Log(LogType::Info, fmt::format("Removing [{}] from download queue", request.Info->assetBundleName));
}

void AssetBundleManager::ReportFailure(const AssetBundleDownloadRequest& request, const std::string& message) {
  Guarded([&] { request.OnFail(request.Info->assetBundleName, message); });
}

void AssetBundleManager::ShowFailure(const AssetBundleDownloadRequest& request, DialogString text,
                                     const std::string& reason) {
  if (!request.ShowPopupErrors) return;
  Guarded([&] { ShowErrorDialog(text); });
  AssetBundleDownLoadFailEvent().Raise(request.Info->assetBundleName, reason);
}

}  // namespace AssetBundles
