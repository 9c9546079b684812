// How the painting engine makes strokes and pinches of touches.

#include "colouring/engine/painting_manager.h"
#include "colouring/screen/painting_ui_controller.h"
#include "platform/base/log.h"
#include "platform/base/names.h"
#include "platform/base/time.h"
#include "platform/graphics/texture.h"

namespace Vantel::Painting {
namespace {

// A second finger that comes within so many seconds makes a pinch.
constexpr float drawTimeThreshold = 0.1f;

}  // namespace

void PaintingManager::Update() {
  if (isTutorialing) return;
  for (const Finger& touch : touches.All()) {
    // One finger is enough to begin. `Decide` looks for the second one itself.
    if (touch.phase == FingerPhase::Began && !CanvasTouches::IsTouchOverUI(touch)) return BeginGesture(touch);
  }
}

void PaintingManager::OnApplicationFocus(bool focused) {
  if (focused || !touchRoutine.IsRunning()) return;
  // A stopped routine does not reach the `EndGesture` at its own end, so it is called here to
  // settle the layers.
  touchRoutine.Stop();
  EndGesture();
}

void PaintingManager::BeginGesture(const Finger& touch) {
  if (layerFactory && !touchRoutine.IsRunning()) touchRoutine = StartTask(DoGesture(touch));
}

// Takes the finger by value, since the routine runs on over many frames, after the caller's list
// of fingers is gone.
Task PaintingManager::DoGesture(Finger initialTouch) {
  Opening opening{.touch = initialTouch};
  co_await Decide(&opening);
  Log::Info("GestureType.OneFingerDrag : {} {}", EnumName(opening.gestureType),
            tool.SelectedPatternTexture ? tool.SelectedPatternTexture->name : "");

  if (opening.gestureType == GestureType::TwoFingerDrag) {
    co_await Pinch(opening.touch, opening.secondTouch);
  } else {
    co_await Stroke(opening);
  }
  co_await NextFrame();
  EndGesture();
}

// Waits until the time is up, about six frames at 60 a second, or until the finger has moved far
// enough, which leaves the gesture type as it was. The distance is summed along the finger's way,
// so going to and fro counts in full. Each place is kept in the buffer, so the stroke does not
// lose its beginning to the wait.
Task PaintingManager::Decide(Opening* opening) {
  for (float touchTime = 0, touchDistance = 0;
       touchTime < drawTimeThreshold && touchDistance < drawMovementPixelThreshold;) {
    touchTime += Time::Delta();
    const Finger touch = touches.Follow(opening->touch);
    touchDistance += glm::distance(opening->touch.position, touch.position);
    opening->touch = touch;
    opening->touchPosBuffer.push_back(PointOf(touch));
    if (touch.IsLifted()) {
      opening->gestureType = GestureType::OneFingerQuickDrag;
      co_return;
    }
    for (const Finger& other : touches.All()) {
      if (other.phase != FingerPhase::Began || other.id == touch.id) continue;
      opening->gestureType = GestureType::TwoFingerDrag;
      opening->secondTouch = other;
      co_return;
    }
    co_await NextFrame();
  }
}

Task PaintingManager::Stroke(Opening opening) {
  std::unique_ptr<ILayer> made = layerFactory->CreateLayer(tool);
  if (!made) co_return;
  ILayer& layer = *made;  // It stays on top: nothing is undone or baked during a gesture.
  layers->Push(std::move(made));
  layer.AddPoints(opening.touchPosBuffer);
  // The finger has already gone, so the points in the buffer are the whole stroke and one drawing
  // is enough.
  if (opening.gestureType == GestureType::OneFingerQuickDrag) {
    layers->DrawUpdates();
    co_return;
  }

  // The stroke also ends once its dabs reach `maxBrushCost`, even with the finger still down,
  // which bounds the work of a redraw. That finger has to be lifted and set down again to paint
  // on, as only one that has just begun starts a gesture.
  for (Finger touch = opening.touch; !touch.IsLifted() && layer.GetRedrawCost() < maxBrushCost;) {
    touch = touches.Follow(touch);
    layer.AddPoint(PointOf(touch));
    layers->DrawUpdates();
    co_await NextFrame();
  }
}

Task PaintingManager::Pinch(Finger first, Finger second) {
  while (!first.IsLifted() && !second.IsLifted()) {
    // Taken before the wait, so that the view gets the change of one frame and not that of the
    // whole pinch.
    const PinchPose previous(first.position, second.position);
    co_await NextFrame();
    first = touches.Follow(first);
    second = touches.Follow(second);
    view->Pinch(previous, {first.position, second.position});
    canvasController->UpdateColoringMenuAddDecButton();
  }
}

void PaintingManager::EndGesture() {
  layers->Settle();
  // `insert` reports whether the name is new, so each brush is logged the first time only.
  if (BrushRecords.insert(tool.BrushName).second) Log::Info("{}", tool.BrushName);
}

}  // namespace Vantel::Painting
