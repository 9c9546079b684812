#pragma once

#include "platform/base/ref.h"
#include "platform/math/math.h"

inline namespace Engine {

class SceneObject;

/// One finger, or the left mouse button, from its press to its release. Places are in screen pixels.
struct PointerEvent {
  int pointerId = 0;  // the `Finger`'s id
  Vec2 position;
  Vec2 delta;  // since the last frame
  Vec2 pressPosition;
  double pressTime = 0;  // on the real clock
  bool dragging = false;
  Ref<SceneObject> hit;  // what lies under it now
};

// Components implement these. A press goes to the nearest object, from the one that was hit upwards, with an enabled
// down, up or click handler, and there to every handler. Drags and the wheel find their objects likewise.

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
 public:
  /// Wherever the pointer lifts, or as soon as another object begins to drag with it.
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

/// Objects in the world, with a collider, hear a pointer down, up and exit too, from the playsets' ray casts: one
/// finger at a time, the first that presses such an object, and its up wherever it lifts.
class IPointerExitHandler {
 public:
  /// Once a press, when the finger that pressed the object is no longer over it.
  virtual void OnPointerExit(const PointerEvent& event) = 0;

 protected:
  ~IPointerExitHandler() = default;
};

class IPointerClickHandler {
 public:
  /// After `OnPointerUp`, when the pointer lifts over the object that it pressed and has dragged nothing.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

class IDragHandler {
 public:
  /// At a press that may become a drag.
  virtual void OnDragPossible(const PointerEvent& event) {}
  virtual void OnBeginDrag(const PointerEvent& event) {}
  /// In every frame in which the pointer moves, the one of `OnBeginDrag` too.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) {}

 protected:
  ~IDragHandler() = default;
};

class IWheelHandler {
 public:
  /// Away from the user is positive.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~IWheelHandler() = default;
};

/// For the components of the object that becomes, or stops being, `EventSystem::Selected`.
class ISelectHandler {
 public:
  virtual void OnSelect() = 0;
  virtual void OnDeselect() {}

 protected:
  ~ISelectHandler() = default;
};

}  // namespace Engine
