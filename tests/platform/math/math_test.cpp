/*
 * Checks the math helpers, mostly through tables that pair a computed result with the expected
 * one, with many rows at the edges: zero vectors, equal ends, wrapped angles and factors beyond 1.
 * The random tests run two sources with the same seed in step, to show that they repeat, and then
 * look at how the draws are spread.
 */
#include "platform/math/curve.h"
#include "platform/math/geometry.h"
#include "platform/math/random.h"
#include "support/matchers.h"

namespace {

TEST(MathTest, Scalars) {
  // Lerp holds its factor at 1, while the unclamped one goes on to 2 + 2 * 1.5 = 5. Equal ends
  // give InverseLerp 0 instead of a division by zero. Repeat of -1e-9 must not give 360, which is
  // what adding 360 rounds to in a float and lies outside the range. PingPong climbs to 3 and
  // comes back to 1. A half turn counts as +180, whichever way it was written.
  const std::pair<float, float> cases[] = {{Lerp(2, 4, 1.5f), 4},
                                           {LerpUnclamped(2.0f, 4.0f, 1.5f), 5},
                                           {InverseLerp(4, 2, 2.5f), 0.75f},
                                           {InverseLerp(3, 3, 9), 0},
                                           {Progress(0, 0), 1},
                                           {Repeat(-1, 360), 359},
                                           {Repeat(-1e-9f, 360), 0},
                                           {PingPong(5, 3), 1},
                                           {DeltaAngle(350, 10), 20},
                                           {DeltaAngle(0, -180), 180},
                                           {LerpAngle(350, 10, 0.25f), 355},
                                           {MoveTowards(5, 1, 9), 1},
                                           {Angle(kUp, Vec3()), 0},
                                           {SignedAngle(kUp, kRight, kForward), -90}};
  // The row must stay a reference: its address less that of the table is the row's index.
  for (const auto& row : cases) EXPECT_NEAR(row.first, row.second, 1e-3) << "row " << &row - cases;
}

TEST(MathTest, Directions) {
  // Slerp turns the direction and blends the length separately, so lengths 2 and 4 meet at 3 on
  // the diagonal. Unclamped at 2, a quarter turn becomes a half turn and lengths 1 and 3 run on to
  // 5. A zero vector has no direction to turn from, so the other end's direction is used. Euler
  // angles apply z before x: right rolls to up, then pitches to forward.
  const std::pair<Vec3, Vec3> cases[] = {{Slerp(kRight * 2.0f, kUp * 4.0f, 0.5f), Normalized(kRight + kUp) * 3.0f},
                                         {Slerp(Vec3(), kUp, 0.5f), kUp / 2.0f},
                                         {Slerp(kRight, kUp, 2), kUp},
                                         {Normalized(Vec3()), {}},
                                         {FromEuler({0, 90, 0}) * kForward, kRight},
                                         {FromEuler({90, 0, 90}) * kRight, kForward},
                                         {LookRotation(kRight * 3.0f) * kForward, kRight},
                                         {LookRotation(kRight) * kUp, kUp},
                                         {LookRotation(kUp) * kForward, kUp},
                                         {LookRotation({}) * kForward, kForward},
                                         {FromToRotation(kUp, -kUp) * kUp, -kUp},
                                         {FromToRotation({}, kRight) * kUp, kUp},
                                         {AngleAxis(30, {}) * kUp, kUp},
                                         {SlerpUnclamped(kRight * 2.0f, kRight * 4.0f, 1.5f), kRight * 5.0f},
                                         {SlerpUnclamped(kRight, kUp * 3.0f, 2), -kRight * 5.0f},
                                         {SlerpUnclamped(kRight, kUp, -1), -kUp},
                                         {SlerpUnclamped(Vec3(), kUp, 1.5f), kUp * 1.5f}};
  for (const auto& row : cases) EXPECT_THAT(row.first, IsNear(row.second)) << "row " << &row - cases;
  // Between opposite directions many planes of turning are equally good, so just the length is
  // checked; in the next line it is 1 + 1.5 * (3 - 1) = 4.
  EXPECT_NEAR(glm::length(Slerp(kRight, -kRight, 0.5f)), 1, 1e-3);
  EXPECT_NEAR(glm::length(SlerpUnclamped(kRight, -kRight * 3.0f, 1.5f)), 4, 1e-3);
}

TEST(MathTest, ApproximateEqualityOfVectorsAndTurns) {
  const Quat turn = FromEuler({20, 40, 60});
  // A quaternion and its negative are the same turn, and its length does not matter either. For
  // turns the limit lies between 0.1 and 0.3 degrees, for vectors between 9e-6 and 2e-5.
  const std::pair<bool, bool> cases[] = {{Approximately(Vec3(1, 2, 3), Vec3(1, 2, 3 + 9e-6f)), true},
                                         {Approximately(Vec3(1, 2, 3), Vec3(1, 2, 3 + 2e-5f)), false},
                                         {Approximately(Vec3(1e3f, 0, 0), Vec3(1e3f + 0.1f, 0, 0)), false},
                                         {Approximately(turn, -turn), true},
                                         {Approximately(turn, turn * AngleAxis(0.1f, kRight)), true},
                                         {Approximately(turn, turn * AngleAxis(0.3f, kRight)), false},
                                         {Approximately(turn * 2.0f, turn), true},
                                         {Approximately(Quat(0, 0, 0, 0), Quat()), true}};
  for (const auto& row : cases) EXPECT_EQ(row.first, row.second) << "row " << &row - cases;
}

TEST(MathTest, EulerAnglesReadBackWithinOneTurn) {
  // Angles read back from 0 up to but not including 360, so -10 becomes 350, while a tiny negative
  // angle must read as 0 and not as 360. At a pitch of 90, y and z turn about the same axis; the
  // reading puts the whole turn into y.
  const std::pair<Vec3, Vec3> cases[] = {
      {{-10, 370, -90}, {350, 10, 270}}, {{0, 0, 360}, {}}, {{0, -1e-6f, 0}, {}}, {{90, 30, 0}, {90, 30, 0}}};
  for (const auto& [set, read] : cases) EXPECT_THAT(ToEuler(FromEuler(set)), IsNear(read, 0.05f));
}

TEST(MathTest, ColoursFromHueSaturationAndValue) {
  const struct {
    float hue, saturation, value;
    Color expected;
  } cases[] = {
      {0, 1, 1, {1, 0, 0}},
      {1 / 6.0f, 1, 1, {1, 1, 0}},
      {1 / 3.0f, 1, 1, {0, 1, 0}},
      {2 / 3.0f, 1, 1, {0, 0, 1}},
      {-1 / 3.0f, 1, 1, {0, 0, 1}},
      {1, 1, 1, {1, 0, 0}},
      {1.25f, 1, 0.5f, {0.25f, 0.5f, 0}},
      {0.5f, 0.5f, 1, {0.5f, 1, 1}},
      {0.8f, 0, 0.7f, {0.7f, 0.7f, 0.7f}},
      {0.3f, 0.1f, 1, {0.92f, 1, 0.9f}},
  };
  // Hue is a fraction of a turn and wraps, so -1/3 is the blue of 2/3. For 1.25 the hue is 0.25,
  // halfway from yellow to green, which is (0.5, 1, 0); a value of 0.5 halves it to (0.25, 0.5,
  // 0).
  for (const auto& [hue, saturation, value, expected] : cases) {
    const Color color = Color::FromHsv(hue, saturation, value, 0.5f);
    EXPECT_NEAR(color.r, expected.r, 1e-5f) << hue << " " << saturation << " " << value;
    EXPECT_NEAR(color.g, expected.g, 1e-5f) << hue << " " << saturation << " " << value;
    EXPECT_NEAR(color.b, expected.b, 1e-5f) << hue << " " << saturation << " " << value;
    EXPECT_EQ(color.a, 0.5f);
  }
}

TEST(MathTest, PlanesBoxesAndFrustums) {
  const Plane floor = Plane::Through({0, 2, 0}, kUp);
  EXPECT_EQ(floor.Raycast({{0, 5, 0}, -kUp}), 3);
  // A plane behind the ray, or one parallel to it, gives no distance at all.
  EXPECT_FALSE(floor.Raycast({{0, 5, 0}, kUp}));
  EXPECT_FALSE(floor.Raycast({{0, 5, 0}, kRight}));

  // The half sizes (2, 1, 1) become (1, 2, 1) after the quarter turn, and the move up puts y
  // between -1 and 3. The mirroring scale must not leave min and max swapped.
  const Bounds placed = Bounds::Around({}, {4, 2, 2}).Transformed(Compose(kUp, FromEuler({0, 0, 90}), {-1, 1, 1}));
  EXPECT_THAT(placed.min, IsNear(Vec3(-1)));
  EXPECT_THAT(placed.max, IsNear(Vec3(1, 3, 1)));

  // At 90 degrees the view is as wide to each side as it is deep. The box at x = 11 starts at 10
  // and still touches it; the one at 13 starts at 12, beyond the 11 reached at its far face.
  const Frustum view(glm::perspectiveLH(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
  const std::pair<Vec3, bool> seen[] = {
      {{0, 0, 10}, true}, {{11, 0, 10}, true}, {{13, 0, 10}, false}, {{0, 0, -5}, false}, {{0, 0, 102}, false}};
  for (const auto& row : seen)
    EXPECT_EQ(view.Intersects(Bounds::Around(row.first, Vec3(2))), row.second) << &row - seen;
}

TEST(MathTest, Curves) {
  const std::vector<Curve::Key> keys{{0, 0}, {1, 4}, {3, 4}};
  // Looping over a length of 3 takes 3.25 to 0.25, where the line from 0 to 4 stands at 1.
  // Ping-pong takes 5.75 to 6 - 5.75 = 0.25, the same place on the way back. Step holds the
  // earlier key until the next, and a curve without keys gives 0.
  const std::pair<float, float> cases[] = {
      {Curve(keys).Evaluate(2), 4},  // It does not overshoot.
      {Curve(keys).Evaluate(-1), 0},
      {Curve(keys, Curve::Blend::Step).Evaluate(0.9f), 0},
      {Curve(keys, Curve::Blend::Linear, Curve::Wrap::Loop).Evaluate(3.25f), 1},
      {Curve(keys, Curve::Blend::Linear, Curve::Wrap::PingPong).Evaluate(5.75f), 1},
      {Curve().Evaluate(1), 0}};
  for (const auto& row : cases) EXPECT_NEAR(row.first, row.second, 1e-4) << "row " << &row - cases;
}

TEST(MathTest, RandomWholeNumbersRepeatAndLeaveOutTheUpperLimit) {
  RandomSource first(7), second(7);
  std::set<int> seen;
  for (int draw = 0; draw < 100; ++draw) {
    const int value = first.Range(-1, 2);
    ASSERT_EQ(second.Range(-1, 2), value);
    seen.insert(value);
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // An empty range gives its lower limit.
  EXPECT_EQ(first.Range(3, 3), 3);
}

TEST(MathTest, RandomRotationsRepeatAndSpreadEvenlyOverEveryTurn) {
  RandomSource first(11), second(11);
  constexpr int kDraws = 4000;
  Vec4 squares{};  // of the quaternions' components
  Vec3 pointed{}, pointedSquares{};
  for (int draw = 0; draw < kDraws; ++draw) {
    const Quat turn = first.Rotation();
    ASSERT_EQ(turn, second.Rotation());
    ASSERT_NEAR(glm::length(turn), 1, 1e-5);
    squares += Vec4(turn.x, turn.y, turn.z, turn.w) * Vec4(turn.x, turn.y, turn.z, turn.w);
    const Vec3 forward = turn * kForward;
    pointed += forward;
    pointedSquares += forward * forward;
  }
  // For even turns each squared component averages 1/4, and each squared coordinate of a turned
  // direction 1/3. Drawing an even pitch angle instead would bunch directions at the poles and
  // give y 1/2. With 4000 draws the averages stray by about 0.004 to 0.009, so the tolerances
  // leave at least four times that; fewer draws would need wider ones.
  EXPECT_THAT(Vec3(squares) / float{kDraws}, IsNear(Vec3(0.25f), 0.02f));
  EXPECT_NEAR(squares.w / kDraws, 0.25f, 0.02f);
  EXPECT_THAT(pointed / float{kDraws}, IsNear(Vec3(), 0.04f));
  EXPECT_THAT(pointedSquares / float{kDraws}, IsNear(Vec3(1 / 3.0f), 0.02f));
}

}  // namespace
