#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "playset/interactables/interactable.h"

inline namespace Engine {
class Camera;
}
namespace Quorrin::Inputs {
class IInputGestureService;
struct TouchInfo;
}  // namespace Quorrin::Inputs

namespace Vantel::Playset {

class CameraBounds;
class IStickerBook;

/// Moves the playset's camera: one finger drags the world along and lets it glide, two zoom, and a sticker near the
/// edge of the screen scrolls that way. It stands still during the tutorial. It is a service of its scene.
class CameraController final : public Component, public IInteractable {
 public:
  static void Describe(Schema<CameraController>& schema);

  void OnAwake() override;
  void OnStart() override {}

  // World code calls these around a move of its own. In between, the camera may leave its box.
  void PauseTouchMovement();
  void ResumeTouchMoevement() { isMovementEnabled = true; }

  /// Forgets the fingers and the glide.
  void ResetInputVariables();

  Ref<CameraBounds> bounds;
  /// While it is open, no gesture starts on its band.
  Ref<IStickerBook> stickerSelectMenu;

 private:
  using Touch = Ref<Quorrin::Inputs::TouchInfo>;
  static constexpr int kNoFinger = -1;

  void OnCreated() override { OnAwake(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnApplicationFocus(bool focused) override { ResetInputVariables(); }
  void OnApplicationPause(bool paused) override { ResetInputVariables(); }
  void Update() override;

  void OnPressed(Touch touch);
  void OnReleased(Touch touch);
  void OnPinchBegan(std::vector<Touch> touches);
  void OnPinchEnd();

  /// Sets the gesture's target. False when there is nothing under the point.
  bool GetWorldPositionForCameraTouch(Vec2 screenPosition);
  bool IsValidTouchPosition(Vec2 screenPosition) const;
  void ZoomPlatformImpl();

  // Each gives this frame's movement.
  Vec3 Follow(Vec2 finger, float spread) const;
  Vec3 Zoom(Vec2 finger, float worldSpread) const;
  Vec3 EdgeScroll() const;

  float cameraInertia = 7;   // how fast a glide dies away, a second
  float dragMargin = 0.25f;  // the band that scrolls, in screen heights
  float dragSpeed = 3;       // units a second at the very edge

  Ref<Camera> thisCamera;
  Ref<Transform> thisTransform;
  Ref<Quorrin::Inputs::IInputGestureService> gestureService;
  LayerMask touchLayers;
  bool isMovementEnabled = true;

  int panTouchID = kNoFinger;
  int pinchTouchA = kNoFinger, pinchTouchB = kNoFinger;
  float previousPinchMagnitude = 0, pinchDelta = 0;  // pixels
  Vec2 pinchMidPoint;
  Vec3 worldSpaceGestureTarget;  // what the gesture took hold of
  Vec3 cameraMomentum;           // a frame
};

}  // namespace Vantel::Playset
