/*
 * Stores what was placed in a playset as one XML file per playset id, and reads it back. The Visit
 * helpers name the attributes once for both directions, and WriteUnits and ReadUnits handle a
 * whole list with them. Units set aside share the file's lists with those in play, so a load
 * returns them all as ordinary units.
 */
#include "content/data/playset_save.h"

#include "content/data/xml_fields.h"
#include "platform/base/log.h"
#include "platform/storage/profile.h"

namespace Vantel::Data {
namespace {

void VisitID(auto& id, auto fields) {
  fields.Attribute("StickerID", id.stickerID);
  fields.Attribute("Instance", id.instance);
}

void VisitPosition(auto& position, auto fields) {
  fields.Attribute("x", position.x);
  fields.Attribute("y", position.y);
  fields.Attribute("z", position.z);
}

void WriteUnits(const SaveUnits& units, XmlElement& list) {
  using XmlFields::Writer;
  for (const auto& unit : units) {
    XmlElement& element = list.Add("SaveUnit");
    VisitID(unit->instanceID, Writer{element.Add("StickerID")});
    // A position that is no number could not be read back, and would cost the whole save.
    if (unit->position && std::isfinite(glm::length(*unit->position))) {
      VisitPosition(*unit->position, Writer{element.Add("Position")});
    }
    if (unit->parentInstanceID) VisitID(*unit->parentInstanceID, Writer{element.Add("ParentID")});
    element.Add("FacingDirection", EnumName(unit->facingDirection));
    Writer{element}.Child("slotID", unit->slotID);
  }
}

SaveUnits ReadUnits(const XmlElement& root, const char* list) {
  using XmlFields::Reader;
  SaveUnits units;
  for (const XmlElement* element : XmlFields::Items(root, list, "SaveUnit")) {
    // A unit that names no sticker is passed over, and the rest of the list still loads.
    if (!element->Child("StickerID")) continue;
    // The unit lives on the heap, so this reference holds even when the vector grows.
    PlaysetSaveUnit& unit = *units.emplace_back(std::make_shared<PlaysetSaveUnit>());
    VisitID(unit.instanceID, Reader{*element->Child("StickerID")});
    if (const XmlElement* position = element->Child("Position"))
      VisitPosition(unit.position.emplace(), Reader{*position});
    if (const XmlElement* parent = element->Child("ParentID"))
      VisitID(unit.parentInstanceID.emplace(), Reader{*parent});
    // Without this element the unit keeps its default, Left.
    if (const XmlElement* facing = element->Child("FacingDirection")) {
      unit.facingDirection = XmlFields::FromText<StickerFacing>(facing->text);
    }
    unit.slotID = element->ChildText("slotID");
  }
  return units;
}

/// Every other character becomes "?".
std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  for (const unsigned char byte : utf8) {
    const bool continuesCharacter = (byte & 0xc0) == 0x80;
    if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return ascii;
}

FilePath PathOf(const std::string& playsetID) { return PlaysetSave::Folder() / (playsetID + ".xml"); }

}  // namespace

FilePath PlaysetSave::Folder() { return Profile::Folder() / "PlaysetSaves"; }

PlaysetSave PlaysetSave::LoadPlayset(const std::string& playsetID) {
  const FilePath path = PathOf(playsetID);
  if (!Files::Exists(path)) return {playsetID};
  try {
    const XmlElement root = XmlFields::ParseDocument(*Files::ReadText(path), "PlaysetSave");
    // The id comes from the caller. The PlaysetID attribute in the file is not compared with it.
    PlaysetSave save{playsetID, ReadUnits(root, "Stickers"), ReadUnits(root, "Props")};
    // A sticker in a slot may lack a position, so only one with neither is dropped. Props are not
    // filtered.
    std::erase_if(save.stickers, [](const auto& unit) { return !unit->position && unit->slotID.empty(); });
    if (const XmlElement* instances = root.Child("Instances")) save.instanceDict.ReadXml(*instances);
    return save;
  } catch (const std::exception& error) {
    Log::Error("The save of the playset '{}' is damaged, so it starts afresh: {}", playsetID, error.what());
    // Moved away so that the next save does not write over the damaged file. If the move fails,
    // that is only logged and play still starts afresh.
    if (const Status moved = Files::SetAside(path); !moved) Log::Error("{}", moved.Error());
    return {playsetID};
  }
}

Status PlaysetSave::SavePlayset() const {
  XmlElement root{"PlaysetSave"};
  root.Set("PlaysetID", playsetID);
  XmlElement& stickerList = root.Add("Stickers");
  // The units aside go first, and each list is filled before the root gets its next child.
  WriteUnits(stickersAside, stickerList);
  WriteUnits(stickers, stickerList);
  XmlElement& propList = root.Add("Props");
  WriteUnits(propsAside, propList);
  WriteUnits(props, propList);
  instanceDict.WriteXml(root.Add("Instances"));
  return Files::WriteText(PathOf(playsetID), ToAscii(root.ToDocument("us-ascii")));
}

void PlaysetSave::AddSaveUnit(std::shared_ptr<PlaysetSaveUnit> unit, bool isProp) {
  (isProp ? props : stickers).push_back(std::move(unit));
}

void PlaysetSave::RemoveSaveUnit(const std::shared_ptr<PlaysetSaveUnit>& unit) {
  const std::shared_ptr<PlaysetSaveUnit> held = unit;  // The argument may lie in one of the lists.
  // This compares pointers, not ids, so an equal copy of the unit would not be removed. Erasing
  // shifts the elements, and a reference into the list could come to name another unit midway; the
  // held copy cannot.
  std::erase(stickers, held);
  std::erase(props, held);
}

}  // namespace Vantel::Data
