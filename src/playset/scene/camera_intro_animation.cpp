/*
 * Flies the camera through a list of movements when a playset opens, and then lets the tutorial go
 * on. The flight is one task, which a touch or SetCameraPosition can stop. Both a finished flight
 * and a camera that was put in place lead to HandOverToTutorial, but finished is triggered by the
 * flight alone.
 */
#include "playset/scene/camera_intro_animation.h"

#include "core/tutorial/tutorial.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "playset/scene/camera_bounds.h"
#include "playset/scene/playset_canvas_controller.h"

namespace Vantel::Playset {

using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;

void CameraIntroAnimation::Movement::Describe(Schema<Movement>& schema) {
  schema.Field("duration", &Movement::duration);
  schema.Field("curve", &Movement::curve);
  schema.Field("startPosition", &Movement::startPosition);
  schema.Field("endPosition", &Movement::endPosition);
}

void CameraIntroAnimation::Describe(Schema<CameraIntroAnimation>& schema) {
  schema.Field("targetCamera", &CameraIntroAnimation::targetCamera);
  schema.Field("movements", &CameraIntroAnimation::movements);
  schema.Field("cameraBlocker", &CameraIntroAnimation::cameraBlocker);
  schema.Field("preventInterruption", &CameraIntroAnimation::preventInterruption);
}

void CameraIntroAnimation::OnCreated() {
  bounds = FindComponent<CameraBounds>();
  canvasController = FindComponent<UI::Playset::PlaysetCanvasController>();
}

void CameraIntroAnimation::Start() {
  isTutorialBolckCamera = !Tutorial::Get()->IsFinishedTutorial();
  if (cameraBlocker) cameraBlocker->SetActive(isTutorialBolckCamera);
  // SetCameraPosition may have run before Start, when the tutorial flag was still false and it
  // could not hand over itself. This must follow the line that shows the blocker, since handing
  // over hides it again.
  if (isCameraPositionSet) HandOverToTutorial();
  StartAnimation();
}

void CameraIntroAnimation::Update() {
  // Stopping the task leaves the camera where it is, and the end of Fly is never reached.
  if (!preventInterruption && !isTutorialBolckCamera && !Engine::Input::Pointers().empty()) StopAllTasks();
}

void CameraIntroAnimation::StartAnimation() {
  StopAllTasks();
  if (!isCameraPositionSet) StartTask(Fly());
}

void CameraIntroAnimation::SetCameraPosition(const Vec3& position) {
  isCameraPositionSet = true;
  StopAllTasks();
  targetCamera->SetLocalPosition(bounds->GetClosestInternalPosition(position));
  if (isTutorialBolckCamera) HandOverToTutorial();
}

Task CameraIntroAnimation::Fly() {
  for (const Movement& movement : movements) {
    const Vec3 start = bounds->GetClosestInternalPosition(movement.startPosition);
    const Vec3 end = bounds->GetClosestInternalPosition(movement.endPosition);
    for (float time = 0; time < movement.duration;) {
      // Time moves on before the curve is read, so the last pass is at or past the end: a duration
      // of 1 with frames of 0.4 gives 0.4, 0.8 and 1.2. A duration of 0 skips the movement.
      time += Time::Delta();
      targetCamera->SetLocalPosition(
          LerpUnclamped(start, end, movement.curve.Evaluate(Progress(time, movement.duration))));
      co_await NextFrame();
    }
  }
  HandOverToTutorial();
  finished.Trigger();
}

void CameraIntroAnimation::HandOverToTutorial() {
  if (cameraBlocker) cameraBlocker->SetActive(false);
  if (!canvasController || Tutorial::Get()->IsFinishedTutorial()) return;
  // A child who comes back from colouring may be further on.
  const TutorialState step = std::max(Tutorial::Get()->GetTutorialState(), TutorialState::Step_13);
  // A state before Step_13 shows the mask of Step_13, while Step_15 keeps its own. The canvas
  // ignores steps after Step_17.
  canvasController->SetTutorialMaskActive(step, true);
}

}  // namespace Vantel::Playset
