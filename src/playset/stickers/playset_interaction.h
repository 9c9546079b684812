#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace Vantel::Playset {

/// Who has the current gesture: the camera, or a sticker.
struct PlaysetInteraction {
  enum class InteractionType { NONE, PANNING, PINCHING, STICKER_ACTION };

  static inline InteractionType Type = InteractionType::NONE;
  /// While it is set, a held sticker goes on following a finger that lies still.
  static inline bool isCameraAutoMoving = false;
};

using InteractionType = PlaysetInteraction::InteractionType;

/// Where a dragged sticker tells the camera its place, so that the camera can scroll at the edges.
class StickerCameraInterface final {
 public:
  static Vec2 GetStickerDragScreenPosition() { return stickerDragScreenPosition; }
  static void SetStickerDragScreenPosition(Vec2 position) { stickerDragScreenPosition = position; }
  static Vec3 GetStickerDragWorldPosition() { return stickerDragWorldPosition; }
  static void SetStickerDragWorldPosition(const Vec3& position) { stickerDragWorldPosition = position; }

  static bool IsUserMovingCamera();
  static void SetStickerActionInProgress(bool inProgress);

 private:
  static inline Vec2 stickerDragScreenPosition;
  static inline Vec3 stickerDragWorldPosition;
};

namespace LayerMaskIds {

namespace LayerMaskID {
inline constexpr int DEFAULT = 0;
inline constexpr int STICKER = 11;
inline constexpr int COLLIDES_WITH_STICKER = 12;
inline constexpr int COLLIDES_WITH_STICKER_BUT_NOT_TOUCH = 13;
inline constexpr int PLACEMENT_MESH = 14;  // the ground
inline constexpr int INTERACTABLE = 15;    // slots
}  // namespace LayerMaskID

namespace LayerMask {
inline constexpr auto DEFAULT = Engine::LayerMask::Of(LayerMaskID::DEFAULT);
inline constexpr auto STICKER = Engine::LayerMask::Of(LayerMaskID::STICKER);
inline constexpr auto COLLIDES_WITH_STICKER = Engine::LayerMask::Of(LayerMaskID::COLLIDES_WITH_STICKER);
inline constexpr auto COLLIDES_WITH_STICKER_BUT_NOT_TOUCH =
    Engine::LayerMask::Of(LayerMaskID::COLLIDES_WITH_STICKER_BUT_NOT_TOUCH);
inline constexpr auto PLACEMENT_MESH = Engine::LayerMask::Of(LayerMaskID::PLACEMENT_MESH);
inline constexpr auto INTERACTABLE = Engine::LayerMask::Of(LayerMaskID::INTERACTABLE);
}  // namespace LayerMask

}  // namespace LayerMaskIds

/// Tells the ray-cast service which layers of this playset can be touched, a frame after the service got its camera.
class InteractableLayersSetup final : public Component {
 public:
  static void Describe(Schema<InteractableLayersSetup>& schema);

 private:
  void Start() override { StartTask(Apply()); }
  Task Apply();

  LayerMask interactiveLayers;
};

}  // namespace Vantel::Playset
