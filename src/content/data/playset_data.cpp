/*
 * Converts a playset record to and from XML and works out its package. One field list,
 * VisitFields, serves both directions: FromXml runs it with a reader over a default record,
 * WriteXml with a writer over a constant one.
 */
#include "content/data/playset_data.h"

#include "content/data/xml_fields.h"
#include "content/packages/utility.h"
#include "platform/base/log.h"

namespace Vantel::Data {
namespace {

// Free playsets that come in a package all the same. IsAssetBundle compares the whole id with
// these.
constexpr std::string_view kFreeYetPackaged[] = {
    "princess_wrenna.Pack1.Playsets.wrennas_castle", "princess_seravin.Pack1.Playsets.seravins_castle",
    "princess_lorelle.Pack1.Playsets.lorelle_castle", "roadly.Pack1.Playsets.grindale"};

void VisitFields(auto& record, auto fields) {
  fields.Attribute("ID", record.playsetID);
  fields.Attribute("Free", record.isFree);
  fields.Attribute("Locked", record.isLocked);
  fields.Attribute("ColoringPagesForUnlock", record.coloringPagesForUnlock);
  fields.Attribute("IsNew", record.isNew);
  fields.Attribute("HasAddonScene", record.HasAddonScene);
  fields.Attribute("StickerScale", record.StickerScale);
  fields.Child("Template", record.playsetTemplate);
  fields.Child("BaseTemplate", record.baseTemplate);
  fields.Child("InteractableTemplates", record.interactableTemplates);
  fields.Child("UIImage", record.playsetUIImage);
  fields.Child("MusicChannel", record.musicChannel);
  // The default is not empty, so an empty path has to be written out, or the file could not tell
  // it from one never set.
  fields.Child("EmbeddedPath", record.EmbeddedPath, /*evenIfEmpty=*/true);
}

}  // namespace

PlaysetData PlaysetData::FromXml(const XmlElement& element) {
  PlaysetData record;
  VisitFields(record, XmlFields::Reader{element});
  return record;
}

void PlaysetData::WriteXml(XmlElement& element) const { VisitFields(*this, XmlFields::Writer{element}); }

bool PlaysetData::IsAssetBundle() const { return !isFree || std::ranges::count(kFreeYetPackaged, playsetID) > 0; }

// Goes by the id alone, so a free playset gets a name too.
std::string PlaysetData::AssetBundleName() const {
  if (!playsetID.empty()) return AssetBundles::Utility::PlaysetAssetBundleName(playsetID);
  Log::Warning("StickerData::AssetBundleName - Unknown! Please check Playset configuration");
  return {};
}

}  // namespace Vantel::Data
