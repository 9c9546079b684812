#pragma once

#include "core/events/event_slot.h"
#include "core/input/touch_info.h"
#include "platform/math/geometry.h"

inline namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Quorrin::Inputs {

/// Turns gestures into calls on the object under the finger. Each event comes before the calls on its targets.
class IInputRaycastService {
 public:
  virtual ~IInputRaycastService() = default;

  virtual IEventRegister<Ref<SceneObject>>& RaycastPressed() = 0;
  virtual IEventRegister<Ref<SceneObject>>& RaycastReleased() = 0;
  virtual IEventRegister<Ref<SceneObject>>& RaycastTapped() = 0;
  virtual IEventRegister<Ref<SceneObject>>& RaycastLongPressed() = 0;
  virtual IEventRegister<Ref<SceneObject>, Ref<TouchInfo>>& RaycastDragBegan() = 0;

  /// Rays start from this camera, and hit the layers that it sees. Without a camera nothing changes.
  virtual void SetCamera(const Ref<Camera>& camera) = 0;
  virtual Ray GetRayFromScreenPosition(Vec2 screenPosition) const = 0;
  /// Hands a finger that is already down to the object, which then gets its release.
  virtual void ForceCurrentObject(const Ref<SceneObject>& sceneObject, int touchID) = 0;
};

}  // namespace Quorrin::Inputs
