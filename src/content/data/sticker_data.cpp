/*
 * Converts a sticker record to and from XML, merges it with the built-in one, and derives its lock
 * state, package name and file paths. VisitFields lists the fields that are read and written
 * alike. The lock state combines the stored flag with a question to the asset manager, while the
 * paths are built from the id alone, apart from the free flag and the profile's folder.
 */
#include "content/data/sticker_data.h"

#include "content/data/xml_fields.h"
#include "content/packages/asset_manager_interface.h"
#include "content/packages/utility.h"
#include "core/services/service_container.h"
#include "platform/base/log.h"
#include "platform/storage/profile.h"

namespace Vantel::Data {
namespace {

void VisitFields(auto& record, auto fields) {
  fields.Attribute("ID", record.stickerID);
  fields.Attribute("Type", record.type);
  fields.Attribute("Facing", record.facing);
  fields.Attribute("Free", record.isFree);
  fields.Attribute("Scan", record.isScan);
  fields.Attribute("HasMirrorMask", record.hasMirrorMask);
  fields.Attribute("Tags", record.ip);
  fields.Attribute("PageUnlockDate", record.pageUnlockDate);
  fields.Attribute("IsColoringPageNewlyUnlocked", record.isColoringPageNewlyUnlocked);
  fields.Attribute("LastUsedDate", record.lastUsedDate);
  fields.Attribute("StickerUnlockDate", record.stickerUnlockDate);
  fields.Attribute("IsStickerNewlyUnlocked", record.isStickerNewlyUnlocked);
  fields.Attribute("WasRecentlyColored", record.wasRecentlyColored);
  // The stored flag itself, not IsStickerLocked(), so a package that is absent for now does not
  // get saved as a lock.
  fields.Attribute("StickerLocked", record.isStickerLocked);
}

}  // namespace

StickerData StickerData::FromXml(const XmlElement& element) {
  StickerData record;
  VisitFields(record, XmlFields::Reader{element});
  // Kept out of VisitFields because the two directions differ: reading fills the field, while
  // writing stores the result of IsColoringLocked().
  XmlFields::Reader{element}.Attribute("ColoringLocked", record.isColoringLocked);
  return record;
}

void StickerData::WriteXml(XmlElement& element) const {
  VisitFields(*this, XmlFields::Writer{element});
  XmlFields::Writer{element}.Attribute("ColoringLocked", IsColoringLocked());
}

void StickerData::UpdateFrom(const StickerData& other) {
  type = other.type;
  facing = other.facing;
  isFree = other.isFree;
  ip = other.ip;
  isColoringPageNewlyUnlocked &= other.isColoringPageNewlyUnlocked;
  // With &= a lock stays only if both records have it: true here and false in the other gives
  // false, and an open page is never locked again.
  isColoringLocked &= other.isColoringLocked;
}

bool StickerData::IsStickerLocked() const { return isStickerLocked || NeedsDownload(); }

// A free record needs no package, and without an asset manager the answer is false, so nothing
// counts as missing.
bool StickerData::NeedsDownload() const {
  if (!IsAssetBundle()) return false;
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  return assets && !assets->IsAssetBundleAvailable(AssetBundleName());
}

std::string StickerData::AssetBundleName() const {
  if (!ip.empty() && type == StickerType::Sticker) return AssetBundles::Utility::StickerAssetBundleName(ip);
  if (!ip.empty() && type == StickerType::PlaysetDrawing) return AssetBundles::Utility::PlaysetAssetBundleName(ip);
  Log::Error("Set AssetBundleName Fail. String is null. {}", stickerID);
  return {};
}

std::string StickerData::GetEmbeddedItemPath(std::string_view folder, std::string_view prefix,
                                             std::string_view suffix) const {
  // With the id "world.pack.kind.name_01", the folder "Textures", the prefix "tex" and the suffix
  // "color", a free record gives "Embedded/IPs/world/pack/kind/Textures/tex_name_01_color". An id
  // without a dot gets neither folder nor prefix.
  std::string path = ReplaceAll(stickerID, ".", "/");
  if (const size_t slash = path.rfind('/'); slash != path.npos)
    path.insert(slash + 1, fmt::format("{}/{}_", folder, prefix));
  return fmt::format("{}IPs/{}{}{}", isFree ? "Embedded/" : "", path, suffix.empty() ? "" : "_", suffix);
}

std::string StickerData::GetUserImagePath(std::string_view suffix) const {
  // Here the id keeps its dots, so the pictures of all stickers lie side by side in one folder.
  return fmt::format("{}/Data/UserStickers/{}_{}", Profile::Folder().string(), stickerID, suffix);
}

}  // namespace Vantel::Data
