#pragma once

#include "content/data/sticker_data.h"
#include "platform/assets/resources.h"

inline namespace Engine {
class Material;
}

namespace Vantel::Playset {

class StickerController;

/// Turns a sticker to face left or right by mirroring it, with all that stands on it.
class StickerFlipController final {
 public:
  /// The material slots of the painting, and of the edge, which wears the paper of its corner.
  static constexpr size_t kFaceSlot = 2, kEdgeSlot = 0;

  StickerFlipController(StickerController& sticker, Shared<Material> stickerMaterial,
                        Shared<Material> customMirroredMaterial);

  Data::StickerFacing CurrentDirection() const { return currentDirection; }
  bool IsMirrored() const { return currentDirection != originalDirection; }
  void SetFacingDirection(Data::StickerFacing newDirection);

  void SetStickerFrontMaterial(bool isMirrored);
  void OverrideMirroredMaterial(Shared<Material> material) { customMirroredMaterial = std::move(material); }

 private:
  StickerController& sticker;
  Data::StickerFacing originalDirection;  // that of the page
  Data::StickerFacing currentDirection;
  Shared<Material> stickerMaterial;
  Shared<Material> customMirroredMaterial;  // keeps numbers and letters readable
};

}  // namespace Vantel::Playset
