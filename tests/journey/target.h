#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/math/geometry.h"
#include "platform/scene/scene_object.h"

namespace Journey {

/// A point or an object on the screen, as a journey names it (see docs/journeys.md).
class Target {
 public:
  explicit Target(std::string_view text);

  /// The active objects of this path, in the order of the scenes.
  std::vector<Ref<SceneObject>> Matches() const;
  /// Where it is, whatever covers it.
  Result<Vec2> Place() const;
  /// A point at which a finger would reach it. Fails when it is absent, off the screen or covered.
  Result<Vec2> TouchPoint() const;

 private:
  Result<Vec2> Locate(bool touchable) const;

  std::optional<Vec2> point;  // in the 1920 x 1080 layout
  std::vector<std::string> path;
  std::optional<size_t> index;
  std::optional<Vec2> fraction;
};

/// Every object that a finger can reach now, with a point on it, a line each.
std::string ListTouchable();

}  // namespace Journey
