/*
 * Holds the event slots behind a touchable thing: callers get each one only as an
 * `IEventRegister`, while derived classes raise the protected slots themselves, as
 * `TappableInteractable` does in its `OnPressed`, `OnReleased`, `OnTapped` and `OnDrag`.
 */
#pragma once

#include "core/events/event_slot.h"
#include "core/input/raycast_target.h"
#include "platform/physics/physics.h"

namespace Vantel::Playset {

using Quorrin::Inputs::TouchInfo;

/// The four events that every touchable thing offers.
class RaycastTargetEvents : public Input::IVantelRaycastTarget {
 public:
  IEventRegister<Ref<SceneObject>, RaycastHit>& Pressed() final { return onPressed; }
  IEventRegister<Ref<SceneObject>>& Released() final { return onReleased; }
  IEventRegister<Ref<SceneObject>>& Tapped() final { return onTapped; }
  IEventRegister<Ref<TouchInfo>>& Drag() final { return onDrag; }

 protected:
  EventSlot<Ref<SceneObject>, RaycastHit> onPressed;
  EventSlot<Ref<SceneObject>> onReleased, onTapped;
  EventSlot<Ref<TouchInfo>> onDrag;
};

}  // namespace Vantel::Playset
