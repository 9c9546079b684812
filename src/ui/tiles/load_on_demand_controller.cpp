/*
 * Works through a queue of tiles with one load task at a time. Update picks the next tile whose
 * flags say it still wants a picture, and LoadImage loads the texture, wraps it in a material and
 * hands it back through OnImageLoaded. A failed load of the main picture is answered with null, so
 * the tile stops waiting.
 */
#include "ui/tiles/load_on_demand_controller.h"

#include "content/data/sticker_data.h"
#include "content/data/user_images.h"
#include "platform/graphics/material.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"
#include "platform/storage/files.h"
#include "ui/tiles/load_on_demand_button.h"

namespace Vantel::UI::Common {
namespace {

constexpr Color SilhouetteColor{0.1f, 0.1f, 0.1f, 1};

enum class TileLook { Page, Painting, Sticker, Silhouette };

std::string PaintingPath(const Data::StickerData& record) {
  return Data::DataServiceExtensions::GetFullUserImagePath(record.stickerID, Data::StickerImageType::UserUI_512);
}

TileLook LookOf(const LoadOnDemandButton& tile) {
  // A page shows the user's painting as soon as its file exists, and the embedded picture until
  // then. A sticker's look depends only on its lock.
  if (tile.IsPageTile()) return Files::Exists(PaintingPath(*tile.stickerData)) ? TileLook::Painting : TileLook::Page;
  return tile.stickerData->IsStickerLocked() ? TileLook::Silhouette : TileLook::Sticker;
}

Future<Shared<Texture>> LoadPicture(TileLook look, const Data::StickerData& record) {
  if (look == TileLook::Page) return Resources().LoadAsync<Texture>(record.EmbeddedUIPath());
  if (look == TileLook::Silhouette) return Resources().LoadAsync<Texture>(record.EmbeddedUIMaskPath());
  // Paintings and unlocked stickers both come from the user's file. The path is copied into the
  // lambda, so the background work does not need the record.
  return RunInBackground([path = PaintingPath(record)] {
    Shared<Texture> texture = Texture::Create(*Data::DataServiceExtensions::ReadUserImage(path));
    texture->name = path;
    return texture;
  });
}

}  // namespace

void LoadOnDemandController::Describe(Schema<LoadOnDemandController>& schema) {
  schema.Field("screenArea", &LoadOnDemandController::screenArea);
}

Rect LoadOnDemandController::ScreenRect() const {
  return screenArea ? screenArea->WorldRect() : Rect::Between({}, Screen::Size());
}

void LoadOnDemandController::StopLoading(const Ref<LoadOnDemandButton>& tile) {
  // Tiles call this whenever they are hidden while loading, also from the queue; the comparison
  // keeps them from stopping another tile's load.
  if (tile == currentLoadingbutton) loadImageCoroutine.Stop();
}

void LoadOnDemandController::Update() {
  // Unwanted tiles are skipped within the same frame: with one hidden and one visible tile queued,
  // the visible one starts in this call. The loop ends once a task is running.
  while (!loadImageCoroutine.IsRunning() && !buttonsToLoad.empty()) {
    currentLoadingbutton = buttonsToLoad.front();
    buttonsToLoad.pop_front();
    // The reference is tested first, since the tile may have been destroyed while it waited.
    if (currentLoadingbutton && currentLoadingbutton->isVisible && currentLoadingbutton->isLoading) {
      loadImageCoroutine = StartTask(LoadImage(currentLoadingbutton));
    }
  }
}

Task LoadOnDemandController::LoadImage(Ref<LoadOnDemandButton> tile) {
  // The record and the look are fixed before the first wait, so the whole load works from one
  // sticker even if the tile is reset.
  const std::shared_ptr<Data::StickerData> record = tile->stickerData;
  const TileLook look = LookOf(*tile);

  Shared<Texture> picture;
  try {
    const Future<Shared<Texture>> load = LoadPicture(look, *record);
    picture = co_await load;
  } catch (const std::exception& failure) {
    Log::Error("{} file://{}", failure.what(), PaintingPath(*record));
  }
  // An exception and an empty result both arrive here. The tile keeps its loader picture and still
  // tells its listener.
  if (!picture) {
    if (look == TileLook::Silhouette) Log::Error("Failed to silhouette mask at [{}].", record->EmbeddedUIMaskPath());
    tile->OnImageLoaded(nullptr);
    co_return;
  }

  const Shared<Material> material = Material::Create(look == TileLook::Sticker ? "Vantel/MaskingShader" : "UI/Default");
  material->SetMainTexture(picture);
  if (look == TileLook::Silhouette) material->SetMainColor(SilhouetteColor);
  // The mask that a locked sticker shows as a dark shape cuts out an unlocked one here. The tile
  // gets the material only after the mask has come, so the painting does not appear uncut.
  if (look == TileLook::Sticker) {
    const Future<Shared<Texture>> mask = LoadPicture(TileLook::Silhouette, *record);
    co_await mask;
    material->SetTexture("_MaskTex", mask.Get());
  }
  tile->OnImageLoaded(material);
}

}  // namespace Vantel::UI::Common
