/*
 * Downloads one package, checks it against its record and, if asked, saves it. `DownloadData` lets
 * `Attempt` repeat the request until a result stands, then judges that result and makes exactly
 * one of the two final calls. The record is shared with the version table and can change while a
 * request is under way.
 */
#include "content/packages/asset_bundle_download_operation.h"

#include "content/packages/asset_bundle.h"
#include "platform/base/log.h"

namespace AssetBundles {

AssetBundleDownloadOperation::AssetBundleDownloadOperation(std::string baseUrl, std::shared_ptr<AssetBundleInfo> info,
                                                           bool rawfile)
    : bundleInfo(std::move(info)),
      _baseDownloadUrl(baseUrl.ends_with('/') ? baseUrl : baseUrl + "/"),
      _rawFile(rawfile) {}

std::string AssetBundleDownloadOperation::Address() const {
  return _baseDownloadUrl + Url::Escape(_rawFile ? bundleInfo->assetBundleName : bundleInfo->FileName());
}

Task AssetBundleDownloadOperation::DownloadData(Delegate<const WebRequest&> onComplete, LoadFailed onFailed,
                                                Delegate<> onRetry, bool writeLocal, FilePath localPath) {
  isProcessing = true;
  Log::Info("DownloadData www {}", Address());
  co_await Attempt(onRetry);

  // Refers into `_webDownload`, so the reset at the end must stay after `onComplete`.
  const WebRequest& request = _webDownload->Request();
  std::optional<std::string> failure;
  if (_webDownload->HasTimedOut()) {
    failure = kConnectionTimedOut;
  } else if (!_webDownload->Succeeded()) {
    failure = _webDownload->Error();
  } else if (const Status whole = CheckPackageBytes(request.Body(), *bundleInfo); !whole) {
    Log::Error("Refused the download of {}: {}", Address(), whole.Error());
    failure = whole.Error();
  } else if (writeLocal) {
    Log::Info("Saving Bundle to persistent storage: {}", localPath.string());
    const FilePath file = localPath / bundleInfo->FileName();
    // `Save` reports through `failure`, which is why it is tested again below.
    co_await _webDownload->Save(file, failure);
  }

  if (failure) {
    onFailed(*failure);
  } else {
    Log::Info("WWW success! url={} size={} bytesDownloaded={}", Address(), request.Body().size(),
              request.BytesDownloaded());
    onComplete(request);
  }
  _webDownload.reset();
}

Task AssetBundleDownloadOperation::Attempt(Delegate<> onRetry) {
  for (;;) {
    // Remembered to notice a merge that changes the record during the wait.
    const int version = bundleInfo->version;
    _webDownload.emplace(Address(), Expected());
    co_await _webDownload->Follow(bundleInfo->downloadProgress);
    if (_webDownload->HasTimedOut()) co_return;
    // When a merge raised the version meanwhile, these bytes may be the old ones and must not pass for the new.
    if (bundleInfo->version == version) {
      // With a limit of 2, failures raise the count to 1 and then 2, and the third failure is
      // final. A restart for a changed version does not count.
      if (_webDownload->Succeeded() || _retryCount == RETRY_DONWLOAD_COUNT) co_return;
      ++_retryCount;
    } else {
      announcedLength.reset();  // That was the old file's.
    }
    onRetry();
  }
}

ExpectedLength AssetBundleDownloadOperation::Expected() const {
  if (announcedLength) return {*announcedLength, true};
  // True demands exactly this length; false below makes the number an upper limit.
  if (!bundleInfo->hashAssetBundle.empty()) return {static_cast<std::uint64_t>(bundleInfo->size), true};
  return {kLargestPackageBytes, false};
}

}  // namespace AssetBundles
