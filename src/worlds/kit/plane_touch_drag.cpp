/*
 * Follows one finger from the drag event to its release. OnDrag starts the task DoTouchDrag, which
 * looks the touch up by its index in each frame, turns its screen position into a point on
 * TouchPlane and passes the points to the hooks of the derived class.
 */
#include "worlds/kit/plane_touch_drag.h"

#include "core/services/service_container.h"
#include "core/utils/utils.h"
#include "platform/graphics/camera.h"
#include "platform/scene/schema.h"
#include "playset/scene/camera_controller.h"

namespace Vantel::Playset::BrambelCarnival {

using Quorrin::Inputs::TouchPhase;

void PlaneTouchDrag::Describe(Schema<PlaneTouchDrag>& schema) { schema.Field("trappable", &PlaneTouchDrag::trappable); }

void PlaneTouchDrag::OnAwake() {
  // Removed first, so that a second awakening does not leave two listeners.
  trappable->Drag().RemoveListener({this, &PlaneTouchDrag::OnDrag});
  trappable->Drag().AddListener({this, &PlaneTouchDrag::OnDrag});
}

void PlaneTouchDrag::DismissHint() {
  if (const auto hint = Object()->GetComponentInChildren<ITappableInteractableHighlight>()) hint->OnTapped();
}

void PlaneTouchDrag::OnDrag(Ref<TouchInfo> touchInfo) {
  if (!touchDragTask.IsRunning()) touchDragTask = StartTask(DoTouchDrag(touchInfo->index));
}

Task PlaneTouchDrag::DoTouchDrag(int touchIndex) {
  Ref<TouchInfo> touch = Utils::TryGetTouch(touchIndex);
  std::optional<Vec3> last = touch ? PointUnder(*touch) : std::nullopt;
  if (!last) co_return;

  const auto camera = ServiceContainer::GetService<CameraController>();
  camera->PauseTouchMovement();
  StartDrag(*last);
  do {
    co_await NextFrame();
    touch = Utils::TryGetTouch(touchIndex);
    // A touch that is gone ends the loop and not the task, so the camera is resumed and EndDrag
    // still runs.
    if (!touch) break;
    if (const auto point = PointUnder(*touch)) {
      UpdateDrag(*touch, *last, *point);
      // A frame that misses the plane leaves the last point alone, so the next update spans the
      // gap: after x = 1, two misses and x = 4, it goes from 1 to 4.
      last = point;
    }
  } while (touch->phase != TouchPhase::Released && touch->phase != TouchPhase::Ended);
  camera->ResumeTouchMoevement();
  EndDrag();
}

std::optional<Vec3> PlaneTouchDrag::PointUnder(const TouchInfo& touch) const {
  const Ray ray = Camera::Main()->ScreenRay(touch.currentPosition);
  const auto distance = TouchPlane().Raycast(ray);
  if (!distance) return std::nullopt;
  return ray.At(*distance);
}

}  // namespace Vantel::Playset::BrambelCarnival
