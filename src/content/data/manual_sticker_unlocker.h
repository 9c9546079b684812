#pragma once

#include "platform/scene/data_asset.h"

namespace Vantel::Data {

class IVantelDataService;

/// Ready-made stickers, stored as if the child had coloured them, so that the first playset has something to play with.
class ManualStickerUnlocker final : public DataAsset {
 public:
  /// The pictures are resource paths, since most starts do not need them.
  struct StickerTextureData {
    static void Describe(Schema<StickerTextureData>& schema);

    std::string stickerID;
    std::string uiTexture, colorTexture, compositeImage;
    bool shouldUnlockNextColoringPage = false;
  };

  static void Describe(Schema<ManualStickerUnlocker>& schema);

  /// Until the tutorial is finished it writes all of them again. One that fails is logged, and the others go on.
  void SaveToUserData() const;

  std::vector<StickerTextureData> textureDataList;

 private:
  static void Apply(const StickerTextureData& entry, IVantelDataService& data);
};

}  // namespace Vantel::Data
