/*
 * Keeps the one open save together with the scene objects that show its units. StartPlayset loads
 * a save, the middle calls change it in memory, and only SaveCurrentPlayset, also through
 * EndPlayset, writes it. The units are shared pointers, so a change to a unit handed out here
 * reaches the file with the next save.
 */
#include "content/data/playset_save_manager.h"

#include "content/data/data_service.h"

namespace Vantel::Data {
namespace {

int CountTextures(const SaveUnits& units, std::string_view kind) {
  int count = 0;
  for (const auto& unit : units) {
    // A unit without a record adds nothing to the count and is logged.
    if (const auto record = VantelDataService::Instance()->GetStickerData(unit->instanceID.stickerID)) {
      count += record->hasMirrorMask ? 2 : 1;
    } else {
      Log::Error("{} '{}' has no matching data", kind, unit->instanceID.stickerID);
    }
  }
  return count;
}

}  // namespace

SaveUnits PlaysetSaveManager::StartPlayset(const std::string& playsetID) {
  // The old save's scene objects must go too, or GetSceneObject could find a figure of the
  // previous playset.
  DropCurrentPlayset();
  currentSave = PlaysetSave::LoadPlayset(playsetID);
  return CurrentUnits();
}

void PlaysetSaveManager::EndPlayset() {
  SaveCurrentPlayset();
  DropCurrentPlayset();
}

bool PlaysetSaveManager::SaveCurrentPlayset() const {
  if (!currentSave) return true;
  const Status saved = currentSave->SavePlayset();
  if (!saved) Log::Error("The playset '{}' was not saved. {}", currentSave->playsetID, saved.Error());
  return static_cast<bool>(saved);
}

void PlaysetSaveManager::DropCurrentPlayset() {
  currentSave.reset();
  sceneObjects.clear();
}

void PlaysetSaveManager::SetAsideCurrentUnits() {
  if (!currentSave) return;
  std::ranges::move(currentSave->stickers, std::back_inserter(currentSave->stickersAside));
  std::ranges::move(currentSave->props, std::back_inserter(currentSave->propsAside));
  // Moving leaves null pointers behind, which the next save would dereference, so the lists must
  // be emptied.
  currentSave->stickers.clear();
  currentSave->props.clear();
}

std::shared_ptr<PlaysetSaveUnit> PlaysetSaveManager::AddStickerToCurrent(const std::string& stickerID, bool isProp) {
  if (!currentSave) return nullptr;
  // A reference into the save's dictionary, so the raised number is stored with it. If it holds 3,
  // the new unit gets 3 and the dictionary then holds 4.
  int& next = currentSave->instanceDict[stickerID];
  const auto unit = std::make_shared<PlaysetSaveUnit>(StickerInstanceID{stickerID, next});
  // Adding 1 to the largest int would overflow, which is undefined, so counting goes on from 0.
  next = next == std::numeric_limits<int>::max() ? 0 : next + 1;
  currentSave->AddSaveUnit(unit, isProp);
  return unit;
}

// The number of a removed unit is not given back to the dictionary.
void PlaysetSaveManager::RemoveStickerFromCurrent(const std::shared_ptr<PlaysetSaveUnit>& unit) {
  if (currentSave) currentSave->RemoveSaveUnit(unit);
}

SaveUnits PlaysetSaveManager::CurrentUnits() const {
  if (!currentSave) return {};
  SaveUnits units = currentSave->stickers;
  units.insert(units.end(), currentSave->props.begin(), currentSave->props.end());
  return units;
}

void PlaysetSaveManager::RegisterSceneObject(const std::string& stickerID, Ref<SceneObject> obj) {
  if (currentSave) sceneObjects.emplace(stickerID, std::move(obj));
}

void PlaysetSaveManager::UnregisterSceneObject(const std::string& stickerID, const Ref<SceneObject>& obj) {
  // Several copies of a sticker share one key, so the object must match as well. This works
  // without an open save too.
  std::erase_if(sceneObjects, [&](const auto& entry) { return entry.first == stickerID && entry.second == obj; });
}

Ref<SceneObject> PlaysetSaveManager::GetSceneObject(const StickerInstanceID& stickerInstanceID) const {
  // The key narrows the search to copies of one sticker, and the figure's own unit tells which
  // copy it is. Null objects and figures without a unit are passed over.
  for (auto [entry, end] = sceneObjects.equal_range(stickerInstanceID.stickerID); entry != end; ++entry) {
    const Ref<ISavedFigure> figure = entry->second ? entry->second->GetComponent<ISavedFigure>() : nullptr;
    const std::shared_ptr<PlaysetSaveUnit> unit = figure ? figure->SaveData() : nullptr;
    if (unit && unit->instanceID.instance == stickerInstanceID.instance) return entry->second;
  }
  return nullptr;
}

int PlaysetSaveManager::GetUserCompisiteTextureCount() const {
  if (!currentSave) return 0;
  // Counted in its own statement, so that errors about stickers are logged before those about
  // props.
  const int forStickers = CountTextures(currentSave->stickers, "Sticker");
  return forStickers + CountTextures(currentSave->props, "Prop");
}

}  // namespace Vantel::Data
