/*
 * Turns settings, platform and profile into the folders, addresses and names under which packages
 * and videos are found. No result is kept here: each address asks `Settings` again, so nothing has
 * to be set up in order except `DeploymentTarget`. One private function gives the package folder
 * to the server address, the export path and the embedded table's path, so the encryption setting
 * moves all three together.
 */
#include "content/packages/utility.h"

#include "content/data/xml_fields.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/net/url.h"
#include "platform/runtime/application.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"

namespace AssetBundles {
namespace {

/// Without a separator at its end.
std::string PackageFolder() {
  using namespace Utility;
  return fmt::format("{}/{}", AssetBundlesIsEncrypt() ? AssetBundlesEncryptOutputPath : AssetBundlesOutputPath,
                     GetPlatformName());
}

// Reading and writing share this one list, so their attribute names cannot drift apart. `version`
// is const when `WriteXml` passes itself.
void VisitFields(auto& version, auto fields) {
  fields.Attribute("Major", version.Major);
  fields.Attribute("Minor", version.Minor);
  fields.Attribute("Patch", version.Patch);
}

}  // namespace

std::string Utility::hostURL() {
  const std::string address = Settings::Get("hostURL");
  // An empty address must stay empty, because `IsStreamingAssetsFolderLoad` takes that as the sign
  // that there is no server.
  return address.empty() || address.ends_with('/') ? address : address + "/";
}

std::string Utility::OzzetIdentifier() { return Settings::Get("OzzetIdentifier"); }

// Any text but "true", an empty one included, counts as off.
bool Utility::AssetBundlesIsEncrypt() { return EqualsIgnoringCase(Settings::Get("AssetBundlesIsEncrypt"), "true"); }

std::string Utility::AssetBundlesEncryptDecryptPassword() {
  return Settings::Get("AssetBundlesEncryptDecryptPassword");
}

bool Utility::IsStreamingAssetsFolderLoad() { return hostURL().empty(); }

std::string Utility::GetAssetBundleServerURL(bool rawfile) {
  if (IsStreamingAssetsFolderLoad()) {
    // Raw files lie directly in the platform's folder here, as in "Android/", while the server
    // keeps them under "Videos/".
    return fmt::format("{}/{}/", Url::OfFile(Application::StreamingFolder()),
                       rawfile ? GetPlatformName() : PackageFolder());
  }
  // `hostURL` brings its own slash. With "host/", "app", "staging" and version 1.2.0, unencrypted
  // Android packages are at "host/app.staging/1.2.0/AssetBundles/Android/".
  return fmt::format("{}{}.{}/{}/{}/", hostURL(), OzzetIdentifier(), DeploymentTarget, Application::Version(),
                     rawfile ? StreamingAssetRawOutputPath : PackageFolder());
}

FilePath Utility::GetLocalFolderPathSaveAssetBundle() { return Profile::Folder() / AssetBundleLocalDownloadCache; }

FilePath Utility::GetLocalFolderPathSaveVideo() { return Profile::Folder() / VideoLocalDownloadCache; }

FilePath Utility::GetEmbeddedAssetBundleTargetDBPath() {
  return Application::StreamingFolder() / ExportAssetBundleDatabasePath();
}

std::string Utility::GetPlatformForAssetBundles(std::string_view platform) {
  if (platform == "iPhone") return "iOS";
  return platform == "Android" ? "Android" : "";
}

std::string Utility::GetPlatformName() { return GetPlatformForAssetBundles(Device::kPlatform); }

FilePath Utility::GetDefaultExportAssetBundlePath() { return PackageFolder(); }

FilePath Utility::ExportAssetBundleDatabasePath() {
  return GetDefaultExportAssetBundlePath() / AssetBundlesVersionFileName;
}

std::string Utility::GetDefaultAssetBundleExtenssion() { return ".zip"; }

std::string Utility::StickerAssetBundleName(std::string_view ip) { return fmt::format("sticker_{}", ip); }

std::string Utility::PlaysetAssetBundleName(std::string_view playsetID) {
  return "playset_" + Split(playsetID, '.').back();
}

std::string VantelAssetBundles::PlaysetBundleNameParser(std::string_view playsetId) {
  return Utility::PlaysetAssetBundleName(playsetId);
}

std::string VantelAssetBundles::StickerBundleNameParser(std::string_view ip) {
  // This prefix differs from the "sticker_" of `Utility::StickerAssetBundleName`, so the two names
  // are not interchangeable.
  return fmt::format("sticker_pack_{}", ip);
}

MinVersion MinVersion::FromXml(const XmlElement& element) {
  MinVersion version;
  VisitFields(version, Vantel::Data::XmlFields::Reader{element});
  return version;
}

void MinVersion::WriteXml(XmlElement& element) const { VisitFields(*this, Vantel::Data::XmlFields::Writer{element}); }

}  // namespace AssetBundles
