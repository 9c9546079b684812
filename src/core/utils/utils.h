#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "core/input/touch_info.h"
#include "platform/base/log.h"
#include "platform/base/names.h"
#include "platform/base/task.h"

namespace Vantel::Utils {

/// The app never runs inside a development editor.
constexpr bool EditorIsClosing = false;

/// Calls `repeatAction` with the share of the duration that has passed: 0 at once, then every frame, and last with
/// exactly 1, followed by `completionAction`. A task that is stopped makes neither of these last calls.
///
///     StartTask(DoActionForDuration(0.5f, [this](float progress) { ... }));
///
/// Inside another task, keep it in a variable when a lambda captures anything with a destructor (see `Task`).
Task DoActionForDuration(float duration, std::function<void(float)> repeatAction,
                         std::function<void()> completionAction = {});

/// From `min` up to but not including `max`, and never `excluding`.
int RandomRangeExcluding(int min, int max, int excluding);
/// From -1 to 1.
float SignedRandomValue();
/// Each axis from -1 to 1.
Vec3 RandomVector();
Vec3 RandomUnitVector();
bool RandomBool();

/// Wraps into 0..length. Negative multiples of the length give the length, and not 0.
float Loop(float t, float length);

/// Whether the name is, or is a part of, one in the scene list.
bool SceneExistsInBuild(std::string_view sceneName);
/// The place of the active scene in the scene list; nothing when it is not listed.
std::optional<int> ActiveSceneBuildIndex();

/// The live record of a finger; false for one that was never seen.
Ref<Quorrin::Inputs::TouchInfo> TryGetTouch(int touchID);

/// Not empty, and without an empty or destroyed element.
template <class List>
bool IsListPopulatedAndValid(const List& list) {
  return !list.empty() && std::ranges::all_of(list, [](const auto& element) { return static_cast<bool>(element); });
}
template <class Array>
bool IsArrayPopulatedAndValid(const Array& array) {
  return IsListPopulatedAndValid(array);
}

/// Logs a failed assertion when the object has no such component. It does nothing in a release build.
template <class T, class Object>
void AssertHasComponent(const Ref<Object>& sceneObject) {
#ifndef NDEBUG
  if (sceneObject->template GetComponent<T>()) return;
  Log::Write(LogKind::Assert, fmt::format("{} needs a {}", sceneObject->Name(), ShortTypeName(typeid(T))));
#endif
}

}  // namespace Vantel::Utils
