#pragma once

#include <string>
#include <string_view>

#include "platform/storage/files.h"

inline namespace Engine {
struct XmlElement;
}

namespace AssetBundles {

/// The settings, folders, addresses and names of content packages.
namespace Utility {

constexpr char BundleVersion[] = "1.0.7";

constexpr char AssetBundlesOutputPath[] = "AssetBundles";
constexpr char AssetBundlesEncryptOutputPath[] = "AssetBundlesEncrypt";
constexpr char StreamingAssetRawOutputPath[] = "Videos";
constexpr char AssetBundlesVersionFileName[] = "assetBundleVersion.dat";
constexpr char AssetBundleLocalDownloadCache[] = "assetbundlefolder";
constexpr char VideoLocalDownloadCache[] = "video";
/// Inside a package, this stands before the resource path of every asset.
constexpr char AssetBundlesLoadPath[] = "Assets/Vantel_Main/Resources/";

/// A segment of every server address. Start-up copies it from the configuration.
inline std::string DeploymentTarget = "staging";

// Each of these four is the setting of the same name.
/// The content server's address, ending in "/"; empty when there is none.
std::string hostURL();
/// The app's folder on that server.
std::string OzzetIdentifier();
bool AssetBundlesIsEncrypt();
std::string AssetBundlesEncryptDecryptPassword();

/// Without a content server, the app's own folder of raw files serves as one.
bool IsStreamingAssetsFolderLoad();

/// The folder address of packages, or of raw files such as videos. It ends in "/".
std::string GetAssetBundleServerURL(bool rawfile);

// Where downloads are kept, in the profile.
FilePath GetLocalFolderPathSaveAssetBundle();
FilePath GetLocalFolderPathSaveVideo();
/// The version table that is built into the app.
FilePath GetEmbeddedAssetBundleTargetDBPath();

/// "iOS" for "iPhone", "Android" for "Android", and otherwise empty.
std::string GetPlatformForAssetBundles(std::string_view platform);
std::string GetPlatformName();

/// The folder of the packages below a folder of raw files, as the asset compiler lays it out: "AssetBundles/Android".
FilePath GetDefaultExportAssetBundlePath();
FilePath ExportAssetBundleDatabasePath();
std::string GetDefaultAssetBundleExtenssion();

/// The package of a world's pages and stickers.
std::string StickerAssetBundleName(std::string_view ip);
/// "playset_" and what follows the id's last dot.
std::string PlaysetAssetBundleName(std::string_view playsetID);

}  // namespace Utility

namespace VantelAssetBundles {

std::string PlaysetBundleNameParser(std::string_view playsetId);
std::string StickerBundleNameParser(std::string_view ip);

}  // namespace VantelAssetBundles

/// A version number, stored as three XML attributes.
struct MinVersion {
  /// Throws for an attribute that is no number.
  static MinVersion FromXml(const XmlElement& element);
  void WriteXml(XmlElement& element) const;
  std::string ToString() const { return fmt::format("{}.{}.{}", Major, Minor, Patch); }

  int Major = 0;
  int Minor = 0;
  int Patch = 0;
};

}  // namespace AssetBundles
