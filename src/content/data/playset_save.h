#pragma once

#include <optional>

#include "content/data/sticker_data.h"
#include "core/utils/serializable_dictionary.h"
#include "platform/math/math.h"
#include "platform/storage/files.h"

namespace Vantel::Data {

/// Which sticker, and which of its copies in a playset.
struct StickerInstanceID {
  bool operator==(const StickerInstanceID&) const = default;

  std::string stickerID;
  int instance = 0;
};

using SerializableVector3 = Vec3;

/// One placed sticker or prop. Whoever moves the figure writes its fields.
struct PlaysetSaveUnit {
  StickerInstanceID instanceID;
  /// Relative to the parent figure, if there is one. Nothing until the figure is first put down.
  std::optional<SerializableVector3> position;
  /// The figure that a prop was set onto.
  std::optional<StickerInstanceID> parentInstanceID;
  StickerFacing facingDirection = StickerFacing::Left;
  std::string slotID;  // empty outside a slot
};

using SaveUnits = std::vector<std::shared_ptr<PlaysetSaveUnit>>;

/// What the child has placed in one playset, in the order of placing.
struct PlaysetSave {
  /// The profile's folder of all saves.
  static FilePath Folder();
  /// A fresh save when there is no file. A damaged file is logged and set aside. Stickers that were never put down are
  /// dropped.
  static PlaysetSave LoadPlayset(const std::string& playsetID);
  /// A failure leaves the old file whole.
  Status SavePlayset() const;

  void AddSaveUnit(std::shared_ptr<PlaysetSaveUnit> unit, bool isProp);
  void RemoveSaveUnit(const std::shared_ptr<PlaysetSaveUnit>& unit);

  std::string playsetID;
  SaveUnits stickers, props;
  /// Units out of play, as while the tutorial runs: they have no figures and count for nothing, and are written before
  /// the others, so that the child finds them again once they are back in play at the next load.
  SaveUnits stickersAside, propsAside;
  /// The next instance number of each sticker.
  Core::SerializableDictionary<std::string, int> instanceDict;
};

}  // namespace Vantel::Data
