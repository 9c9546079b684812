#pragma once

#include "content/packages/asset_request.h"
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

/// A content package that has been opened. Its assets refer to each other, and to the embedded resources.
class AssetBundle final {
 public:
  /// None when the file is missing or is no package. Any thread may call it.
  static Shared<AssetBundle> Open(const FilePath& file, const PackageCipher& cipher);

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
