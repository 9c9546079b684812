/*
 * Evaluates and edits a chain of cubic curves, and moves a transform along it. The points run
 * joint, handle, handle, joint, and neighbouring segments share a joint, so n segments have 3n + 1
 * points. An edit writes the points first, and EnforceMode then places the opposite handle as the
 * joint's mode asks. On a loop the first and last joints are treated as one. The follower advances
 * its progress in each frame and asks the path for the position there, and for the direction if it
 * turns.
 */
#include "playset/paths/way_path.h"

#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::Paths {
namespace {

// Points 2, 3 and 4 give joint 1: point 3 itself and its two handles. Points 0 and 1 give joint 0.
int JointOf(int index) { return (index + 1) / 3; }

}  // namespace

Vec3 WayPath::Bezier::GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float T) {
  const float t = Clamp01(T), u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 WayPath::Bezier::GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float T) {
  const float t = Clamp01(T), u = 1 - t;
  // The rate is per unit of the segment's own t, not of the whole path's, which makes no
  // difference to a direction.
  return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

void WayPath::Describe(Schema<WayPath>& schema) {
  schema.Field("points", &WayPath::points);
  schema.Field("modes", &WayPath::modes);
}

Vec3 WayPath::GetPoint(float T) const { return GetTransform()->TransformPoint(Evaluate(Bezier::GetPoint, T)); }

Vec3 WayPath::GetVelocity(float T) const {
  // With w = 0 the object's position is left out, while its rotation and scale still apply.
  return GetTransform()->LocalToWorld() * Vec4(Evaluate(Bezier::GetFirstDerivative, T), 0);
}

Vec3 WayPath::Evaluate(decltype(Bezier::GetPoint) function, float T) const {
  const float along = Clamp01(T) * segmentCount();
  // With two segments, T = 0.75 gives along = 1.5: segment 1, from point 3, at t = 0.5. T = 1
  // gives 2, which the limit turns into the end of segment 1 instead of a segment past the last.
  const int segment = std::min(static_cast<int>(along), segmentCount() - 1);
  const auto point = [&](int offset) { return points.at(3 * segment + offset); };
  return function(point(0), point(1), point(2), point(3), along - segment);
}

void WayPath::SetControlPoint(int index, Vec3 point) {
  const int last = controlPointCount() - 1;
  const Vec3 delta = point - std::exchange(points.at(index), point);
  if (_loop && (index == 0 || index == last)) {
    // The two ends are one joint here, so its handles are the second point and the last but one.
    points.front() = points.back() = point;
    points[1] += delta;
    points[last - 1] += delta;
  } else if (index % 3 == 0) {
    if (index > 0) points[index - 1] += delta;
    if (index < last) points[index + 1] += delta;
  }
  EnforceMode(index);
}

WayPath::PathControlPointMode WayPath::GetControlPointMode(int index) const {
  return JointOf(index) < std::ssize(modes) ? modes[JointOf(index)] : PathControlPointMode::Free;
}

WayPath::PathControlPointMode& WayPath::ModeOf(int index) {
  // There is one mode more than there are segments. Added entries are `Free`, the enumerator with
  // value 0, and those of removed joints drop off.
  modes.resize(segmentCount() + 1);
  return modes.at(JointOf(index));
}

void WayPath::SetControlPointMode(int index, PathControlPointMode mode) {
  ModeOf(index) = mode;
  // The first and last joints are one on a loop. With two segments, joints 0 and 2 both leave
  // remainder 0, and joint 1 does not.
  if (_loop && JointOf(index) % segmentCount() == 0) modes.front() = modes.back() = mode;
  EnforceMode(index);
}

void WayPath::SetLoop(bool value) {
  _loop = value;
  if (!_loop) return;
  ModeOf(controlPointCount() - 1) = GetControlPointMode(0);
  // Point 0 does not move, but this call puts the last point on it and ties the handles across the
  // seam.
  SetControlPoint(0, points.front());
}

void WayPath::AddSegment() {
  // Read before the points grow, while the last index still means the old end.
  const PathControlPointMode lastMode = GetControlPointMode(controlPointCount() - 1);
  for (int added = 0; added < 3; ++added) points.push_back(points.back() + kRight);
  MendEnd(lastMode);
}

void WayPath::RemoveSegment() {
  if (segmentCount() < 2) return;
  points.resize(points.size() - 3);
  MendEnd(GetControlPointMode(controlPointCount() - 4));
}

void WayPath::MendEnd(PathControlPointMode lastMode) {
  // ModeOf comes first because it fits `modes` to the new number of joints; `modes.back()` below
  // then belongs to the new end.
  ModeOf(controlPointCount() - 1) = lastMode;
  EnforceMode(controlPointCount() - 4);
  if (!_loop) return;
  points.back() = points.front();
  modes.back() = modes.front();
  EnforceMode(0);
}

// The handle that was just moved stays, and the other one obeys.
void WayPath::EnforceMode(int index) {
  const PathControlPointMode mode = GetControlPointMode(index);
  const int middle = 3 * JointOf(index);
  const int last = controlPointCount() - 1;
  // The end joints of an open path have only one handle, so there is nothing to tie.
  if (mode == PathControlPointMode::Free || (!_loop && (middle == 0 || middle == last))) return;

  int fixed = middle > 0 ? middle - 1 : last - 1;
  int enforced = middle < last ? middle + 1 : 1;
  if (index > middle) std::swap(fixed, enforced);
  // The tangent runs from the fixed handle through the joint. With the joint at x = 5 and the
  // fixed handle at 3, Mirrored puts the other at 7. Aligned keeps the other's own distance, so
  // one that was 1 away goes to 6.
  Vec3 tangent = points[middle] - points[fixed];
  if (mode == PathControlPointMode::Aligned)
    tangent = Normalized(tangent) * glm::distance(points[middle], points[enforced]);
  points[enforced] = points[middle] + tangent;
}

void PathFollowerController::Describe(Schema<PathFollowerController>& schema) {
  schema.Field("mode", &PathFollowerController::mode);
  schema.Field("pathFollower", &PathFollowerController::pathFollower);
  schema.Field("path", &PathFollowerController::path);
  schema.Field("duration", &PathFollowerController::duration);
  schema.Field("rotateToPath", &PathFollowerController::rotateToPath);
  schema.Field("doFollowPath", &PathFollowerController::doFollowPath);
  schema.Field("progress", &PathFollowerController::progress);
}

void PathFollowerController::Update() {
  if (!doFollowPath) return;
  const float direction = isMovingForward ? 1 : -1;
  Move(direction * Progress(Time::Delta(), duration));
  const Vec3 position = path->GetPoint(progress);
  SetPosition(position);
  // The point to look at lies one unit ahead in the direction of travel. `direction` was taken
  // before the move, so a turn at an end shows from the next frame on.
  if (rotateToPath) SetRotation(position + path->GetDirection(progress) * direction);
}

void PathFollowerController::SetPosition(const Vec3& position) { pathFollower->SetPosition(position); }
void PathFollowerController::SetRotation(const Vec3& rot) { pathFollower->LookAt(rot); }

void PathFollowerController::Move(float amount) {
  progress += amount;
  // The far end drops what goes beyond it: 1.02 becomes 0 with Loop and 1 otherwise. The near end,
  // on the way back, reflects it: -0.02 becomes 0.02.
  if (progress > 1) {
    progress = mode == PathFollowMode::Loop ? 0 : 1;
    isMovingForward = mode != PathFollowMode::PingPong;
    OnPathEnd();
  } else if (progress < 0) {
    progress = -progress;
    isMovingForward = true;
    OnPathEnd();
  }
}

}  // namespace Vantel::Playset::Paths
