#pragma once

#include "content/data/data_service_interface.h"
#include "content/data/manifests.h"
#include "content/data/order_lists.h"
#include "core/services/singleton.h"

namespace Vantel::Data {

/// Owns the live records: those that the app ships, merged with the child's progress when it is created.
class VantelDataService final : public Quorrin::Core::Singleton<VantelDataService>, public IVantelDataService {
 public:
  bool UnlockSticker(std::string_view stickerID) override;
  void UnlockColoringPage(std::string_view stickerID) override;
  void LockSticker(std::string_view stickerID) override;
  std::shared_ptr<StickerData> UnlockNextColoringPageForSticker(std::string_view stickerID) override;
  std::shared_ptr<StickerData> UnlockNextColoringPageForIp(std::string_view ip) override;
  std::shared_ptr<PlaysetData> GetPlaysetData(std::string_view playsetID) const override;
  std::vector<std::shared_ptr<PlaysetData>>& GetAllPlaysetData() override { return playsetManifest.playsets; }
  std::shared_ptr<StickerData> GetStickerData(std::string_view stickerID) const override;
  StickerList GetStickerDataForUncoloredPages() const override;
  StickerList GetStickerDataForFilter(std::string_view filter) const override;
  StickerList GetOrderedStickerData(StickerDataOrder order) const override;
  bool GetNextPoseForSticker(std::string_view stickerID, std::shared_ptr<StickerData>& stickerData) const override;
  bool ShouldUnlockColoringPageForSticker(std::string_view stickerID) const override { return false; }
  std::vector<std::string> GetAvailablePlaysets() const override;
  std::vector<std::string> GetAvailableStickers() const override;
  std::vector<std::string> GetAvailableFilters() const override;

  /// Throws when a file cannot be written.
  void SaveUserManifests() const;
  /// Spends the count of coloured pages on the first playset that unlocks by count, if it is enough.
  void TryUnlockPlayset();

  /// Loads the filters unless they are there already.
  const std::vector<StickerOrder>& LoadStickerOrderLists();
  void InitializeStickerOrdertManifest();
  // A list that cannot be loaded is logged and left out.
  static std::vector<StickerOrder> StaticLoadStickerOrderLists();
  static std::vector<UnlockOrder> LoadUnlockOrderLists();

  /// Two digits at least.
  static std::string StringifyNumber(std::int64_t number);

 private:
  void OnInitialize() override;
  void OnApplicationQuit() override { SaveUserManifests(); }
  void InitializeStickerManifest();
  void InitializePlaysetManifest();

  StickerManifest stickerManifest;
  PlaysetManifest playsetManifest;
  std::vector<StickerOrder> stickerOrderLists;
  std::vector<UnlockOrder> unlockOrderLists;
};

}  // namespace Vantel::Data
