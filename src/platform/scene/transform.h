#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

inline namespace Engine {

/// Where an object is. "Local" is relative to the parent; all else is in the world.
class Transform : public Component {
 public:
  const Vec3& LocalPosition() const { return localPosition; }
  const Quat& LocalRotation() const { return localRotation; }
  /// Each angle in [0, 360).
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  const Vec3& LocalScale() const { return localScale; }
  virtual void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(const Vec3& scale);

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// With its signs. Exact unless the object is turned inside a parent that is scaled unevenly.
  Vec3 WorldScale() const;
  // What a parent's scale of 0 makes impossible is left as it is.
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
  void SetWorldScale(const Vec3& scale);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  /// Turns about the object's own axes.
  void Rotate(const Vec3& degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& point, const Vec3& up = kUp);

  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
  /// 0 on an axis whose scale is 0.
  Vec3 InverseTransformPoint(const Vec3& world) const;

  /// Changes whenever `LocalToWorld` may have.
  std::uint32_t Revision() const;

 protected:
  Transform* ParentTransform() const { return Owner().parent ? Owner().parent->transform : nullptr; }
  virtual void OnParentChanged() { Invalidate(); }
  virtual void CopyFrom(const Transform& other);

 private:
  friend class SceneObject;
  friend class ObjectBuilder;

  void Invalidate();
  void Refresh() const;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};

  struct World {
    Mat4 matrix;
    Quat rotation;
    Vec3 mirror{1};  // -1 on each axis that the scales so far have flipped
    std::uint32_t revision = 0;
    bool stale = true;
  };
  mutable World world;
};

}  // namespace Engine
