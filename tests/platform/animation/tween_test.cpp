/*
 * Checks tweens by their visible results: where a target stands at a chosen moment, whether a
 * handle still runs, and which callbacks have fired. A test starts tweens on bare objects, moves
 * time on with Pass, Frames or a single Step, then compares positions, turns and scales with
 * values worked out from the easing curve. Callbacks append short marks to one string in the
 * fixture, so a single comparison covers both their order and their number. The last test needs no
 * engine and reads the easing curves directly.
 */
#include "platform/animation/tweens.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace {

class TweenTest : public EngineTest {
 protected:
  Ref<Transform> Thing() { return Make("{}")->GetTransform(); }
  // The lambda keeps the bare pointer, so the text must outlive the tween; the string literals
  // used here do.
  Delegate<> Mark(const char* mark) {
    return {this, [this, mark] { marks += mark; }};
  }

  std::string marks;
};

TEST_F(TweenTest, ItStartsFromWhereItsTargetIsAfterItsDelay) {
  const auto thing = Thing();
  // The start is read when the delay ends, so the move to x = 2 made meanwhile counts. At 1.5 s
  // the tween is half done, the default ease gives 0.75, and x is 2 + 8 * 0.75 = 8. Being inactive
  // does not hold the target back.
  const TweenHandle tween = Tweens::Move(thing, {10, 0, 0}, 1).SetDelay(1).OnComplete(Mark("done"));
  Pass(0.5);
  thing->SetPosition({2, 0, 0});
  thing->Object()->SetActive(false);
  Pass(1);
  EXPECT_NEAR(thing->Position().x, 8, 1e-3) << "it slows towards its end by default";
  Pass(1);
  EXPECT_EQ(thing->Position().x, 10);
  EXPECT_FALSE(tween.IsRunning());
  EXPECT_EQ(marks, "done");
}

TEST_F(TweenTest, Loops) {
  const struct {
    LoopKind kind;
    float during, after;
  } cases[] = {{LoopKind::Restart, 10, 40}, {LoopKind::Yoyo, 30, 0}, {LoopKind::Incremental, 50, 80}};
  for (const auto& [kind, during, after] : cases) {
    const auto thing = Thing();
    Tweens::Turn(thing, {0, 40, 0}, 1).SetEase(Ease::Linear).SetLoops(2, kind);
    // This is a quarter into the second round, or 10 of 40 degrees: Restart shows 10, Yoyo runs
    // back to 40 - 10 = 30, and Incremental goes on to 40 + 10 = 50.
    Pass(1.25);
    EXPECT_NEAR(thing->LocalEuler().y, during, 0.01);
    Pass(1);
    EXPECT_NEAR(thing->LocalEuler().y, after, 0.01);
  }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneFrame) {
  // The small step is checked halfway as well; the 10 s step swallows both 3 s rounds at once and
  // must still fire the same callbacks in the same order.
  for (const double frame : {0.25, 10.0}) {
    const auto thing = Thing();
    marks.clear();
    // One round runs: move 0 to 1 s, joined scale 0 to 0.5 s, pause to 2 s, "b" at 2 s, second
    // move 2 to 3 s. The inserted parts use times from the start of the round, so "i" at 0.5 s
    // comes before "a" at 1 s although it is added last.
    TweenSequence(thing->Object())
        .Append(Tweens::Move(thing, {4, 0, 0}, 1).OnComplete(Mark("a")))
        .Join(Tweens::Scale(thing, Vec3(2), 0.5f))
        .AppendInterval(1)
        .AppendCallback(Mark("b"))
        .Append(Tweens::MoveAlong(thing, 1, 6, 1))
        .Insert(2.25f, Tweens::ScaleAlong(thing, 0, 3, 0.5f))
        .InsertCallback(0.5f, Mark("i"))
        .SetLoops(2)
        .OnComplete(Mark("."));
    runtime->Step(frame, Runtime::Drawing::Skip);
    if (frame < 1) {
      // At 2.5 s both running parts are half done and eased to 0.75: y is 6 * 0.75 = 4.5, and the
      // x scale is 2 + 0.75 = 2.75.
      Pass(2.25);
      EXPECT_THAT(thing->Position(), IsNear(Vec3(4, 4.5f, 0)));
      EXPECT_THAT(thing->LocalScale(), IsNear(Vec3(2.75f, 2, 2)));
      EXPECT_EQ(marks, "iab");
      Pass(4);
    }
    EXPECT_EQ(thing->Position(), Vec3(4, 6, 0));
    EXPECT_EQ(thing->LocalScale(), Vec3(3, 2, 2));
    EXPECT_EQ(marks, "iabiab.");
  }
}

