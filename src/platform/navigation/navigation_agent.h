#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

inline namespace Engine {

/// Walks its object over the added floors (see `Navigation`) to a destination, turning about y to face its way. It
/// moves in its update, on game time.
class NavigationAgent final : public Component {
 public:
  static void Describe(Schema<NavigationAgent>& schema);

  /// Puts it there at once, without a path.
  void Warp(const Vec3& position);
  /// Finds the way there from where it stands now. Without one it stays, and has no path.
  bool SetDestination(const Vec3& destination);
  /// From a destination that it has a way to until it arrives there, or `Stop`.
  bool HasPath() const { return !corners.empty(); }
  void Stop() { corners.clear(); }
  /// Along the rest of its path; 0 without one.
  float RemainingDistance() const;

  float speed = 3.5f;        // units a second
  float angularSpeed = 360;  // degrees a second

 private:
  void Update() override;

  std::vector<Vec3> corners;  // still to reach, the destination last
};

}  // namespace Engine
