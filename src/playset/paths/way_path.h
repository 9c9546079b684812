#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Vantel::Playset::Paths {

/// A chain of cubic Bézier segments in its object's space. Every third point is a joint on the curve, and those between
/// are handles. Each segment takes an equal share of 0..1, whatever its length.
class WayPath final : public Component {
 public:
  /// How the two handles of a joint are tied together while the path is edited.
  enum class PathControlPointMode { Free, Aligned, Mirrored };

  struct Bezier {
    static Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float T);
    static Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float T);
  };

  static void Describe(Schema<WayPath>& schema);

  // In the world. They throw for a path of fewer than four points.
  Vec3 GetPoint(float T) const;
  Vec3 GetVelocity(float T) const;
  Vec3 GetDirection(float T) const { return Normalized(GetVelocity(T)); }

  int segmentCount() const { return (controlPointCount() - 1) / 3; }
  int controlPointCount() const { return static_cast<int>(points.size()); }
  Vec3 GetControlPoint(int index) const { return points.at(index); }
  /// A joint takes its handles with it.
  void SetControlPoint(int index, Vec3 point);
  PathControlPointMode GetControlPointMode(int index) const;
  void SetControlPointMode(int index, PathControlPointMode mode);
  bool loop() const { return _loop; }
  /// Joins the last point to the first.
  void SetLoop(bool value);
  void AddSegment();
  /// The last segment always stays.
  void RemoveSegment();

 private:
  Vec3 Evaluate(decltype(Bezier::GetPoint) function, float T) const;
  PathControlPointMode& ModeOf(int index);
  void EnforceMode(int index);
  void MendEnd(PathControlPointMode lastMode);

  std::vector<Vec3> points{{2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
  std::vector<PathControlPointMode> modes;  // of the joints; `Free` where a scene gives none
  bool _loop = false;
};

/// Moves a transform along a path, from its first frame on.
class PathFollowerController : public Component {
 public:
  enum class PathFollowMode { Once, Loop, PingPong };

  static void Describe(Schema<PathFollowerController>& schema);

 protected:
  void Update() override;
  virtual void SetPosition(const Vec3& position);
  /// With a point to look at.
  virtual void SetRotation(const Vec3& rot);
  /// At each end. With `Once` it comes again in every frame, until `doFollowPath` is cleared.
  virtual void OnPathEnd() {}

  PathFollowMode mode = PathFollowMode::Once;
  Ref<Transform> pathFollower;
  Ref<WayPath> path;
  float duration = 1;  // seconds from end to end
  bool rotateToPath = false;
  bool doFollowPath = true;
  float progress = 0;
  bool isMovingForward = true;

 private:
  void Move(float amount);
};

}  // namespace Vantel::Playset::Paths
