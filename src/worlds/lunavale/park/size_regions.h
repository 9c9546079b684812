#pragma once

#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

inline namespace Engine {
class Collider;
}

namespace Quorrin::Inputs {
class IInputRaycastService;
struct TouchInfo;
}  // namespace Quorrin::Inputs

namespace Vantel::Playset {
class PlaysetController;
class StickerController;
}  // namespace Vantel::Playset

// Places of the park shown smaller than the rest, as the lane that runs away to the castle: a sticker carried into one
// shrinks to a third, grows again when carried out, and stays small when let go inside.

namespace Vantel::Playset::Lunavale {

/// Marks one such place by its collider, which it switches off.
class StickerSizeRegion final : public Component {
 public:
  static void Describe(Schema<StickerSizeRegion>& schema);

  const Bounds& GetBounds() const { return bounds; }

 private:
  void OnCreated() override;

  Ref<Collider> regionCollider;
  Bounds bounds;
};

/// Follows the sticker being dragged and sizes it by the places it is in.
class StickerSizeManager final : public Component {
 public:
  static constexpr float ScaleTime = 0.1f;  // seconds

  static void Describe(Schema<StickerSizeManager>& schema);

  void InitializeRegions();
  void InitializeStickers();
  void DestroyAllStickersInBounds();
  void AddSticker(Ref<StickerController> sticker);
  Vec3 shrunkSize() const { return defaultSize / 3.0f; }
  bool Inside(const Vec3& position) const;

 private:
  void Start() override;
  void OnDestroyed() override;
  void OnDragBegan(Ref<SceneObject> gameObject, Ref<Quorrin::Inputs::TouchInfo> touchInfo);
  void OnReleased(Ref<SceneObject> gameObject);
  Task CheckPosition();
  Task Scale();

  std::vector<Bounds> stickerRegionBounds;
  std::vector<Ref<StickerController>> stickers;
  Ref<PlaysetController> playsetController;
  Vec3 defaultSize{2, 2, 1};
  Ref<Quorrin::Inputs::IInputRaycastService> irs;
  bool isDragging = false, isScaling = false, changeDirection = false, insideBounds = false;
  Ref<StickerController> currentSticker;
};

}  // namespace Vantel::Playset::Lunavale
