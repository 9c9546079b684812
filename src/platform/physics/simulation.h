#pragma once

#include <vector>

#include "platform/math/math.h"

inline namespace Engine {

class Collider;

/// Two solid colliders that touched during a step.
struct Touch {
  Collider* first;
  Collider* second;
  Vec3 point;
  Vec3 normal;            // from the second to the first
  Vec3 relativeVelocity;  // of the second
};

/// Moves all dynamic bodies on by one fixed step. It runs no component's code, and costs nothing while there are none.
/// A pair may be listed more than once.
std::vector<Touch> Simulate();

}  // namespace Engine
