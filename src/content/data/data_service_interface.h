#pragma once

#include "content/data/playset_data.h"
#include "content/data/sticker_sorter.h"

namespace Vantel::Data {

/// The records of pages and playsets, and the child's progress. A look-up gives none for an id that it does not have.
/// The unlocks save at once, and throw when that fails.
class IVantelDataService {
 public:
  virtual ~IVantelDataService() = default;

  /// False for an unknown id. These two throw when the manifest cannot be written, and leave the record as it was.
  virtual bool UnlockSticker(std::string_view stickerID) = 0;
  virtual void UnlockColoringPage(std::string_view stickerID) = 0;
  /// Takes back the unlock of a sticker whose painting was not kept. The record is locked even when the manifest cannot
  /// be written, and then it throws: a sticker with no painting is locked again at the next start too.
  virtual void LockSticker(std::string_view stickerID) = 0;
  // No page is ever locked for colouring, so these two never find one.
  virtual std::shared_ptr<StickerData> UnlockNextColoringPageForSticker(std::string_view stickerID) = 0;
  virtual std::shared_ptr<StickerData> UnlockNextColoringPageForIp(std::string_view ip) = 0;

  virtual std::shared_ptr<PlaysetData> GetPlaysetData(std::string_view playsetID) const = 0;
  virtual std::vector<std::shared_ptr<PlaysetData>>& GetAllPlaysetData() = 0;
  virtual std::shared_ptr<StickerData> GetStickerData(std::string_view stickerID) const = 0;
  virtual StickerList GetStickerDataForUncoloredPages() const = 0;
  /// An unknown filter is logged, and has none.
  virtual StickerList GetStickerDataForFilter(std::string_view filter) const = 0;
  virtual StickerList GetOrderedStickerData(StickerDataOrder order) const = 0;
  /// The same character's next pose, wrapping round to the first. Without another it gives false and a blank record.
  virtual bool GetNextPoseForSticker(std::string_view stickerID, std::shared_ptr<StickerData>& stickerData) const = 0;
  virtual bool ShouldUnlockColoringPageForSticker(std::string_view stickerID) const = 0;

  virtual std::vector<std::string> GetAvailablePlaysets() const = 0;
  virtual std::vector<std::string> GetAvailableStickers() const = 0;
  virtual std::vector<std::string> GetAvailableFilters() const = 0;
};

}  // namespace Vantel::Data
