#pragma once

#include "content/packages/asset_request.h"
#include "content/packages/version_table.h"
#include "platform/storage/files.h"

inline namespace Engine {
class Package;
}

namespace AssetBundles {

/// The cipher of packages and version tables. Without a password, bytes pass as they are.
struct PackageCipher {
  static PackageCipher FromSettings();

  Bytes Encipher(Bytes plain) const;
  Result<Bytes> Decipher(Bytes stored) const;

  std::optional<std::string> password;
};

/// Whether these are the bytes of the package file that the record describes: its size and its SHA-256. A record
/// without a hash, as of a table that was not built by the asset compiler, is taken at its word.
Status CheckPackageBytes(ByteView bytes, const AssetBundleInfo& info);
Status CheckPackageFile(const FilePath& file, const AssetBundleInfo& info);

/// A content package that has been opened. Its assets refer to each other, and to the embedded resources.
class AssetBundle final {
 public:
  /// Fails when the file is missing, differs from its record, or is no package. Any thread may call it.
  static Result<Shared<AssetBundle>> Open(const FilePath& file, const PackageCipher& cipher,
                                          const AssetBundleInfo& info);

  explicit AssetBundle(Shared<Package> package);

  /// The first of the request's paths that the package holds.
  std::optional<std::string> ChoosePath(const AssetRequest& request) const;
  /// In lower case, and in the package's order.
  std::vector<std::string> AssetPaths() const;
  std::vector<std::string> ScenePaths() const;

  /// The asset at a whole path, as the type that its extension stands for.
  AnyAsset LoadAny(const std::string& path) const;

  const Shared<AssetLibrary>& Library() const { return library; }

 private:
  Shared<Package> package;
  Shared<AssetLibrary> library;
};

}  // namespace AssetBundles
