/*
 * Answers ray and box queries by asking the proxy of each enabled collider in turn, so the cost
 * grows with their number. Raycast and Linecast build on RaycastAll, and both forms of OverlapBox
 * share VisitOverlaps.
 */
#include "platform/physics/collider_proxy.h"
#include "platform/physics/physics.h"

inline namespace Engine {
namespace {

/// Calls `visit` for each collider that the box reaches into, until it returns false.
template <class Visit>
void VisitOverlaps(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask, Visit visit) {
  // A temporary proxy stands for the box, so queries use the same overlap test as triggers.
  ColliderProxy box;
  box.Update({ShapeForm::Kind::Box, halfExtents}, center, rotation);
  for (Collider* collider : Collider::All()) {
    // The layer is checked first because it costs far less than the exact test.
    if (mask.Contains(collider->Object()->Layer()) && box.Overlaps(collider->Proxy()) && !visit(collider)) return;
  }
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float distance, LayerMask mask) {
  // Hit distances are world lengths only along a unit direction.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  std::vector<RaycastHit> hits;
  if (unit.direction == Vec3()) return hits;
  for (Collider* collider : Collider::All()) {
    if (!mask.Contains(collider->Object()->Layer())) continue;
    if (const auto hit = collider->Proxy().Raycast(unit, distance)) {
      hits.push_back({collider, collider->Object(), unit.At(hit->distance), hit->normal, hit->distance});
    }
  }
  // Stable, so hits at equal distances stay in the order in which their colliders were enabled.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, LayerMask mask) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, distance, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RaycastHit> Physics::Linecast(const Vec3& from, const Vec3& to, LayerMask mask) {
  // The direction need not be unit length here, and the distance ends the ray at `to`.
  return Raycast({from, to - from}, glm::distance(from, to), mask);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                               LayerMask mask) {
  std::vector<Ref<Collider>> found;
  VisitOverlaps(center, halfExtents, rotation, mask, [&](Collider* collider) {
    found.push_back(collider);
    return true;
  });
  return found;
}

int Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, LayerMask mask,
                        std::span<Ref<Collider>> found) {
  // The visitor writes before it checks for room, so an empty buffer must be turned away here.
  if (found.empty()) return 0;
  size_t count = 0;
  VisitOverlaps(center, halfExtents, rotation, mask, [&](Collider* collider) {
    found[count++] = collider;
    return count < found.size();
  });
  return static_cast<int>(count);
}

}  // namespace Engine
