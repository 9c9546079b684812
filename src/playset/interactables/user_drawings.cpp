/*
 * Links props and placed stickers to the colouring page they belong to, and shows the user's
 * painting on them. The sticker controller looks for restored stickers whose page is on its list
 * and gives each a CustomizablePlaysetSticker, whose Setup subscribes to taps and starts loading
 * the picture. UserDrawing does the same job for a fixed prop from its own fields. Both end in one
 * shared helper that opens the page.
 */
#include "playset/interactables/user_drawings.h"

#include "content/data/data_service_interface.h"
#include "content/data/user_images.h"
#include "content/packages/asset_manager_interface.h"
#include "core/audio/audio_service_interface.h"
#include "core/services/service_container.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "playset/scene/playset_service.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset {
namespace {

using Data::DataServiceExtensions::TryLoadUserTexture;

// The selection sound comes before the check, so it is heard even when the playset is missing or
// does not allow colouring to open.
void OpenPage(const std::string& stickerID) {
  PlaySystemSFX(SystemSFX::UI_Select_Item);
  const Ref<PlaysetService> playset = ServiceContainer::GetService<PlaysetService>();
  if (playset && playset->CanOpenColoring) playset->OpenColouring(stickerID, UI::Common::MenuState::PlaysetMenu);
}

// Previews of free pages are loaded from the built-in resources, the others from the page's asset
// bundle.
Shared<Texture> LoadPreview(const Data::StickerData& record) {
  if (record.isFree) return Resources().Load<Texture>(record.EmbeddedUIPath());
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  return assets->GetResource<Texture>(record.AssetBundleName(), record.EmbeddedUIPath());
}

}  // namespace

// Meant to be called once for each component, since every call adds another listener. The record
// is stored first because both the tap handler and the texture task read it.
void CustomizablePlaysetSticker::Setup(std::shared_ptr<Data::StickerData> record) {
  stickerData = std::move(record);
  // A sticker that can already be tapped keeps its component, and the new listener joins those it
  // has.
  Ref<TappableInteractable> trigger = GetComponent<TappableInteractable>();
  if (!trigger) trigger = Object()->AddComponent<TappableInteractable>();
  trigger->Tapped().AddListener({this, &CustomizablePlaysetSticker::OnTapped});
  StartTask(LoadStickerTexture());
}

Task CustomizablePlaysetSticker::LoadStickerTexture() {
  co_await NextFrame();
  const Shared<Texture> painting = TryLoadUserTexture(stickerData->stickerID, Data::StickerImageType::UserComposite);
  const Ref<StickerController> sticker = GetComponent<StickerController>();
  // The mirrored face may be the one that shows, and it is about to be dropped.
  sticker->FlipController().SetStickerFrontMaterial(false);
  const Shared<Material> face =
      sticker->RendererObject()->GetComponent<Renderer>()->SharedMaterial(StickerFlipController::kFaceSlot);
  // The material is changed in place, and the same one is then given to the mirrored side, so both
  // faces show the same picture. A painting takes precedence over the preview.
  face->SetMainTexture(painting ? painting : LoadPreview(*stickerData));
  sticker->FlipController().OverrideMirroredMaterial(face);
}

Task CustomizablePlaysetSticker::DelayedCustomize() {
  constexpr double kSecondsForTheWobble = 0.5;
  // The page opens half a second after the tap, which leaves time for the wobble to be seen.
  co_await Seconds(kSecondsForTheWobble);
  OpenPage(stickerData->stickerID);
}

void CustomizablePlaysetStickerController::Describe(Schema<CustomizablePlaysetStickerController>& schema) {
  schema.Field("stickerIDs", &CustomizablePlaysetStickerController::stickerIDs);
  schema.Priority(1000);  // After the scene controller has restored the stickers.
}

// Checks neither the list of pages nor whether the sticker was set up before; both are left to the
// caller.
void CustomizablePlaysetStickerController::SetupCustomizableSticker(StickerController& sticker) {
  sticker.Object()->AddComponent<CustomizablePlaysetSticker>()->Setup(sticker.StickerData());
}

void CustomizablePlaysetStickerController::SetupRestoredStickers() const {
  for (const Ref<StickerController>& sticker : FindComponents<StickerController>()) {
    // This search runs from both Start and OnStart. Skipping stickers that already have the
    // component keeps a second pass from subscribing to their taps twice, while stickers that
    // arrived in between are still picked up.
    if (sticker->GetComponent<CustomizablePlaysetSticker>()) continue;
    if (std::ranges::count(stickerIDs, sticker->StickerData()->stickerID) > 0) SetupCustomizableSticker(*sticker);
  }
}

namespace Interactables {

void UserDrawing::Describe(Schema<UserDrawing>& schema) {
  schema.Field("stickerID", &UserDrawing::stickerID);
  schema.Field("defaultTexture", &UserDrawing::defaultTexture);
  schema.Field("drawingRenderer", &UserDrawing::drawingRenderer);
  schema.Field("materialIndex", &UserDrawing::materialIndex);
  schema.Field("trigger", &UserDrawing::trigger);
}

void UserDrawing::OnTrigger() { OpenPage(stickerID); }

// The texture is chosen once, here. A default given through SetDefaultTex therefore has to arrive
// before Start to be shown.
void UserDrawing::Start() {
  if (trigger) trigger->Tapped().AddListener({this, &UserDrawing::OnTrigger});
  const auto record = ServiceContainer::GetService<Data::IVantelDataService>()->GetStickerData(stickerID);
  // A page with no record counts as not coloured and gets the default texture, as a locked one
  // does.
  const bool isColoured = record && !record->IsStickerLocked();
  drawingRenderer->OwnMaterial(materialIndex)
      ->SetMainTexture(isColoured ? TryLoadUserTexture(stickerID, Data::StickerImageType::UserComposite)
                                  : defaultTexture);
}

}  // namespace Interactables
}  // namespace Vantel::Playset
