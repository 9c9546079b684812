/*
 * Prints vectors readably in failed checks and compares them by distance, not axis by axis.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/math/math.h"

namespace glm {
// Has to be in glm, where argument-dependent lookup searches.
inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
}  // namespace glm

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }
inline auto IsNear(const Vec3& expected) { return IsNear(expected, 1e-3f); }
