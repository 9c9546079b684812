#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/date_time.h"

inline namespace Engine {
struct XmlElement;
}

namespace Vantel::Data {

enum class StickerType { Sticker, Prop, PlaysetDrawing };

/// `Invalid` stands for the record's own facing.
enum class StickerFacing { Left, Right, Invalid };

/// The names are part of the file names of the child's pictures.
enum class StickerImageType {
  Color,
  LineArt,
  UI_512,
  Mask_512,
  CustomMirrorMask_1024,
  UserComposite,
  UserCompositeCustomMirrored,
  UserColor,
  UserUI_512,
};

/// One colouring page and the sticker that it becomes. Everyone shares the same record, so a change made to it is
/// stored with the next save of the manifest.
struct StickerData {
  /// Throws for a value that does not fit its field.
  static StickerData FromXml(const XmlElement& element);
  void WriteXml(XmlElement& element) const;
  /// Takes what an update of the app may change from the built-in record, and keeps the child's progress.
  void UpdateFrom(const StickerData& other);

  /// Also true while the sticker's package is not on the device.
  bool IsStickerLocked() const;
  /// Its art lies in a package that is not on the device.
  bool NeedsDownload() const;
  /// No page is ever locked for colouring, whatever is stored.
  bool IsColoringLocked() const { return false; }
  bool IsAssetBundle() const { return !isFree; }
  /// Empty, with a logged error, for a prop or a record without a world.
  std::string AssetBundleName() const;

  /// A path in the embedded resources when the record is free, and otherwise in its package.
  std::string GetEmbeddedItemPath(std::string_view folder, std::string_view prefix, std::string_view suffix = {}) const;
  std::string meshPath() const { return GetEmbeddedItemPath("Models", "mdl"); }
  std::string ColoringVOPath() const { return GetEmbeddedItemPath("Vo", "vo"); }
  std::string EmbeddedColorPath() const { return TexturePath("color"); }
  std::string LineArtPath() const { return TexturePath("line_art_alpha"); }
  std::string EmbeddedUIPath() const { return TexturePath("ui_512"); }
  std::string EmbeddedUIMaskPath() const { return TexturePath("mask_512"); }
  std::string EmbeddedMirrorMaskPath() const { return TexturePath("mirror_mask_1024"); }
  std::string EmbeddedFillMaskPath() const { return TexturePath("fill_regions_1024"); }

  /// In the profile, without an extension.
  std::string GetUserImagePath(std::string_view suffix) const;
  std::string UserCompositePath() const { return GetUserImagePath("UserComposite"); }
  std::string UserCompositeCustomMirroredPath() const { return GetUserImagePath("UserCompositeCustomMirrored"); }
  std::string UserColorPath() const { return GetUserImagePath("UserColor"); }
  std::string UserUIPath() const { return GetUserImagePath("UserUI_512"); }

  std::string stickerID;  // world.pack.kind.name_NN
  StickerType type = StickerType::Sticker;
  StickerFacing facing = StickerFacing::Invalid;
  bool isFree = false;  // Its art ships inside the app.
  bool isScan = false;
  bool hasMirrorMask = false;
  std::string ip;  // the world
  DateTime pageUnlockDate;
  bool isColoringPageNewlyUnlocked = false;
  DateTime lastUsedDate;
  DateTime stickerUnlockDate;
  bool isStickerNewlyUnlocked = false;
  bool wasRecentlyColored = false;
  bool isStickerLocked = true;
  bool isColoringLocked = false;

 private:
  std::string TexturePath(std::string_view suffix) const { return GetEmbeddedItemPath("Textures", "tex", suffix); }
};

using StickerList = std::vector<std::shared_ptr<StickerData>>;

}  // namespace Vantel::Data
