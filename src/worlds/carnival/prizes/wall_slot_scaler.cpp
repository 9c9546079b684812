/*
 * Listens to the slot on its own object and rescales a sticker when it is placed or loaded there,
 * if it exceeds the limits.
 */
#include "worlds/carnival/prizes/wall_slot_scaler.h"

#include "playset/interactables/slot_interactable.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset::BrambelCarnival {

namespace {

constexpr float kMaxWidth = 3.5f;
constexpr float kMaxHeight = 3;

}  // namespace

std::optional<float> WallSlotScaler::FitFactor(float width, float height) {
  // A width of 7 gives 3.5 / 7 = 0.5. A sticker 2 wide and 4 high gives 3 / 4 = 0.75. At or below
  // both limits there is no factor, and the scale is left alone.
  if (width > kMaxWidth) return kMaxWidth / width;
  if (height > kMaxHeight) return kMaxHeight / height;
  return std::nullopt;
}

void WallSlotScaler::OnAwake() {
  const auto slot = GetComponent<SlotInteractable>();
  for (auto* event : {&slot->StickerPlaced(), &slot->StickerLoadedInSlot()}) {
    event->RemoveListener({this, &WallSlotScaler::OnStickerPlaced});
    event->AddListener({this, &WallSlotScaler::OnStickerPlaced});
  }
}

void WallSlotScaler::OnStickerPlaced(Ref<StickerController> stickerController) {
  if (const auto factor = FitFactor(stickerController->GetWidth(), stickerController->GetHeight())) {
    stickerController->TransformController().SetInteractableScale(Vec3(*factor));
  }
}

}  // namespace Vantel::Playset::BrambelCarnival
