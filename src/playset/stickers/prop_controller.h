#pragma once

#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset {

/// Points of a figure's silhouette, for finding out what would cover it.
class StickerRaycastData final {
 public:
  /// The figure must be upright.
  explicit StickerRaycastData(StickerController& sticker);

  /// Where the points would be on the screen if the figure stood at a place. The first is the place itself.
  std::vector<Vec2> GetRaysPositionsBasedOnBottomCenter(const Vec3& point) const;

 private:
  std::vector<Vec3> wsRayOffsets{Vec3()};
};

/// Drags a prop in front of whatever would cover it, and hangs it on the figure that it is let go on.
class PropTouchController final : public StickerTouchController {
 public:
  explicit PropTouchController(StickerController& sticker) : StickerTouchController(sticker), raycastData(sticker) {}

 private:
  void UpdatePosition() override;
  void DragEndTouch() override;
  void SetDraggingSticker(bool dragging) override;
  std::optional<RaycastHit> NearestBehindOutline(const Vec3& place, float farthestZ) const;

  StickerRaycastData raycastData;
  Ref<SceneObject> lastHitObject;
};

/// A thing, such as a cake or a hat: it does not breathe, and it can be stacked on a sticker or another prop.
class PropController final : public StickerController {
 private:
  void InitControllers() override;
};

}  // namespace Vantel::Playset
