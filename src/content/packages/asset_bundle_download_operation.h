#pragma once

#include "content/packages/asset_request.h"
#include "content/packages/download_steps.h"
#include "content/packages/version_table.h"

namespace AssetBundles {

/// The download of one package file. An error is tried again twice; a time-out is not.
class AssetBundleDownloadOperation final {
 public:
  /// A raw file is asked for by the record's name alone, without its extension.
  AssetBundleDownloadOperation(std::string baseUrl, std::shared_ptr<AssetBundleInfo> info, bool rawfile);

  /// Calls `onComplete` or `onFailed` once, and keeps the record's progress up to date until then. With `writeLocal`,
  /// completion means that the file lies in the folder `localPath`. Whoever runs this keeps the operation alive.
  Task DownloadData(Delegate<const WebRequest&> onComplete, LoadFailed onFailed, Delegate<> onRetry, bool writeLocal,
                    FilePath localPath);

  std::string Address() const;
  /// The record's size while there is a download, and otherwise 0.
  std::int64_t GetDownloadedSize() const { return _webDownload ? bundleInfo->size : 0; }

  const std::shared_ptr<AssetBundleInfo> bundleInfo;
  bool isProcessing = false;
  /// The length that the server's HEAD gave, which the body must have. Without it, a record that carries a hash is
  /// held to its size, and any other to the largest package.
  std::optional<std::uint64_t> announcedLength;

 private:
  static constexpr int RETRY_DONWLOAD_COUNT = 2;

  /// Leaves the last attempt in `_webDownload`.
  Task Attempt(Delegate<> onRetry);
  ExpectedLength Expected() const;

  std::optional<FileDownload> _webDownload;
  int _retryCount = 0;
  std::string _baseDownloadUrl;
  bool _rawFile;
};

}  // namespace AssetBundles