TEST_F(TweenTest, ItEndsSilentlyWhenKilledOrItsTargetIsGone) {
  const auto killed = Thing(), doomed = Thing(), spared = Thing();
  Tweens::Turn(killed, {0, 0, 360}, 1).SetLoops(TweenHandle::kForever);
  Tweens::Scale(doomed, Vec3(2), 1).OnComplete(Mark("doomed"));
  TweenSequence(spared->Object())
      .Append(Tweens::Move(killed, kUp, 1).OnComplete(Mark("killed")))
      .Append(Tweens::Move(doomed, kUp, 1))
      .OnComplete(Mark("spared"));
  Pass(0.5);
  // The two are the endless turn and the move inside the sequence, which is found by its own
  // target although the sequence belongs to another object. The sequence itself goes on and
  // completes without it.
  EXPECT_EQ(Tweens::Kill(killed->Object()), 2);
  EXPECT_EQ(Tweens::Kill(killed->Object()), 0);
  const Mat4 left = killed->LocalToWorld();
  Destroy(doomed->Object());
  Pass(2);
  EXPECT_EQ(killed->LocalToWorld(), left);
  EXPECT_EQ(marks, "spared");
}

TEST_F(TweenTest, ASetterThatThrowsDoesNotKeepItRunning) {
  // The exception must not come out of Pass; it ends the tween and shows up among the logged
  // errors.
  const Delegate<float> set = [](float) { throw std::runtime_error("stuck"); };
  const TweenHandle tween = Tweens::Value(Make("{}"), 0, 1, 0.1f, set);
  Pass(0.2);
  EXPECT_FALSE(tween.IsRunning());
  EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(TweenTest, AShakeRidesOnTheTweensOfItsTarget) {
  const Quat upright = FromEuler({0, 0, 90});
  const auto still = Thing(), shaken = Thing();
  // Both objects get the same tweens, so any difference between them comes from the shake alone.
  for (const auto& thing : {still, shaken}) {
    Tweens::Move(thing, {5, 0, 0}, 1);
    Tweens::Rotate(thing, upright, 1);
  }
  Tweens::ShakePosition(shaken, 2, {.fadeOut = false});
  Tweens::ShakeRotation(shaken, 2, {.strength = Vec3(45), .vibrato = 1, .fadeOut = false});
  Pass(2.0 / 3);
  EXPECT_GT(Angle(shaken->Rotation(), still->Rotation()), 30);
  // By now 2.17 s have passed and the 2 s shakes are over, so the target must rest exactly where
  // the plain tweens put it.
  Pass(1.5);
  EXPECT_THAT(shaken->Position(), IsNear(Vec3(5, 0, 0)));
  EXPECT_LT(Angle(shaken->Rotation(), upright), 0.01);

  const TweenHandle punch = Tweens::PunchScale(shaken, Vec3(1), 1);
  Pass(0.1);
  punch.Kill();
  Tweens::Scale(shaken, Vec3(2), 0);
  Frames();
  EXPECT_THAT(shaken->LocalScale(), IsNear(Vec3(2))) << "one that was killed no longer counts";
}

TEST_F(TweenTest, OverlappingShakesAndPunchesLeaveNothingBehind) {
  const auto thing = Thing();
  // Rounds start 0.3 s apart and last 1 s, so up to three shakes of a kind overlap. The last ends
  // at 1.6 s, before the check at 1.9 s.
  for (int round = 0; round < 3; ++round) {
    Tweens::ShakePosition(thing, 1, {});
    Tweens::ShakeRotation(thing, 1, {.strength = Vec3(45)});
    Tweens::ShakeScale(thing, 1, {.fadeOut = false});
    Pass(0.3);
    EXPECT_GT(glm::length(thing->Position()), 0.01);
    EXPECT_GT(Angle(thing->Rotation(), Quat()), 1);
  }
  Pass(1);
  EXPECT_THAT(thing->Position(), IsNear(Vec3()));
  // Directions are compared because a quaternion and its negative stand for the same turn.
  EXPECT_THAT(thing->Forward() + thing->Up(), IsNear(kForward + kUp));

  Tweens::PunchScale(thing, Vec3(0.25f), 0.6f, 3);
  Pass(0.2);
  EXPECT_THAT(thing->LocalScale(), IsNear(Vec3(1.25f)));
  Pass(0.5);
  EXPECT_THAT(thing->LocalScale(), IsNear(Vec3(1)));
}

TEST(EaseTest, EachFamilyHasItsThreeForms) {
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Linear, 0.25f},    {Ease::InSine, 0.0761f},  {Ease::OutQuad, 0.4375f},    {Ease::InOutQuad, 0.125f},
      {Ease::InCubic, 0.0156f}, {Ease::InBack, -0.0641f}, {Ease::OutElastic, 0.9324f}, {Ease::OutBounce, 0.4727f}};
  // For example, OutQuad gives 1 - 0.75 * 0.75 = 0.4375, while InBack is below zero because it
  // first pulls back past its start.
  for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-3) << static_cast<int>(ease);
}

}  // namespace
