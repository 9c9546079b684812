/*
 * Stores position, rotation and scale relative to the parent and derives the world values from
 * them when they are asked for. A change only marks this transform and those below it as stale;
 * the next read refreshes it, and its stale parents with it. The setters for world values convert
 * into local ones and go through the local setters.
 */
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

// A scale of this size or less counts as 0 and is never divided by.
constexpr float kSmallestScale = 1e-12f;

/// A rotation as it appears through flipped axes.
Quat Mirrored(const Quat& rotation, const Vec3& flip) {
  // A flip of x keeps the turn about x and reverses those about y and z: with flip (-1, 1, 1) the
  // factors are 1, -1, -1. With flips of 1 or -1, applying this twice gives the rotation back,
  // which SetRotation uses to undo what Refresh does.
  return {rotation.w, rotation.x * flip.y * flip.z, rotation.y * flip.x * flip.z, rotation.z * flip.x * flip.y};
}

Vec3 Divided(const Vec3& value, const Vec3& divisor, Vec3 whereZero) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(divisor[axis]) > kSmallestScale) whereZero[axis] = value[axis] / divisor[axis];
  }
  return whereZero;
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
  if (std::exchange(localPosition, Vec3(position)) != localPosition) Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  if (std::exchange(localRotation, glm::normalize(rotation)) != localRotation) Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
  if (std::exchange(localScale, Vec3(scale)) != localScale) Invalidate();
}

Quat Transform::Rotation() const {
  Refresh();
  return world.rotation;
}

Vec3 Transform::WorldScale() const {
  const Mat4& matrix = LocalToWorld();
  return world.mirror * Vec3(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
}

void Transform::SetPosition(const Vec3& position) {
  const Transform* parent = ParentTransform();
  if (!parent) return SetLocalPosition(position);
  const Vec3 local = parent->InverseTransformPoint(position);
  const Vec3 scale = parent->WorldScale();
  // Where the parent's scale counts as 0, no local value can reach the wanted position, so that
  // component keeps its old one.
  SetLocalPosition(glm::mix(local, localPosition, glm::lessThanEqual(glm::abs(scale), Vec3(kSmallestScale))));
}

void Transform::SetRotation(const Quat& rotation) {
  const Transform* parent = ParentTransform();
  if (!parent) return SetLocalRotation(rotation);
  // Rotation() also refreshes the parent, so its mirror is up to date on the next line.
  const Quat relative = glm::inverse(parent->Rotation()) * rotation;
  SetLocalRotation(Mirrored(relative, parent->world.mirror));
}

void Transform::SetWorldScale(const Vec3& scale) {
  const Vec3 before = localScale;
  // With a local scale of 1, WorldScale gives what the parents contribute. If that is 2 and 6 is
  // wanted, the local scale becomes 3; where it is 0, the earlier value stays.
  SetLocalScale(Vec3(1));
  SetLocalScale(Divided(scale, WorldScale(), before));
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

const Mat4& Transform::LocalToWorld() const {
  Refresh();
  return world.matrix;
}

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
  const Transform* parent = ParentTransform();
  const Vec3 inParent = parent ? parent->InverseTransformPoint(point) : point;
  // Undoes position, rotation and scale in turn instead of inverting the matrix, which a scale of
  // 0 would make impossible. The conjugate is the inverse only for a unit rotation, hence the
  // normalizing in SetLocalRotation.
  return Divided(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vec3());
}

std::uint32_t Transform::Revision() const {
  Refresh();
  return world.revision;
}

void Transform::CopyFrom(const Transform& other) {
  localPosition = other.localPosition;
  localRotation = other.localRotation;
  localScale = other.localScale;
  Invalidate();
}

void Transform::Invalidate() {
  // Stopping here is right only because everything below a stale transform is stale too. Refresh
  // keeps that true by refreshing the parent along with the child.
  if (std::exchange(world.stale, true)) return;
  for (const auto& child : Owner().children) child->transform->Invalidate();
}

void Transform::Refresh() const {
  if (!std::exchange(world.stale, false)) return;
  ++world.revision;
  world.matrix = Compose(localPosition, localRotation, localScale);
  world.rotation = localRotation;
  world.mirror = {Sign(localScale.x), Sign(localScale.y), Sign(localScale.z)};
  if (const Transform* parent = ParentTransform()) {
    // LocalToWorld must come first, as it refreshes the parent's rotation and mirror that are read
    // below.
    world.matrix = parent->LocalToWorld() * world.matrix;
    world.rotation = parent->world.rotation * Mirrored(localRotation, parent->world.mirror);
    world.mirror *= parent->world.mirror;
  }
}

}  // namespace Engine
