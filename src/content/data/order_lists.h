#pragma once

#include <string>
#include <vector>

// Small documents of the embedded resources. `Parse` throws for one that is malformed or of another kind.

namespace Vantel::Data {

/// The pages of one category tab.
struct StickerOrder {
  static StickerOrder Parse(std::string_view document);
  std::string ToDocument() const;

  std::string orderID;  // the filter's name
  std::vector<std::string> stickers;
};

/// The order in which the pages of a world unlock.
struct UnlockOrder {
  static UnlockOrder Parse(std::string_view document);
  std::string ToDocument() const;

  std::string ip;
  std::vector<std::string> unlockOrderList;
};

/// Names the files of one kind of list.
struct FilePathManifest {
  static FilePathManifest Parse(std::string_view document);
  std::string ToDocument() const;

  std::vector<std::string> filePaths;
};

inline constexpr std::string_view kStickerOrderFolder = "Data/StickerOrderLists/Ozzet_StickerOrderLists/";
inline constexpr std::string_view kStickerOrderManifest = "StickerOrderManifest";
inline constexpr std::string_view kUnlockOrderFolder = "Data/UnlockOrderLists/Ozzet_UnlockOrderLists/";
inline constexpr std::string_view kUnlockOrderManifest = "UnlockOrderManifest";

}  // namespace Vantel::Data
