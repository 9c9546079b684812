#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/physics/collider.h"

inline namespace Engine {

struct RaycastHit {
  Ref<Collider> collider;
  Ref<SceneObject> object;  // the collider's
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// Queries see every collider that is active and enabled, triggers too, exactly where it is now.
namespace Physics {

inline constexpr float kFarthest = 1e5f;

/// The nearest hit. Only the outside of a surface is hit: a ray that starts inside a collider misses it, while one
/// that starts on its surface and points inwards hits it.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance = kFarthest, LayerMask mask = LayerMask::All());
/// One hit for each collider, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = kFarthest, LayerMask mask = LayerMask::All());
std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to, LayerMask mask = LayerMask::All());

/// The colliders that a turned box reaches into, in the order in which they were enabled. A concave mesh is only its
/// surface.
std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation = {},
                                      LayerMask mask = LayerMask::All());
/// The same into a buffer, until it is full. Returns how many were found.
int OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
               std::span<Ref<Collider>> found);

/// It holds across scenes.
Vec3 Gravity();
void SetGravity(const Vec3& gravity);

/// Lets two colliders pass through each other without any callback, for as long as both live.
void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

/// For the frame loop: one fixed step, and then its callbacks.
void Step();

}  // namespace Physics
}  // namespace Engine
