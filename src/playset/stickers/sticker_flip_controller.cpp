/*
 * Turns a sticker by negating its horizontal scale and, where one exists, putting on a separate
 * mirrored painting. Mirrored means facing away from the page's own direction, whichever that is.
 */
#include "playset/stickers/sticker_flip_controller.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset {

// currentDirection copies originalDirection, which works because that member is declared first.
StickerFlipController::StickerFlipController(StickerController& sticker, Shared<Material> stickerMaterial,
                                             Shared<Material> customMirroredMaterial)
    : sticker(sticker),
      originalDirection(sticker.StickerData()->facing),
      currentDirection(originalDirection),
      stickerMaterial(std::move(stickerMaterial)),
      customMirroredMaterial(std::move(customMirroredMaterial)) {
  SetStickerFrontMaterial(false);
}

void StickerFlipController::SetFacingDirection(Data::StickerFacing newDirection) {
  if (std::exchange(currentDirection, newDirection) == newDirection) return;
  SetStickerFrontMaterial(IsMirrored());

  // Judged in the world, since a slot may be mirrored itself.
  Transform& transform = *sticker.GetTransform();
  // An unmirrored sticker in a slot of world scale -1 has a negative world scale itself, so its
  // local x is negated and it reads the right way round again.
  if ((transform.WorldScale().x < 0) != IsMirrored()) transform.SetLocalScale(transform.LocalScale() * Vec3(-1, 1, 1));
}

void StickerFlipController::SetStickerFrontMaterial(bool isMirrored) {
  // Without a mirrored material the ordinary painting stays on and simply appears reversed.
  const Shared<Material>& face = isMirrored && customMirroredMaterial ? customMirroredMaterial : stickerMaterial;
  const Ref<Renderer> renderer = sticker.RendererObject()->GetComponent<Renderer>();
  renderer->SetMaterial(face, kFaceSlot);
  renderer->SetMaterial(face, kEdgeSlot);
}

}  // namespace Vantel::Playset
