#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/assets/resources.h"
#include "platform/base/delegate.h"
#include "platform/base/log.h"
#include "platform/base/task.h"
#include "platform/scene/scene_object.h"

inline namespace Engine {

template <class T>
class Schema;

/// A piece of behaviour on a scene object. An exception that leaves a hook is logged and ends that call alone.
class Component : public Tracked {
 public:
  /// Not for constructors: a component joins its object after it is made.
  Ref<SceneObject> Object() const { return object; }
  Ref<Transform> GetTransform() const;
  /// False when the object is not part of a canvas.
  Ref<RectTransform> GetRectTransform() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active in the hierarchy: true from `OnEnabled` to `OnDisabled`.
  bool IsActiveAndEnabled() const { return live; }

  template <class T>
  Ref<T> GetComponent() const {
    return object->GetComponent<T>();
  }

  /// Runs the task to its first wait. It ends when the object is deactivated or the component destroyed, but not when
  /// the component is merely disabled. On an inactive object it does not start, and a warning is logged.
  TaskHandle StartTask(Task task);
  void StopAllTasks();

  /// Calls a method of this component's schema after a delay in game time: never inside this call, and also while
  /// the object is inactive. Throws when the schema has no such method.
  void Invoke(std::string_view method, double delay);
  void InvokeRepeating(std::string_view method, double delay, double period);
  /// Without a name these two stand for all of this component's timed calls.
  void CancelInvoke(std::string_view method = {});
  bool IsInvoking(std::string_view method = {}) const;

 protected:
  SceneObject& Owner() const { return *object; }

  /// Once, inside the call that makes or first activates the object, even when the component is disabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisabled() {}
  /// Only if it was created. Everything that is destroyed with it is still there.
  virtual void OnDestroyed() {}

  // These reach every created component of an active object.
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class Lifecycle;

  enum class Stage : std::uint8_t { New, Creating, Created };

  SceneObject* object = nullptr;
  std::pair<int, std::uint64_t> order;  // the type's priority, then the order of making
  Stage stage = Stage::New;
  bool enabled = true;
  bool live = false;
  bool started = false;
  bool dying = false;
};

/// Removes the component at the end of the frame. Nothing happens for one that is already gone.
void Destroy(const Ref<Component>& component);

}  // namespace Engine
