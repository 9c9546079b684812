#pragma once

#include <vector>

#include "platform/scene/component.h"

inline namespace Engine {

/// Calls the hooks of components, in the order of their types' priority and then of their making.
class Lifecycle {
 public:
  /// Brings a subtree in line with its active flags.
  static void Refresh(SceneObject& object);
  /// The same for several at once: all of them are active before the first hook runs.
  static void Refresh(const std::vector<Ref<SceneObject>>& objects);
  /// Runs the created, enabled or disabled hooks that a component is owed.
  static void Synchronise(Component& component);

  static void RunStartHooks();
  /// Whether a live component has yet to start.
  static bool AwaitsStart();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();

  static void ReportFocus(bool focused);
  static void ReportPause(bool paused);
  static void ReportQuit();

  static void Doom(const Ref<SceneObject>& object, float delay);
  static void Doom(const Ref<Component>& component);
  /// Runs the hooks of all that is doomed, and of all that those hooks doom, and only then frees any of it.
  static void DestroyDoomed();

 private:
  static void UpdateActiveFlags(SceneObject& object, bool parentIsActive, std::vector<Component*>& affected);
  static void Sort(std::vector<Component*>& components);
  static void RunOnStarted(void (Component::*hook)());
  template <class... Args>
  static void Report(void (Component::*hook)(Args...), Args... args);
  static void Retire(std::vector<Component*> components);
};

}  // namespace Engine
