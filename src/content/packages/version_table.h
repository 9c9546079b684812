#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/result.h"

namespace AssetBundles {

enum class AssetBundleState { Available, DownloadPending, Downloading, NotDownloaded, Invalid };

/// One content package's record in the version table.
struct AssetBundleInfo {
  std::string FileName() const { return assetBundleName + extension; }
  /// Takes the hashes, version, size, state and progress, and keeps the name and extension.
  void UpdateFrom(const AssetBundleInfo& other);
  /// Back to `NotDownloaded`, without progress.
  void Reset();

  bool operator==(const AssetBundleInfo&) const = default;

  std::string assetBundleName;    // compared without regard to case
  std::string hashAssetBundle;    // the SHA-256 of the file, in hexadecimal; a file that differs is not used
  std::string hashAssetsContent;  // carried, never compared
  int version = 0;
  std::int64_t size = 0;  // bytes
  std::string extension;  // with its dot
  AssetBundleState state = AssetBundleState::NotDownloaded;
  float downloadProgress = 0;
};

/// The version table, "assetBundleVersion.dat". Records are shared, so a download keeps its own through any merge.
struct AssetBundleTargetDataBase {
  /// Fails for what is not a table. A record whose file name could lead out of its folder is logged and left out.
  static Result<AssetBundleTargetDataBase> Unpack(ByteView data);
  Bytes Pack() const;

  /// The first record of that name, in any letter case, or null.
  std::shared_ptr<AssetBundleInfo> GetAssetBundleInfo(std::string_view assetBundle) const;
  void Add(AssetBundleInfo info);
  /// A copy with records of its own.
  AssetBundleTargetDataBase Clone() const;
  /// Appends the newer table's unknown records, updates those whose version it raises, takes the hash and size of those
  /// of the same version whose hash differs, and drops those that it lacks.
  /// Gives the updated and the dropped ones, whose files are obsolete.
  std::vector<std::shared_ptr<AssetBundleInfo>> Merge(const AssetBundleTargetDataBase& newer);

  std::string buildTarget;
  std::vector<std::shared_ptr<AssetBundleInfo>> lstAssetBundleInfo;
};

}  // namespace AssetBundles
