/*
 * Orders and filters lists of shared sticker records. `CompareForwards` holds the rule for each
 * order, `StickerSorter::Compare` turns it round on request, and `SortStickerData` sorts by the
 * result. The Reorder functions only move groups to the front and keep the order inside them, so
 * when several are chained, the last one applied weighs most. Lists come in by value and their
 * records are dereferenced directly, so a list must hold no null.
 */
#include "content/data/sticker_sorter.h"

#include "core/tutorial/tutorial.h"
#include "platform/base/names.h"

namespace Vantel::Data {
namespace {

int Lesser(const auto& lhs, const auto& rhs) { return lhs < rhs ? -1 : rhs < lhs ? 1 : 0; }

int CompareForwards(StickerDataOrder order, const StickerData& lhs, const StickerData& rhs) {
  switch (order) {
    case StickerDataOrder::StickerFirst:
      // False sorts before true, hence the negated test: a sticker against a prop compares false
      // with true, which gives -1 and puts the sticker first.
      return Lesser(lhs.type != StickerType::Sticker, rhs.type != StickerType::Sticker);
    case StickerDataOrder::PropFirst:
      return Lesser(lhs.type != StickerType::Prop, rhs.type != StickerType::Prop);
    case StickerDataOrder::StickerUnlockedFirst:
      return Lesser(lhs.IsStickerLocked(), rhs.IsStickerLocked());
    case StickerDataOrder::ColoringUnlockedFirst:
      return Lesser(lhs.IsColoringLocked(), rhs.IsColoringLocked());
    case StickerDataOrder::ColoringPageUnlockDate:
      return Lesser(lhs.pageUnlockDate, rhs.pageUnlockDate);
    case StickerDataOrder::MostRecentlyUsed:
      return Lesser(lhs.lastUsedDate, rhs.lastUsedDate);
    case StickerDataOrder::StickerUnlockedDate:
      return Lesser(lhs.stickerUnlockDate, rhs.stickerUnlockDate);
    default:
      Log::Warning("Unimplemented sort for StickerDataOrder type: {}", EnumName(order));
      // A tie for each pair makes the stable sort keep the list's order.
      return 0;
  }
}

StickerList WithFirst(StickerList list, bool (*comesFirst)(const StickerData&)) {
  std::ranges::stable_partition(list, [&](const auto& record) { return comesFirst(*record); });
  return list;
}

bool IsNew(const StickerData& record) { return record.isColoringPageNewlyUnlocked; }

}  // namespace

int StickerSorter::Compare(const StickerData& lhs, const StickerData& rhs) const {
  // A tie stays 0 when negated, so records that tie keep their order in a reversed sort too. That
  // differs from reversing the sorted list.
  return CompareForwards(type, lhs, rhs) * (reverse ? -1 : 1);
}

StickerList StickerSorter::ReorderWithColoringUnlockedFirst(StickerList list) {
  return WithFirst(std::move(list), [](const StickerData& record) { return !record.IsColoringLocked(); });
}

StickerList StickerSorter::ReorderWithNewFirst(StickerList list) {
  list = WithFirst(std::move(list), IsNew);
  if (Ozzet::Tutorial::Tutorial::Get()->IsFinishedTutorial()) return list;

  const auto isTutorialPage = [](const auto& record) { return record->stickerID == kTutorialStickerID; };
  if (const auto found = std::ranges::find_if(list, isTutorialPage); found != list.end()) {
    // This copy of the pointer keeps the record alive while its entry is erased. A reference into
    // the list would dangle after the next line.
    const std::shared_ptr<StickerData> page = *found;
    // Erases each entry with that ID, so a page listed twice ends up in front once.
    std::erase_if(list, isTutorialPage);
    list.insert(list.begin(), page);
  }
  return list;
}

StickerList StickerSorter::ReorderWithFreeFirst(StickerList list) {
  // Free is tested first, so a page that is both free and new ranks 0, among the free ones.
  std::ranges::stable_sort(list, {}, [](const auto& record) { return record->isFree ? 0 : IsNew(*record) ? 1 : 2; });
  return list;
}

StickerList StickerSorter::ReorderWithStickerUnlockedFirst(StickerList list) {
  return WithFirst(std::move(list), [](const StickerData& record) { return !record.IsStickerLocked(); });
}

}  // namespace Vantel::Data

namespace Vantel::Extensions::StickerDataListExtensions {

Data::StickerList SortStickerData(Data::StickerList source, Data::StickerDataOrder order, bool reverse) {
  const Data::StickerSorter sorter(order, reverse);
  std::ranges::stable_sort(source, [&](const auto& lhs, const auto& rhs) { return sorter.Compare(*lhs, *rhs) < 0; });
  return source;
}

Data::StickerList ExcludeByIP(Data::StickerList source, std::string_view tag) {
  std::erase_if(source, [&](const auto& record) { return record->ip == tag; });
  return source;
}

Data::StickerList ExcludeByType(Data::StickerList source, Data::StickerType type) {
  std::erase_if(source, [&](const auto& record) { return record->type == type; });
  return source;
}

}  // namespace Vantel::Extensions::StickerDataListExtensions
