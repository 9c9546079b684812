/*
 * Turns gestures into a movement for each frame and keeps the camera in its box. The listeners
 * record which fingers hold the view and which world point they took hold of, and Update reads
 * that state to compute cameraMomentum. PlaysetInteraction::Type is shared with the sticker code
 * and arbitrates: a sticker action keeps pans and pinches from starting, and a pinch takes over
 * from a pan. Whatever the gesture, the new position passes through the bounds before it is set.
 */
#include "playset/scene/camera_controller.h"

#include "core/input/gesture_service.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/scene/camera_bounds.h"
#include "playset/stickers/playset_interaction.h"
#include "playset/stickers/sticker_touch_controller.h"

namespace Vantel::Playset {
namespace {

// The ray must reach the hit boxes even when it leaves the camera at a slant: with a far offset of
// 30 it is 120 long.
constexpr float kRayLengthInFarOffsets = 4;

LayerMask MaskOfLayer(std::string_view name) {
  const auto layer = FindLayer(name);
  // An unknown layer gives an empty mask, which adds nothing when it is combined with another.
  return layer ? LayerMask::Of(*layer) : LayerMask{};
}

/// How deep a place lies in the margin at either end of a length; negative at its beginning.
float DepthInMargin(float place, float length, float margin) {
  // With a length of 1000 and a margin of 200, a place at 50 gives -150, one at 950 gives 150, and
  // one at 500 gives 0.
  if (place <= margin) return place - margin;
  return std::max(margin - (length - place), 0.0f);
}

}  // namespace

void CameraController::Describe(Schema<CameraController>& schema) {
  schema.Field("bounds", &CameraController::bounds);
  schema.Field("cameraInertia", &CameraController::cameraInertia);
  schema.Field("dragMargin", &CameraController::dragMargin);
  schema.Field("dragSpeed", &CameraController::dragSpeed);
}

void CameraController::OnAwake() {
  // A second registration would be removed a second time.
  if (!thisCamera) ServiceContainer::AddServiceForActiveSceneDuration<CameraController>(this);
  isMovementEnabled = true;
  cameraMomentum = {};
  touchLayers = MaskOfLayer("CollidesWithSticker") | MaskOfLayer("CameraTouchHitBox");
  // Set after the check above, which takes an empty thisCamera to mean that the service isn't
  // registered yet. OnCreated runs this method too, so it can run more than once.
  thisCamera = GetComponent<Camera>();
  thisTransform = GetTransform();
}

void CameraController::OnEnabled() {
  gestureService = ServiceContainer::GetService<Quorrin::Inputs::IInputGestureService>();
  gestureService->Pressed().AddListener({this, &CameraController::OnPressed});
  gestureService->Released().AddListener({this, &CameraController::OnReleased});
  gestureService->PinchBegan().AddListener({this, &CameraController::OnPinchBegan});
  gestureService->OnPinchEnded().AddListener({this, &CameraController::OnPinchEnd});
}

void CameraController::OnDisabled() {
  ResetInputVariables();
  // There is nothing to remove when the component was never enabled.
  if (!gestureService) return;
  gestureService->Pressed().RemoveListener({this, &CameraController::OnPressed});
  gestureService->Released().RemoveListener({this, &CameraController::OnReleased});
  gestureService->PinchBegan().RemoveListener({this, &CameraController::OnPinchBegan});
  gestureService->OnPinchEnded().RemoveListener({this, &CameraController::OnPinchEnd});
}

void CameraController::PauseTouchMovement() {
  isMovementEnabled = false;
  // Without this, a glide from before the pause would go on after it.
  cameraMomentum = {};
}

void CameraController::ResetInputVariables() {
  OnPinchEnd();
  panTouchID = kNoFinger;
  pinchDelta = 0;
  pinchMidPoint = {};
  worldSpaceGestureTarget = {};
  cameraMomentum = {};
}

bool CameraController::GetWorldPositionForCameraTouch(Vec2 screenPosition) {
  const auto hit =
      Physics::Raycast(thisCamera->ScreenRay(screenPosition), bounds->farOffset * kRayLengthInFarOffsets, touchLayers);
  if (!hit) Log::Error("No camera movement hitbox detected! Check that playset is configured correctly!");
  // The hit point stays fixed in the world for the whole gesture, and Follow moves the camera to
  // bring it back under the finger. Callers must not start a gesture on false.
  worldSpaceGestureTarget = hit ? hit->point : Vec3();
  return hit.has_value();
}

bool CameraController::IsValidTouchPosition(Vec2 screenPosition) const {
  return !stickerSelectMenu || !stickerSelectMenu->IsOnBand(screenPosition);
}

void CameraController::OnPressed(Touch touch) {
  const InteractionType gesture = PlaysetInteraction::Type;
  // A pan that is already running doesn't refuse the press: the newest finger takes over with a
  // target of its own, and the release of the earlier one is then ignored.
  if (gesture == InteractionType::PINCHING || gesture == InteractionType::STICKER_ACTION) return;
  if (!IsValidTouchPosition(touch->currentPosition) || !GetWorldPositionForCameraTouch(touch->currentPosition)) return;
  PlaysetInteraction::Type = InteractionType::PANNING;
  panTouchID = touch->index;
}

void CameraController::OnReleased(Touch touch) {
  // A pan finger that is lifted during a pinch or a sticker action must not end that interaction.
  if (touch->index != panTouchID || PlaysetInteraction::Type != InteractionType::PANNING) return;
  panTouchID = kNoFinger;
  PlaysetInteraction::Type = InteractionType::NONE;
}

void CameraController::OnPinchBegan(std::vector<Touch> touches) {
  if (PlaysetInteraction::Type == InteractionType::STICKER_ACTION) return;
  const Vec2 first = touches.at(0)->currentPosition, second = touches.at(1)->currentPosition;
  // A pinch that is refused must leave a running pan its hold, or the view would jump.
  if (!IsValidTouchPosition(first) || !IsValidTouchPosition(second)) return;
  pinchMidPoint = (first + second) / 2.0f;
  if (!GetWorldPositionForCameraTouch(pinchMidPoint)) return;

  pinchTouchA = touches[0]->index;
  pinchTouchB = touches[1]->index;
  pinchDelta = 0;
  // Starting from the present distance keeps the first ZoomPlatformImpl from seeing the whole gap
  // between the fingers as a change.
  previousPinchMagnitude = glm::distance(first, second);
  PlaysetInteraction::Type = InteractionType::PINCHING;
}

void CameraController::OnPinchEnd() {
  // ResetInputVariables calls this at any time, so a type that belongs to another gesture is left
  // alone.
  if (PlaysetInteraction::Type != InteractionType::PINCHING) return;
  pinchTouchA = pinchTouchB = kNoFinger;
  PlaysetInteraction::Type = InteractionType::NONE;
}

void CameraController::ZoomPlatformImpl() {
  const Vec2 first = gestureService->GetTouch(pinchTouchA)->currentPosition;
  const Vec2 second = gestureService->GetTouch(pinchTouchB)->currentPosition;
  const float distance = glm::distance(first, second);
  // Positive when the fingers spread: from 200 to 230 pixels gives 30, and 230 becomes the value
  // for the next frame.
  pinchDelta = distance - std::exchange(previousPinchMagnitude, distance);
  pinchMidPoint = (first + second) / 2.0f;
}

void CameraController::Update() {
  if (!isMovementEnabled || !Ozzet::Tutorial::Tutorial::Get()->IsFinishedTutorial()) return;
  // Field of view and tilt come before the movement, because Follow and Zoom project through the
  // camera.
  thisCamera->fieldOfView = bounds->GetFovForPosition(thisTransform->LocalPosition());
  thisTransform->SetLocalEuler({bounds->cameraTilt, 0, 0});

  switch (PlaysetInteraction::Type) {
    case InteractionType::PANNING:
      // A reset forgets the finger but may leave the type at PANNING. The camera then rests until
      // a new press.
      if (panTouchID == kNoFinger) return;
      cameraMomentum = Follow(gestureService->GetTouch(panTouchID)->currentPosition, 0);
      break;
    case InteractionType::PINCHING:
      ZoomPlatformImpl();
      cameraMomentum = Follow(pinchMidPoint, pinchDelta);
      break;
    case InteractionType::STICKER_ACTION:
      cameraMomentum = EdgeScroll();
      break;
    case InteractionType::NONE:
      // The last movement lives on as the glide. At 60 frames a second and an inertia of 7, each
      // frame takes off about 12 percent.
      cameraMomentum = Lerp(cameraMomentum, Vec3(), cameraInertia * Time::Delta());
      break;
  }
  thisTransform->SetLocalPosition(bounds->GetClosestInternalPosition(thisTransform->LocalPosition() + cameraMomentum));
}

Vec3 CameraController::Follow(Vec2 finger, float spread) const {
  const Vec2 held = thisCamera->WorldToScreen(worldSpaceGestureTarget);
  // Measures the scale at the target's depth by projecting a point one unit to its right. If that
  // lands 50 pixels away, a pixel is 0.02 units; with the target at x = 400 and the finger at 450,
  // the camera moves one unit left.
  const float unitsPerPixel =
      1 / (thisCamera->WorldToScreen(worldSpaceGestureTarget + thisTransform->Right()).x - held.x);
  // Both points can fall on the same x, and the division then gives no usable scale.
  if (!std::isfinite(unitsPerPixel)) return {};
  return Zoom(finger, spread * unitsPerPixel) + Vec3((held - finger) * unitsPerPixel, 0);
}

Vec3 CameraController::Zoom(Vec2 finger, float worldSpread) const {
  const float zoom = bounds->GetZoomAmount(thisTransform->LocalPosition());
  // At either end of the range the clamp would cancel the depth but keep the sideways part of a
  // slanted ray, so the camera would slide along the limit.
  if (worldSpread > 0 ? zoom >= 1 : zoom <= 0) return {};
  // The w of 0 leaves out the translation, as this is a direction and not a point.
  const Vec3 direction = bounds->WorldToLocalMatrix() * Vec4(thisCamera->ScreenRay(finger).direction, 0);
  return direction * worldSpread / std::tan(glm::radians(thisCamera->fieldOfView / 2));
}

Vec3 CameraController::EdgeScroll() const {
  const Vec2 sticker = StickerCameraInterface::GetStickerDragScreenPosition();
  const Vec2 screen = Screen::Size();
  const float margin = dragMargin * screen.y;
  if (margin <= 0) return {};
  const Vec3 depth{DepthInMargin(sticker.x, screen.x, margin), DepthInMargin(sticker.y, screen.y, margin), 0};
  // On a screen 1000 high the default margin is 250 pixels, on both axes. A sticker 50 pixels from
  // the left edge has a depth of -200, so it scrolls at -0.8 * 3 = -2.4 units a second.
  return depth / margin * dragSpeed * Time::Delta();
}

}  // namespace Vantel::Playset
