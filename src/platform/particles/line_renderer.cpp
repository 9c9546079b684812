/*
 * Supplies ribbons with their points in world space, either from a fixed list or from the recent
 * path of an object. The trail updates its marks in `LateUpdate`, adding at the back and trimming
 * at the front, and `WorldPoints` hands them out newest first.
 */
#include "platform/particles/line_renderer.h"

#include "platform/base/time.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

inline namespace Engine {

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
  schema.Field("points", &LineRenderer::points);
  schema.Field("worldSpace", &LineRenderer::worldSpace);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> placed = points;
  if (worldSpace) return placed;
  for (Vec3& point : placed) point = GetTransform()->TransformPoint(point);
  return placed;
}

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
  schema.Field("lifetime", &TrailRenderer::lifetime);
  schema.Field("spacing", &TrailRenderer::spacing);
  schema.Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnDisabled() {
  Clear();
  Ribbon::OnDisabled();
}

void TrailRenderer::LateUpdate() {
  const Mark now{GetTransform()->Position(), Time::Now()};
  // An object at rest renews its single mark, which would otherwise grow old and make the tail
  // rush after the object once it moves.
  if (marks.size() == 1 && marks[0].place == now.place) Clear();
  if (marks.empty() || marks.back().place != now.place) {
    // The last mark is provisional until it lies `spacing` from the one before. With 0.05 and
    // marks at 0 and 0.03, a move to 0.06 replaces 0.03; a further move to 0.08 keeps 0.06.
    if (marks.size() >= 2 && glm::distance(marks.back().place, marks.end()[-2].place) < spacing) marks.pop_back();
    marks.push_back(now);
  }

  // The tail slides towards the next mark, so that it does not shorten in jumps.
  const double oldest = now.time - lifetime;
  while (marks.size() >= 2 && marks[1].time <= oldest) marks.erase(marks.begin());
  if (marks.size() >= 2 && marks[0].time < oldest) {
    // The loop above left marks[1] newer than `oldest`, so the divisor is positive. With `oldest`
    // at 9.5 and marks at 9.4 and 9.6, the share is 0.5 and the tail moves halfway.
    const auto share = static_cast<float>((oldest - marks[0].time) / (marks[1].time - marks[0].time));
    marks[0] = {Lerp(marks[0].place, marks[1].place, share), oldest};
  }
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
  std::vector<Vec3> points;
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) points.push_back(mark->place);
  return points;
}

}  // namespace Engine
