/*
 * Turns a list of ready-made stickers into saved pictures and unlocked records. The Describe
 * functions name the fields of the list, SaveToUserData walks it, and Apply handles one entry: it
 * looks up the record, loads and stores the pictures, then unlocks. The pictures come first, since
 * the unlocking hangs on their success.
 */
#include "content/data/manual_sticker_unlocker.h"

#include "content/data/data_service_interface.h"
#include "content/data/user_images.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "platform/scene/schema.h"

namespace Vantel::Data {

void ManualStickerUnlocker::StickerTextureData::Describe(Schema<StickerTextureData>& schema) {
  schema.Field("stickerID", &StickerTextureData::stickerID);
  schema.Field("uiTexture", &StickerTextureData::uiTexture);
  schema.Field("colorTexture", &StickerTextureData::colorTexture);
  schema.Field("compositeImage", &StickerTextureData::compositeImage);
  schema.Field("shouldUnlockNextColoringPage", &StickerTextureData::shouldUnlockNextColoringPage);
}

void ManualStickerUnlocker::Describe(Schema<ManualStickerUnlocker>& schema) {
  schema.Field("textureDataList", &ManualStickerUnlocker::textureDataList);
}

void ManualStickerUnlocker::SaveToUserData() const {
  const Ref<IVantelDataService> data = ServiceContainer::GetService<IVantelDataService>();
  // Each entry has its own guard, so an exception from one ends only that entry.
  for (const StickerTextureData& entry : textureDataList) Guarded([&] { Apply(entry, *data); });
}

void ManualStickerUnlocker::Apply(const StickerTextureData& entry, IVantelDataService& data) {
  using namespace DataServiceExtensions;
  using namespace UserStickerQualitySettings;

  const auto record = data.GetStickerData(entry.stickerID);
  if (!record) return Log::Error("The default sticker '{}' has no record.", entry.stickerID);
  // Both must hold for a skip: an unlocked sticker is still rewritten until the tutorial is
  // finished, and a locked one is written even after that.
  if (!record->IsStickerLocked() && Ozzet::Tutorial::Tutorial::Get()->IsFinishedTutorial()) return;

  const auto load = [](const std::string& path) { return Resources().Require<Texture>(path)->Pixels(); };
  // As a painting: the sticker is unlocked only with all of its pictures, and a sticker still locked is tried again
  // at the next start.
  const bool saved = TrySaveUserImages(
      entry.stickerID,
      {{StickerImageType::UserUI_512, load(entry.uiTexture)},
       {StickerImageType::UserColor, load(entry.colorTexture)},
       {StickerImageType::UserComposite, ScaleTexture(load(entry.compositeImage), TextureWidth(), TextureHeight())}},
      [&] {
        data.UnlockColoringPage(entry.stickerID);
        data.UnlockSticker(entry.stickerID);
      });
  // Left out when the saving failed, so that the next page does not open ahead of this sticker.
  if (saved && entry.shouldUnlockNextColoringPage) data.UnlockNextColoringPageForSticker(entry.stickerID);
}

}  // namespace Vantel::Data
