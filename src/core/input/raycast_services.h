#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/input/gesture_service.h"
#include "core/input/raycast_service_interface.h"
#include "core/input/raycast_target.h"
#include "core/services/updatable.h"
#include "platform/canvas/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace Quorrin::Inputs {

/// What both ray-cast services have: the camera, the events, and an ear on the gestures from the moment they are made.
class RaycastServiceBase : public Tracked, public IInputRaycastService {
 public:
  IEventRegister<Ref<SceneObject>>& RaycastPressed() override { return onRaycastPressed; }
  IEventRegister<Ref<SceneObject>>& RaycastReleased() override { return onRaycastReleased; }
  IEventRegister<Ref<SceneObject>>& RaycastTapped() override { return onRaycastTapped; }
  IEventRegister<Ref<SceneObject>>& RaycastLongPressed() override { return onRaycastLongPressed; }
  IEventRegister<Ref<SceneObject>, Ref<TouchInfo>>& RaycastDragBegan() override { return onRaycastDragBegan; }

  void SetCamera(const Ref<Camera>& camera) override;
  Ray GetRayFromScreenPosition(Vec2 screenPosition) const override;

  void AddGestureListeners();
  virtual void RemoveGestureListeners();

 protected:
  explicit RaycastServiceBase(Ref<IInputGestureService> gestures);

  /// The nearest hit under a screen point. Without a camera it takes the scene's main one.
  std::optional<RaycastHit> CastFrom(Vec2 screenPosition);

  virtual void OnPressed(const Ref<TouchInfo>& touch) = 0;
  virtual void OnReleased(const Ref<TouchInfo>& touch) = 0;
  virtual void OnTapped(const Ref<TouchInfo>& touch) = 0;
  virtual void OnLongPressed(const Ref<TouchInfo>& touch) = 0;
  virtual void OnDragBegan(const Ref<TouchInfo>& touch) = 0;

  /// Tells the object's targets of a release, and keeps it for the tap that may follow.
  template <class Target>
  void Release(const Ref<SceneObject>& object) {
    onRaycastReleased.Trigger(object);
    for (const Ref<Target>& target : object->GetComponents<Target>()) target->OnReleased();
    lastObject = object;
  }

  template <class Target>
  void TapLastObject() {
    const Ref<SceneObject> object = std::exchange(lastObject, nullptr);
    if (!object) return;
    onRaycastTapped.Trigger(object);
    for (const Ref<Target>& target : object->GetComponents<Target>()) target->OnTapped();
  }

  LayerMask hittableLayers;
  Ref<SceneObject> lastObject;
  EventSlot<Ref<SceneObject>> onRaycastPressed, onRaycastReleased, onRaycastTapped, onRaycastLongPressed;
  EventSlot<Ref<SceneObject>, Ref<TouchInfo>> onRaycastDragBegan;

 private:
  using Subscription = std::pair<TouchEvent&, Delegate<Ref<TouchInfo>>>;
  std::vector<Subscription> Subscriptions();

  Ref<IInputGestureService> inputGestureService;
  Ref<Camera> camera;
};

/// Holds one object for all fingers together, and casts through the canvas. It calls `IRaycastTarget`s.
class InputRaycastService final : public RaycastServiceBase {
 public:
  explicit InputRaycastService(Ref<IInputGestureService> gestures) : RaycastServiceBase(std::move(gestures)) {}

  /// Releases the object that is held first.
  void ForceCurrentObject(const Ref<SceneObject>& sceneObject, int touchID) override;

 private:
  void OnPressed(const Ref<TouchInfo>& touch) override;
  void OnReleased(const Ref<TouchInfo>& touch) override;
  void OnTapped(const Ref<TouchInfo>& touch) override { TapLastObject<IRaycastTarget>(); }
  void OnLongPressed(const Ref<TouchInfo>& touch) override { onRaycastLongPressed.Trigger(currentObject); }
  void OnDragBegan(const Ref<TouchInfo>& touch) override;

  Ref<SceneObject> currentObject;
};

}  // namespace Quorrin::Inputs

namespace Vantel::Core {

/// The playsets' service. Each finger holds the first object that it pressed, and presses on the canvas reach none. It
/// calls `IVantelRaycastTarget`s, and the pointer handlers of one object at a time (see `IPointerExitHandler`).
class Vantel_InputRaycastService final : public Quorrin::Inputs::RaycastServiceBase, public Quorrin::IUpdatable {
 public:
  using Touch = Ref<Quorrin::Inputs::TouchInfo>;

  /// For a playset that is being created: registers the service for the rest of the run, or makes the registered one
  /// forget what it held in the last playset.
  static Ref<Vantel_InputRaycastService> Register();

  explicit Vantel_InputRaycastService(Ref<Quorrin::Inputs::IInputGestureService> gestures)
      : RaycastServiceBase(std::move(gestures)) {}

  /// Holds until the next `SetCamera`.
  void SetLayerMask(LayerMask mask) { hittableLayers = mask; }
  LayerMask HittableLayers() const { return hittableLayers; }
  /// What the finger held before gets no release.
  void ForceCurrentObject(const Ref<SceneObject>& sceneObject, int touchID) override;
  /// Forgets what the fingers hold, too.
  void RemoveGestureListeners() override;
  /// Tells the pressed object when its finger has left it.
  void Update() override;

 private:
  void OnPressed(const Touch& touch) override;
  void OnReleased(const Touch& touch) override;
  void OnTapped(const Touch& touch) override { TapLastObject<Input::IVantelRaycastTarget>(); }
  void OnLongPressed(const Touch& touch) override;
  void OnDragBegan(const Touch& touch) override;
  Ref<SceneObject> HeldBy(const Touch& touch) const;
  static PointerEvent EventOf(const Touch& touch, Ref<SceneObject> hit);
  void PointerDown(const Touch& touch, const Ref<SceneObject>& object);
  void PointerUp(const Touch& touch);

  std::map<int, Ref<SceneObject>> currentObjects;  // by the touch's index
  Ref<SceneObject> pointed;                        // what the pointer handlers' finger pressed
  Touch pointer;
  bool pointerOver = false;
};

}  // namespace Vantel::Core

/// Gives the registered ray-cast service the main camera of its scene, when that starts.
class RaycastService final : public Component {
 private:
  void Start() override;
};
