#pragma once

#include "platform/scene/component.h"
#include "playset/interactables/interactable.h"

namespace Vantel::Playset {
class StickerController;
}

namespace Vantel::Playset::BrambelCarnival {

/// Shrinks a sticker that is too big for the slot on its object.
class WallSlotScaler final : public Component, public IInteractable {
 public:
  /// The factor for a sticker of that size. One that is too wide is fitted by its width alone.
  static std::optional<float> FitFactor(float width, float height);

  void OnAwake() override;
  void OnStart() override {}

 private:
  void OnStickerPlaced(Ref<StickerController> stickerController);
};

}  // namespace Vantel::Playset::BrambelCarnival
