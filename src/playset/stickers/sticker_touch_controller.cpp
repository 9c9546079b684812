/*
 * Turns the touches on one sticker into drags, slot snaps, taps and throws. OnPressed or
 * ForceStartTouch begins a hold, OnDrag stores the newest touch, and Update acts on it once the
 * finger has moved far enough: it snaps the sticker to a slot under the finger, or else lays it on
 * the surface there. OnReleased ends the hold through EndTouch, which rests the sticker in its
 * slot or puts it down. Update does nothing unless mouseDown and latestTouchInfo are both set.
 */
#include "playset/stickers/sticker_touch_controller.h"

#include <numeric>

#include "core/audio/audio_service_interface.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/scene/transform.h"
#include "playset/stickers/playset_interaction.h"
#include "playset/stickers/sticker_controller.h"

namespace Vantel::Playset {
namespace {

namespace Masks = LayerMaskIds::LayerMask;

constexpr float kRayLength = 100;
constexpr float kDragThreshold = 0.005f;  // of the screen's shorter side
constexpr double DoubleClickTime = 0.4;   // seconds
constexpr float FlipThreshold = 10;       // pixels
constexpr size_t kDeltaXSamples = 6;

// Measured from the last point of the path, or from the start while the path is empty. On a 1920
// by 1080 screen the finger must move more than 5.4 pixels (1080 * 0.005).
bool HasMoved(const Quorrin::Inputs::TouchInfo& touch) {
  const float threshold = std::min(Screen::Width(), Screen::Height()) * kDragThreshold;
  const Vec2 from = touch.pathPositions.empty() ? touch.startPosition : touch.pathPositions.back();
  return glm::distance(from, touch.currentPosition) > threshold;
}

}  // namespace

void StickerTouchController::Update() {
  if (!latestTouchInfo || !mouseDown) return;
  // A still finger needs no new raycast, unless the camera moves by itself and so shifts the
  // ground under the finger.
  if (latestTouchInfo->phase == Quorrin::Inputs::TouchPhase::Stationary && !PlaysetInteraction::isCameraAutoMoving)
    return;
  if (sticker.TransformController().Lerping()) return;
  SetDraggingSticker(isDragging || HasMoved(*latestTouchInfo));
  if (!isDragging) return;

  UpdateFacing();
  if (const auto slot = CastFromScreen(latestTouchInfo->currentPosition + touchOffset, Masks::INTERACTABLE)) {
    sticker.InteractableController().SnapToInteractable(slot->object, /*playSound=*/true);
  } else {
    sticker.InteractableController().RemoveFromInteractable();
    UpdatePosition();
  }
  StickerCameraInterface::SetStickerDragScreenPosition(latestTouchInfo->currentPosition);
  StickerCameraInterface::SetStickerDragWorldPosition(sticker.GetTransform()->Position());
}

void StickerTouchController::OnDrag(const Touch& touch) {
  if (stickerSelectMenu && stickerSelectMenu->IsOnBand(touch->currentPosition)) {
    mouseDown = false;
    StickerCameraInterface::SetStickerActionInProgress(false);
  } else {
    latestTouchInfo = touch;
  }
}

void StickerTouchController::OnReleased() {
  // Read before EndTouch, which clears isDragging at the end of a hold. A drag also clears the
  // timer, so a tap right after it counts as a first one. Taps released at 5.0 and 5.3 seconds
  // make a double tap, at 5.0 and 5.5 they do not.
  const bool wasDragging = isDragging;
  EndTouch();
  const bool isSecondTap = !wasDragging && clickTimer && Time::Now() - *clickTimer < DoubleClickTime;
  clickTimer = wasDragging ? std::nullopt : std::optional(Time::Now());
  if (isSecondTap) sticker.ThrowAway();
}

void StickerTouchController::OnTapped() {
  if (sticker.TransformController().Lerping() || isDragging) return;
  PlaySystemSFX(SystemSFX::Sticker_Tap);
  sticker.TransformController().Wobble();
}

void StickerTouchController::ForceStartTouch(const Touch& touch) {
  mouseDown = true;
  latestTouchInfo = touch;
  // The qualified name skips any override of UpdatePosition in a derived class.
  StickerTouchController::UpdatePosition();
}

void StickerTouchController::EndTouch() {
  if (mouseDown && !sticker.TransformController().Lerping()) {
    StickerInteractableController& slots = sticker.InteractableController();
    slots.IsInInteractable() ? slots.RestOnInteractable() : DragEndTouch();
  }
  LetGo();
}

void StickerTouchController::LetGo() {
  // The exchange lets SetDraggingSticker(false) run once for a hold, and not at all for a sticker
  // that was not held.
  if (std::exchange(mouseDown, false)) SetDraggingSticker(false);
  latestTouchInfo = nullptr;
}

std::optional<RaycastHit> StickerTouchController::CastFromScreen(Vec2 screenPosition, LayerMask layers) {
  return Physics::Raycast(Camera::Main()->ScreenRay(screenPosition), kRayLength, layers);
}

void StickerTouchController::UpdatePosition() {
  const LayerMask surfaces = Masks::COLLIDES_WITH_STICKER | Masks::PLACEMENT_MESH;
  if (const auto hit = CastFromScreen(latestTouchInfo->currentPosition + touchOffset, surfaces)) MoveTo(hit->point);
}

void StickerTouchController::MoveTo(const Vec3& position) {
  StickerTransformController& pose = sticker.TransformController();
  // The order matters: SetPosition only notes the place, UpdateTransform writes it and may pull it
  // clear of obstacles, and the ground check reads the written place.
  pose.SetPosition(position);
  pose.UpdateTransform();
  pose.CheckAndSetLastValidGroundPosition(LayerMaskIds::LayerMaskID::PLACEMENT_MESH);
}

void StickerTouchController::DragEndTouch() {
  StickerTransformController& pose = sticker.TransformController();
  // When this slide ends, UpdateLerping does the stepping forward, the wobble and the save, so
  // they are not done here.
  if (!pose.CurrentGroundPositionIsValid()) return pose.DropToNearestValidPosition();
  pose.StandInFrontOfOverlapping();
  PlaySystemSFX(SystemSFX::Sticker_Place);
  pose.WobbleSubtle();
  sticker.SavePlacement();
}

void StickerTouchController::SetDraggingSticker(bool dragging) {
  if (dragging && !isDragging) PlaySystemSFX(SystemSFX::Sticker_Pickup);
  StickerCameraInterface::SetStickerActionInProgress(dragging);
  isDragging = dragging;
}

void StickerTouchController::UpdateFacing() {
  // Sums the last six sideways moves, so that jitter does not turn the sticker: six moves of 2
  // pixels give 12 and face it right, while 3 and -3 cancel out.
  if (deltaXHistory.size() == kDeltaXSamples) deltaXHistory.pop_front();
  deltaXHistory.push_back(latestTouchInfo->deltaPosition.x);
  const float moved = std::accumulate(deltaXHistory.begin(), deltaXHistory.end(), 0.0f);
  if (std::abs(moved) <= FlipThreshold) return;
  sticker.FlipController().SetFacingDirection(moved > 0 ? Data::StickerFacing::Right : Data::StickerFacing::Left);
}

}  // namespace Vantel::Playset
