/*
 * Opens content packages and finds assets in them. `AssetBundle::Open` first holds the file
 * against its record, then deciphers it if there is a password, and only then builds the bundle
 * with its asset library. Size and hash are taken from the bytes as stored, so with encryption on,
 * the version table must describe the enciphered file. Expected failures travel as `Status` or
 * `Result` up to the caller, with the reason as text.
 */
#include "content/packages/asset_bundle.h"

#include "content/packages/utility.h"
#include "core/utils/crypto_utility.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/strings.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/template.h"
#include "platform/storage/ciphers.h"
#include "platform/storage/package.h"

namespace AssetBundles {
namespace {

bool IsScene(std::string_view path) { return path.ends_with(SceneFile::kExtensions.front()); }

Result<Shared<Package>> OpenPackage(const FilePath& file, const PackageCipher& cipher) {
  // Without a password the package is opened from the file itself; otherwise its whole deciphered
  // content is built in memory first.
  if (!cipher.password) return Package::Open(file);
  Result<Bytes> bytes = Files::Read(file);
  // A failed deciphering replaces `bytes`, so the one test below catches both that and a failed
  // read.
  if (bytes) bytes = cipher.Decipher(std::move(*bytes));
  if (!bytes) return Failure{bytes.Error()};
  return Package::FromBytes(std::move(*bytes));
}

Status CheckDigest(const Bytes& digest, const AssetBundleInfo& info) {
  const std::string hash = Ciphers::ToHex(digest);
  // Hex digits may be written in either case, so a table with upper-case hashes matches too.
  if (EqualsIgnoringCase(hash, info.hashAssetBundle)) return {};
  return Fail("{} has the SHA-256 {}, where the version table gives {}", info.FileName(), hash, info.hashAssetBundle);
}

Status CheckSize(std::uintmax_t size, const AssetBundleInfo& info) {
  // A negative size in the record would become a huge number here and match no file.
  if (size == static_cast<std::uintmax_t>(info.size)) return {};
  return Fail("{} has {} bytes, where the version table gives {}", info.FileName(), size, info.size);
}

// Tries the types from left to right and returns the first that loads, or an empty asset when none
// does.
template <Asset First, Asset... Others>
AnyAsset LoadAsFirstOf(AssetLibrary& library, const std::string& path) {
  if (const Shared<First> asset = library.Load<First>(path)) return asset;
  if constexpr (sizeof...(Others) > 0) return LoadAsFirstOf<Others...>(library, path);
  return {};
}

}  // namespace

PackageCipher PackageCipher::FromSettings() {
  // Leaves `password` unset, which makes both directions pass the bytes through.
  if (!Utility::AssetBundlesIsEncrypt()) return {};
  return {Utility::AssetBundlesEncryptDecryptPassword()};
}

Bytes PackageCipher::Encipher(Bytes plain) const {
  return password ? CryptoUtility::EncryptBytesToBytes(plain, *password) : plain;
}

// The try block spans the whole body, so a `std::runtime_error` thrown by the decryption becomes a
// `Failure`. Other exceptions pass on to the caller.
Result<Bytes> PackageCipher::Decipher(Bytes stored) const try {
  return password ? CryptoUtility::DecryptBytesToBytes(stored, *password) : std::move(stored);
} catch (const std::runtime_error& error) {
  return Failure{error.what()};
}

Status CheckPackageBytes(ByteView bytes, const AssetBundleInfo& info) {
  if (info.hashAssetBundle.empty()) return {};
  // The size goes first because it costs nothing, and spares hashing a package that was cut short.
  if (Status sized = CheckSize(bytes.size(), info); !sized) return sized;
  return CheckDigest(Ciphers::Sha256(bytes), info);
}

Status CheckPackageFile(const FilePath& file, const AssetBundleInfo& info) {
  if (info.hashAssetBundle.empty()) return {};
  std::error_code error;
  // With the error code, a missing file ends in a `Status` and not in an exception.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return Fail("Cannot read {}: {}", file.string(), error.message());
  if (Status sized = CheckSize(size, info); !sized) return sized;
  const Result<Bytes> digest = Ciphers::Sha256OfFile(file);
  return digest ? CheckDigest(*digest, info) : Failure{digest.Error()};
}

Result<Shared<AssetBundle>> AssetBundle::Open(const FilePath& file, const PackageCipher& cipher,
                                              const AssetBundleInfo& info) {
  if (Status checked = CheckPackageFile(file, info); !checked) return Failure{checked.Error()};
  const Result<Shared<Package>> package = OpenPackage(file, cipher);
  if (!package) return Fail("{} is no package: {}", info.FileName(), package.Error());
  return std::make_shared<AssetBundle>(*package);
}

AssetBundle::AssetBundle(Shared<Package> package)
    : package(package), library(AssetLibrary::Create(package, Utility::AssetBundlesLoadPath)) {}

std::optional<std::string> AssetBundle::ChoosePath(const AssetRequest& request) const {
  // A request without extensions tests its path as it stands, while a list that is present but
  // empty finds nothing.
  for (const std::string& extension : request.extensions.value_or(Extensions{""})) {
    // Only the lookup is in lower case; the returned path keeps the request's spelling. "Ui/Icon"
    // with ".png" looks for "ui/icon.png" and returns "Ui/Icon.png".
    if (std::string path = request.assetPath + extension; package->Contains(ToLower(path))) return path;
  }
  return std::nullopt;
}

AnyAsset AssetBundle::LoadAny(const std::string& path) const {
  // The order matters for a path that loads as more than one type: `Texture` stands before
  // `Sprite`, so such a picture comes back as a texture.
  return LoadAsFirstOf<TextAsset, Texture, Sprite, AudioClip, Mesh, Material, Shader, Template, DataAsset>(*library,
                                                                                                           path);
}

std::vector<std::string> AssetBundle::AssetPaths() const {
  std::vector<std::string> paths;
  // Copies what is not a scene, so each path of the package is in either this list or that of
  // `ScenePaths`.
  std::ranges::remove_copy_if(package->Paths(), std::back_inserter(paths), IsScene);
  return paths;
}

std::vector<std::string> AssetBundle::ScenePaths() const {
  std::vector<std::string> paths;
  std::ranges::copy_if(package->Paths(), std::back_inserter(paths), IsScene);
  return paths;
}

}  // namespace AssetBundles
