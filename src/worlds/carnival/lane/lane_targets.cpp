/*
 * Picks where the ball goes from the side of the press and, for landings, a random draw. The sides
 * are crossed in all three sets: a left press gives points on the right, and a right press points
 * on the left. Nothing is stored between calls, so the caller owns the randomness.
 */
#include "worlds/carnival/lane/lane_targets.h"

#include <array>

#include "platform/scene/schema.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::BrambelCarnival::SkitterBall {
namespace {

// A draw below the first goes to the top hole, and one below the second to the hole under it.
constexpr float kTopCenterDraw = 0.2f, kCenterTopDraw = 0.5f;

}  // namespace

void RampTarget::Describe(Schema<RampTarget>& schema) {
  schema.Field("left", &RampTarget::left);
  schema.Field("right", &RampTarget::right);
  schema.Field("center", &RampTarget::center);
}

Ref<Transform> RampTarget::Choose(BallTapPosition press) const {
  if (press == BallTapPosition::Center) return center;
  return press == BallTapPosition::Left ? right : left;
}

void HoleTarget::Describe(Schema<HoleTarget>& schema) {
  schema.Field("topLeft", &HoleTarget::topLeft);
  schema.Field("topRight", &HoleTarget::topRight);
  schema.Field("topCenter", &HoleTarget::topCenter);
  schema.Field("centerTop", &HoleTarget::centerTop);
  schema.Field("centerBottom", &HoleTarget::centerBottom);
}

// The draw counts only for a press in the middle. There 0.1 gives the top hole, 0.35 the one under
// it and 0.5 the bottom one, since the limits themselves belong to the next hole. An even draw
// thus splits 20, 30 and 50 percent.
Ref<Transform> HoleTarget::Choose(BallTapPosition press, float draw) const {
  if (press == BallTapPosition::Left) return topRight;
  if (press == BallTapPosition::Right) return topLeft;
  return draw < kTopCenterDraw ? topCenter : draw < kCenterTopDraw ? centerTop : centerBottom;
}

void MissTarget::Describe(Schema<MissTarget>& schema) {
  schema.Field("leftTop1", &MissTarget::leftTop1);
  schema.Field("leftTop2", &MissTarget::leftTop2);
  schema.Field("rightTop1", &MissTarget::rightTop1);
  schema.Field("rightTop2", &MissTarget::rightTop2);
  schema.Field("centerTop", &MissTarget::centerTop);
  schema.Field("centerTop2", &MissTarget::centerTop2);
  schema.Field("leftCenter1", &MissTarget::leftCenter1);
  schema.Field("leftCenter2", &MissTarget::leftCenter2);
  schema.Field("leftCenter3", &MissTarget::leftCenter3);
  schema.Field("rightCenter1", &MissTarget::rightCenter1);
  schema.Field("rightCenter2", &MissTarget::rightCenter2);
  schema.Field("rightCenter3", &MissTarget::rightCenter3);
}

Ref<Transform> MissTarget::Choose(BallTapPosition press, float draw) const {
  // Starts with the points for a middle press, which the side presses then replace. All three
  // lists must have four entries, as the array's size is fixed here.
  std::array points{centerTop, leftCenter1, centerTop2, rightCenter1};
  if (press == BallTapPosition::Left) points = {rightTop1, rightCenter2, rightTop2, rightCenter3};
  if (press == BallTapPosition::Right) points = {leftTop1, leftCenter2, leftTop2, leftCenter3};
  // Each point gets a quarter of the range: 0.6 * 4 is 2.4, which gives index 2. A draw of exactly
  // 1 would give index 4, past the end, so it is held at 3.
  return points[std::min(static_cast<size_t>(draw * points.size()), points.size() - 1)];
}

}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
