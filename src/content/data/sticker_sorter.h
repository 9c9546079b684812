#pragma once

#include "content/data/sticker_data.h"

namespace Vantel::Data {

/// The page that the guided first run colours.
inline constexpr std::string_view kTutorialStickerID = "classic_tamberlo.Pack1.Stickers.pipkin_03";

/// The three orders by date put the earliest first.
enum class StickerDataOrder {
  StickerFirst,
  PropFirst,
  ValidFirst,
  InvalidFirst,
  StickerUnlockedFirst,
  ColoringUnlockedFirst,
  ColoringPageUnlockDate,
  MostRecentlyUsed,
  StickerUnlockedDate,
};

class StickerSorter final {
 public:
  explicit StickerSorter(StickerDataOrder type, bool reverse = false) : type(type), reverse(reverse) {}

  /// Negative when `lhs` comes first, and 0 for a tie.
  int Compare(const StickerData& lhs, const StickerData& rhs) const;

  // Each of these keeps the order within its groups.
  static StickerList ReorderWithColoringUnlockedFirst(StickerList list);
  /// Until the tutorial is finished, its page comes before the new ones.
  static StickerList ReorderWithNewFirst(StickerList list);
  /// Free pages, then new ones, then the rest.
  static StickerList ReorderWithFreeFirst(StickerList list);
  static StickerList ReorderWithStickerUnlockedFirst(StickerList list);

 private:
  StickerDataOrder type;
  bool reverse;
};

}  // namespace Vantel::Data

namespace Vantel::Extensions::StickerDataListExtensions {

[[nodiscard]] Data::StickerList SortStickerData(Data::StickerList source, Data::StickerDataOrder order, bool reverse);
[[nodiscard]] Data::StickerList ExcludeByIP(Data::StickerList source, std::string_view tag);
[[nodiscard]] Data::StickerList ExcludeByType(Data::StickerList source, Data::StickerType type);

}  // namespace Vantel::Extensions::StickerDataListExtensions
