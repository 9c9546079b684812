#pragma once

#include <map>

#include "content/data/playset_save.h"
#include "core/services/singleton.h"

namespace Vantel::Data {

/// The component of a placed figure.
class ISavedFigure {
 public:
  virtual std::shared_ptr<PlaysetSaveUnit> SaveData() const = 0;

 protected:
  ~ISavedFigure() = default;
};

/// Holds the save of the playset that is open. While none is, changes do nothing and counts are 0.
class PlaysetSaveManager final : public Quorrin::Core::Singleton<PlaysetSaveManager> {
 public:
  using PlaysetSave = Data::PlaysetSave;

  /// Opens a playset's save in place of the current one, which is not written. Gives its stickers, then its props.
  SaveUnits StartPlayset(const std::string& playsetID);
  /// A save that cannot be written, as on a full disk, is logged as an error and the child plays on.
  void EndPlayset();
  /// Whether the save was written, or there was none.
  bool SaveCurrentPlayset() const;
  /// Closes the save without writing it.
  void DropCurrentPlayset();
  /// Takes the units of the open save out of play until it is closed. They stay in its file.
  void SetAsideCurrentUnits();

  /// A new unit, with an instance number that this save has never given; none while no save is open.
  std::shared_ptr<PlaysetSaveUnit> AddStickerToCurrent(const std::string& stickerID, bool isProp);
  void RemoveStickerFromCurrent(const std::shared_ptr<PlaysetSaveUnit>& unit);
  /// The stickers, then the props, also those that have no figure.
  SaveUnits CurrentUnits() const;

  void RegisterSceneObject(const std::string& stickerID, Ref<SceneObject> obj);
  void UnregisterSceneObject(const std::string& stickerID, const Ref<SceneObject>& obj);
  Ref<SceneObject> GetSceneObject(const StickerInstanceID& stickerInstanceID) const;

  int GetSavedCount() const { return static_cast<int>(CurrentUnits().size()); }
  /// One for each unit, and two where the sticker has a mirror mask.
  int GetUserCompisiteTextureCount() const;

 private:
  std::optional<PlaysetSave> currentSave;
  std::multimap<std::string, Ref<SceneObject>> sceneObjects;
};

}  // namespace Vantel::Data
