#pragma once

#include "core/events/event_slot.h"
#include "core/input/touch_info.h"

inline namespace Engine {
class SceneObject;
struct RaycastHit;
}  // namespace Engine

namespace Vantel::Input {

/// A component of an object that can be touched in a playset. It lies on the same object as the collider.
class IVantelRaycastTarget {
 public:
  virtual ~IVantelRaycastTarget() = default;

  virtual IEventRegister<Ref<SceneObject>, RaycastHit>& Pressed() = 0;
  virtual IEventRegister<Ref<SceneObject>>& Released() = 0;
  virtual IEventRegister<Ref<SceneObject>>& Tapped() = 0;
  virtual IEventRegister<Ref<Quorrin::Inputs::TouchInfo>>& Drag() = 0;

  virtual void OnPressed(const RaycastHit& hit) = 0;
  /// Not when the finger lifts over the canvas.
  virtual void OnReleased() = 0;
  /// After `OnReleased`.
  virtual void OnTapped() = 0;
  /// Once, right after `OnPressed`. The record goes on following the finger.
  virtual void OnDrag(const Ref<Quorrin::Inputs::TouchInfo>& touchInfo) = 0;
};

/// A sticker's controller. It alone of its object's targets hears the release, and it does so over the canvas too.
class IStickerRaycastTarget {
 public:
  virtual ~IStickerRaycastTarget() = default;
  virtual void OnReleased() = 0;
};

}  // namespace Vantel::Input

namespace Quorrin::Inputs {

/// A component that the single-touch `InputRaycastService` calls.
class IRaycastTarget {
 public:
  virtual ~IRaycastTarget() = default;

  virtual void OnPressed() = 0;
  virtual void OnReleased() = 0;
  virtual void OnTapped() = 0;
  virtual void OnDrag(const Ref<TouchInfo>& touchInfo) = 0;
};

}  // namespace Quorrin::Inputs
