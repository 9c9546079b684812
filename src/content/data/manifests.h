#pragma once

#include "content/data/playset_data.h"
#include "content/data/sticker_data.h"
#include "platform/storage/files.h"

// Each manifest exists twice: as shipped, and in the profile with the child's progress. One that is missing or damaged
// loads as empty, with a line in the log; a damaged file of the profile is also set aside. A failed save throws, and
// leaves the old file whole.

namespace Vantel::Data {

struct StickerManifest {
  static StickerManifest LoadEmbedded();
  static StickerManifest LoadUser();
  static StickerManifest LoadFromStream(std::string_view document);
  static void DeleteUserData();

  std::string ToDocument() const;
  void Save(const FilePath& path) const;
  void SaveUser() const;

  std::shared_ptr<StickerData> Find(std::string_view stickerID) const;

  StickerList stickers;  // No id stands twice.
};

struct PlaysetManifest {
  static PlaysetManifest LoadEmbedded();
  static PlaysetManifest LoadUser();
  static PlaysetManifest LoadFromStream(std::string_view document);
  static void DeleteUserData();

  std::string ToDocument() const;
  void Save(const FilePath& path) const;
  void SaveUser() const;

  std::shared_ptr<PlaysetData> Find(std::string_view ID) const;
  bool ContainsPlayset(std::string_view ID) const { return Find(ID) != nullptr; }
  void RemovePlayset(std::string_view ID);

  std::vector<std::shared_ptr<PlaysetData>> playsets;
};

}  // namespace Vantel::Data
