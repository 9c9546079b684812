/*
 * Runs timed actions, draws random values, wraps numbers and looks up scenes and touches. The
 * lookups report a miss as a false or empty result.
 */
#include "core/utils/utils.h"

#include "core/input/gesture_service.h"
#include "core/services/service_container.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"

namespace Vantel::Utils {

Task DoActionForDuration(float duration, std::function<void(float)> repeatAction,
                         std::function<void()> completionAction) {
  // A duration of 0 or less skips the loop, and with it the division, so the final calls come at
  // once.
  for (float timer = 0; timer < duration; timer += Time::Delta()) {
    repeatAction(timer / duration);
    co_await NextFrame();
  }
  repeatAction(1);
  if (completionAction) completionAction();
}

int RandomRangeExcluding(int min, int max, int excluding) {
  const int drawn = Random().Range(min, std::max(min, max - 1));
  // One value fewer is drawn, and those from `excluding` up move on by one: for 0 to 4 without 2,
  // the draws 0, 1, 2 become 0, 1, 3. `excluding` must lie within the range.
  return drawn >= excluding ? drawn + 1 : drawn;
}

float SignedRandomValue() { return Random().Range(-1.0f, 1.0f); }

Vec3 RandomVector() { return {SignedRandomValue(), SignedRandomValue(), SignedRandomValue()}; }

Vec3 RandomUnitVector() {
  const Vec3 unit = Normalized(RandomVector());
  // A zero vector has no direction, so a fixed one stands in.
  return unit == Vec3() ? kForward : unit;
}

bool RandomBool() { return Random().Value() < 0.5f; }

// With length 4, 5 gives 1 and -1 gives 3.
float Loop(float t, float length) { return t >= 0 ? Repeat(t, length) : length - Repeat(-t, length); }

bool SceneExistsInBuild(std::string_view sceneName) {
  return std::ranges::any_of(Scenes::Names(),
                             [&](const std::string& name) { return name.find(sceneName) != std::string::npos; });
}

std::optional<int> ActiveSceneBuildIndex() {
  const std::vector<std::string> names = Scenes::Names();
  const auto found = std::ranges::find(names, Scenes::Active().Name());
  return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

Ref<Quorrin::Inputs::TouchInfo> TryGetTouch(int touchID) {
  const auto gestures = ServiceContainer::GetService<Quorrin::Inputs::IInputGestureService>();
  try {
    return gestures ? gestures->GetTouch(touchID) : nullptr;
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

}  // namespace Vantel::Utils
