/*
 * Builds a Bullet shape from a form, keeps it with a pose and world bounds, and answers ray and
 * overlap questions without a physics world. Update refreshes the pose and bounds each time, but
 * replaces the shape only when the form changes. Raycast carries the ray into the shape's space,
 * where boxes and spheres are solved directly and other kinds go through Bullet's ray test.
 * Overlaps compares bounds first and then runs one collision algorithm from a shared dispatcher.
 * While the shape is null, nothing hits or overlaps it.
 */
#include "platform/physics/collider_proxy.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "platform/graphics/mesh.h"
#include "platform/physics/bullet_math.h"

inline namespace Engine {
namespace {

using Kind = ShapeForm::Kind;
using Hit = ColliderProxy::Hit;

/// A flat shape is given this half thickness.
constexpr float kThinnest = 1e-4f;
/// A ray that starts this little below a surface counts as starting on it.
constexpr float kSkin = 1e-4f;
constexpr float kHullMargin = 0.005f;
/// A world scale wavers by about this share as its object turns.
constexpr float kScaleNoise = 1e-5f;

bool IsSameForm(const ShapeForm& a, const ShapeForm& b) {
  return a.kind == b.kind && a.mesh == b.mesh &&
         glm::distance(a.measures, b.measures) <= kScaleNoise * glm::length(a.measures);
}

std::shared_ptr<btCollisionShape> MakeHull(const MeshData& data, const Vec3& scale) {
  auto hull = std::make_shared<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  // Passing false skips refreshing the cached box for each vertex, so the one recalcLocalAabb
  // below is required for correct bounds.
  for (const Vec3& position : data.positions) hull->addPoint(ToBullet(position * scale), false);
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  return hull;
}

std::shared_ptr<btCollisionShape> MakeTriangles(const MeshData& data, const Vec3& scale) {
  // The Bullet shape only points at its triangles, so both live in one block and the returned
  // pointer keeps the whole block alive. The shape is declared last to be destroyed first, and is
  // optional because its tree can be built only once the triangles are in.
  struct Storage {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
  };
  const auto storage = std::make_shared<Storage>();
  // An odd number of negative scales turns triangles inside out. Swapping two corners, as for a
  // scale of (-1, 1, 1), restores the winding that the backface filter in RaycastLocal relies on.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  for (const auto& indices : data.subMeshes) {
    const auto corner = [&](size_t index) { return ToBullet(data.positions[indices[index]] * scale); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      storage->triangles.addTriangle(corner(i), corner(i + (mirrored ? 2 : 1)), corner(i + (mirrored ? 1 : 2)));
    }
  }
  if (storage->triangles.getNumTriangles() == 0) return nullptr;
  return {storage, &storage->shape.emplace(&storage->triangles, /*useQuantizedAabbCompression=*/true)};
}

std::shared_ptr<btCollisionShape> MakeShape(const ShapeForm& form) {
  // Written as a negation so that NaN measures give no shape either. A single zero side passes:
  // (1, 0, 1) becomes half extents (1, 0.0001, 1).
  if (!(glm::length(form.measures) > kThinnest)) return nullptr;
  const Vec3 half = glm::max(glm::abs(form.measures), kThinnest);
  switch (form.kind) {
    case Kind::Box:
      return std::make_shared<btBoxShape>(ToBullet(half));
    case Kind::Sphere:
      return std::make_shared<btSphereShape>(half.x);
    case Kind::Capsule:
      // Bullet wants the distance between the cap centres, not the full height. A radius of 0.5
      // and half height of 1 give 2 * (1 - 0.5) = 1; a capsule shorter than it is wide becomes a
      // sphere.
      return std::make_shared<btCapsuleShape>(half.x, 2 * std::max(half.y - half.x, 0.0f));
    case Kind::Hull:
    case Kind::Triangles:
      if (!form.mesh || form.mesh->Data().positions.empty()) return nullptr;
      // Meshes take the signed measures as their scale, since the absolute values in `half` would
      // lose mirroring.
      return (form.kind == Kind::Hull ? MakeHull : MakeTriangles)(form.mesh->Data(), form.measures);
  }
  return nullptr;
}

// Bullet only approaches a convex shape step by step, which is too rough for placing things on boxes and spheres.

/// Where the ray's line enters the box, which may lie behind its origin.
std::optional<Hit> EnterBox(const Ray& ray, const Vec3& half) {
  // The entry is the farthest of the near planes, and the exit the nearest of the far ones. From
  // (-3, 0, 0) along +x into half extents of 1, they are 2 and 4, with the normal along -x.
  Hit entry{-BT_LARGE_FLOAT, {}};
  float exit = BT_LARGE_FLOAT;
  for (int axis = 0; axis < 3; ++axis) {
    const float speed = ray.direction[axis];
    // A ray parallel to these two faces never crosses them, so it misses if it starts outside them
    // and otherwise leaves this axis out.
    if (std::abs(speed) < SIMD_EPSILON) {
      if (std::abs(ray.origin[axis]) > half[axis]) return {};
      continue;
    }
    const float side = Sign(speed);
    if (const float near = (-side * half[axis] - ray.origin[axis]) / speed; near > entry.distance) {
      entry = {near, {}};
      entry.normal[axis] = -side;
    }
    exit = std::min(exit, (side * half[axis] - ray.origin[axis]) / speed);
  }
  return entry.distance <= exit && exit >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<Hit> EnterSphere(const Ray& ray, float radius) {
  // Holds only for a unit direction and a sphere centred on the origin. From (0, 0, -5) along +z
  // with radius 1, the nearest point is at 5 and the entry at 4.
  const float nearest = -glm::dot(ray.origin, ray.direction);
  const float depthSquared = radius * radius - glm::dot(ray.At(nearest), ray.At(nearest));
  if (depthSquared < 0) return {};
  const float distance = nearest - std::sqrt(depthSquared);
  return Hit{distance, Normalized(ray.At(distance))};
}

/// Notes whether a collision algorithm finds two shapes reaching into each other.
struct OverlapResult final : btManifoldResult {
  using btManifoldResult::btManifoldResult;
  // Bullet also reports points that are still a little apart, with a positive gap. Exact touching
  // counts as overlap.
  void addContactPoint(const btVector3&, const btVector3&, btScalar gap) override { overlaps |= gap <= 0; }

  bool overlaps = false;
};

btCollisionDispatcher& OverlapDispatcher() {
  // The dispatcher keeps a pointer to the configuration, so the configuration is made first and
  // destroyed last.
  static btDefaultCollisionConfiguration configuration([] {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 8;
    return pools;
  }());
  static btCollisionDispatcher dispatcher(&configuration);
  return dispatcher;
}

}  // namespace

void ColliderProxy::Update(const ShapeForm& newForm, const Vec3& newPosition, const Quat& newRotation) {
  // The comparison is with the form the shape was built from, so small drifts add up until they
  // cause a rebuild.
  if (!form || !IsSameForm(*form, newForm)) {
    form = newForm;
    shape = MakeShape(newForm);
  }
  position = newPosition;
  rotation = newRotation;
  // Without a shape the bounds shrink to the position.
  btVector3 min = ToBullet(position), max = min;
  if (shape) shape->getAabb(ToBullet(position, rotation), min, max);
  bounds = {FromBullet(min), FromBullet(max)};
}

std::optional<Hit> ColliderProxy::Raycast(const Ray& ray, float distance) const {
  if (!shape) return {};
  const Quat back = glm::conjugate(rotation);
  // Only a turn and a shift are undone, as scale is already in the shape, so distances mean the
  // same in both spaces.
  const Ray local{back * (ray.origin - position), back * ray.direction};
  const std::optional<Hit> hit = RaycastLocal(local, distance);
  if (!hit || hit->distance < -kSkin || hit->distance > distance) return {};
  return Hit{std::max(hit->distance, 0.0f), rotation * hit->normal};
}

std::optional<Hit> ColliderProxy::RaycastLocal(const Ray& ray, float distance) const {
  if (form->kind == Kind::Box) return EnterBox(ray, glm::abs(form->measures));
  if (form->kind == Kind::Sphere) return EnterSphere(ray, form->measures.x);

  // The cast covers only the stretch that passes the shape, which keeps it exact however long the ray is.
  btVector3 center;
  btScalar radius = 0;
  shape->getBoundingSphere(center, radius);
  const float middle = glm::dot(FromBullet(center) - ray.origin, ray.direction);
  // For a centre 500 along the ray and a radius of 1, only the stretch from 498 to 502 is cast.
  const float start = std::max(middle - 2 * radius, -kSkin), end = std::min(middle + 2 * radius, distance + kSkin);
  if (start >= end || glm::distance(ray.At(middle), FromBullet(center)) > radius) return {};

  const btTransform from = ToBullet(ray.At(start), Quat()), to = ToBullet(ray.At(end), Quat());
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  btCollisionObject object;
  btCollisionWorld::rayTestSingle(from, to, &object, shape.get(), btTransform::getIdentity(), result);
  if (!result.hasHit()) return {};
  // The fraction counts from start to end, not from the ray's origin: 0.25 between 498 and 502 is
  // 499.
  return Hit{Lerp(start, end, result.m_closestHitFraction), Normalized(FromBullet(result.m_hitNormalWorld))};
}

bool ColliderProxy::MayOverlap(const ColliderProxy& other) const {
  return shape && other.shape && bounds.Intersects(other.bounds);
}

bool ColliderProxy::Overlaps(const ColliderProxy& other) const {
  if (!MayOverlap(other)) return false;
  btCollisionObject first, second;
  first.setCollisionShape(shape.get());
  first.setWorldTransform(ToBullet(position, rotation));
  second.setCollisionShape(other.shape.get());
  second.setWorldTransform(ToBullet(other.position, other.rotation));
  const btCollisionObjectWrapper a(nullptr, shape.get(), &first, first.getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper b(nullptr, other.shape.get(), &second, second.getWorldTransform(), -1, -1);

  btCollisionDispatcher& dispatcher = OverlapDispatcher();
  btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  OverlapResult result(&a, &b);
  algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);
  // The algorithm was constructed in the dispatcher's memory, so it is destroyed by hand before
  // that memory is given back; delete would not fit.
  std::destroy_at(algorithm);
  dispatcher.freeCollisionAlgorithm(algorithm);
  return result.overlaps;
}

}  // namespace Engine
