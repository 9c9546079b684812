#pragma once

#include "content/data/playset_save.h"
#include "platform/scene/scene_object.h"

inline namespace Engine {
struct PointerEvent;
}

namespace Vantel::Playset {

class ISlotInteractable;
class IStickerBook;

using SlotPairs = std::vector<std::pair<Ref<ISlotInteractable>, Ref<SceneObject>>>;

/// Builds the figures of a playset, dressed in the child's paintings, which arrive a few frames later. What cannot be
/// built is logged, and gives none.
class StickerFactory final {
 public:
  /// Adds a unit to the open save, and takes it out again when the figure cannot be built.
  static Ref<SceneObject> CreateSticker(const std::string& stickerID);
  /// The same, under a finger that is down.
  static Ref<SceneObject> CreateSticker(const std::string& stickerID, const PointerEvent& pointer);
  /// For a unit that the save has already. It is hung on its parent, if that stands, but not put into its slot.
  static Ref<SceneObject> CreateSticker(const std::shared_ptr<Data::PlaysetSaveUnit>& saveUnit);

  /// Restores a whole save, with its stacks and slots, in whatever order it lists them. A unit that cannot be built
  /// stays in the save, as do the props on it; only one whose parent is not in the save is dropped. A unit seated in a
  /// separate room waits in the save, without a figure.
  static std::vector<Ref<SceneObject>> CreateStickers(const Data::SaveUnits& saveUnits, const SlotPairs& slots);

  /// A room that is built only while it is open: its root's name ends the ids of its slots. A restore leaves the
  /// stickers saved in its seats to the room.
  static void AddSeparateRoom(const std::string& rootName);
  /// Builds the stickers of the open save whose slots are among these and that have no figure, each in its slot.
  static std::vector<Ref<SceneObject>> PutBackSeatedStickers(const SlotPairs& slots);

  /// Takes it out of the scene and the save, with the props on it.
  static void RemoveSticker(const std::string& stickerID, const Ref<SceneObject>& obj);
  static void SetActiveTouchOnSticker(const Ref<SceneObject>& sticker, const PointerEvent& pointer);

  // The scene controller sets these before it builds any.
  static inline Ref<IStickerBook> stickerSelectMenu;
  static inline float stickerScale = 1;
};

}  // namespace Vantel::Playset
