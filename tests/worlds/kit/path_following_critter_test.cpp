/*
 * Takes a PathFollowingCritter through its cycle of hiding, appearing, running along a path and
 * hiding again. Each test builds its scene from JSON with MakeMouse, lets simulated time pass, and
 * reads the critter's state and the place of its child "Mouse". Time adds up within a test, so
 * each expectation depends on the waits before it.
 */
#include "worlds/kit/path_following_critter.h"

#include "app/types.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "support/engine_test.h"

namespace Vantel::Playset::WrennasCastle {
namespace {

/// A mouse that waits 0.5 to 1 s in hiding, then runs a straight path of 3 units along x in 1 s.
class PathFollowingCritterTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddAllTypes(Types());
    // The fixed seed keeps whatever is drawn from Random() the same on every run.
    Random() = RandomSource(3);
  }

  Ref<PathFollowingCritter> MakeMouse(std::string_view mode, std::string_view follower = "Mouse") {
    const auto root =
        Make(fmt::format(R"({{ "name": "Hole", "AudioSourceAsset": {{"Assets": {{"appearance": "boing"}}}},
        "WayPath": {{ "points": [[0, 0], [1, 0], [2, 0], [3, 0]] }},
        "PathFollowingCritter": {{ "path": ".", "pathFollower": "{}", "mode": "{}", "duration": 1,
                                   "appearanceTime": {{ "minimum": 0.5, "maximum": 1 }} }},
        "children": [{{ "name": "Mouse", "position": [0, 5] }}] }})",
                         follower, mode));
    return root->GetComponent<PathFollowingCritter>();
  }

  static Ref<SceneObject> Mouse(const Ref<PathFollowingCritter>& critter) {
    return critter->Object()->FindChild("Mouse");
  }
  // A sound shows up as a child object whose name starts with APPEARANCE, so silence is checked by
  // comparing this count before and after.
  static int Squeaks(const Ref<PathFollowingCritter>& critter) {
    int count = 0;
    for (const Ref<SceneObject>& child : critter->Object()->Children())
      count += child->Name().starts_with("APPEARANCE");
    return count;
  }
  /// Seconds until the mouse shows, or -1.
  double UntilShown(const Ref<PathFollowingCritter>& critter) {
    const double start = Time::Now();
    return PassUntil([&] { return Mouse(critter)->IsActive(); }, 2) ? Time::Now() - start : -1;
  }
};

TEST_F(PathFollowingCritterTest, HidesForAWhileThenShowsWithASoundAtTheStartAndRunsToAnEnd) {
  const auto critter = MakeMouse("Loop");
  EXPECT_FALSE(Mouse(critter)->IsActive());
  // The mouse is looked at once a frame, so it may be seen up to one frame after the longest wait.
  EXPECT_THAT(UntilShown(critter), testing::AllOf(testing::Ge(0.5), testing::Le(1 + Runtime::kFrameTime)));
  EXPECT_NEAR(Mouse(critter)->GetTransform()->Position().x, 0, 0.1f);
  EXPECT_EQ(Squeaks(critter), 1);
  Pass(0.5);
  // Half of the 1 s run covers half of the 3 units, so 1.5.
  EXPECT_NEAR(Mouse(critter)->GetTransform()->Position().x, 1.5f, 0.1f);
  // Now 1.1 s after it appeared: the 1 s run is over, and the next wait of at least 0.5 s is not.
  Pass(0.6);
  EXPECT_FALSE(Mouse(critter)->IsActive());
  EXPECT_FALSE(critter->IsFollowing());

  critter->canMakeSound = false;
  const int before = Squeaks(critter);
  EXPECT_GE(UntilShown(critter), 0.5 - Runtime::kFrameTime);
  EXPECT_EQ(Squeaks(critter), before) << "silent while it may not sound";
  EXPECT_NEAR(Mouse(critter)->GetTransform()->Position().x, 0, 0.1f) << "a loop starts again";
}

TEST_F(PathFollowingCritterTest, OnceRunsThePathOnceAndAWaitCutShortStartsAgain) {
  const auto critter = MakeMouse("Once");
  // Long enough for the longest wait of 1 s and the run of 1 s.
  Pass(2.2);
  EXPECT_FALSE(Mouse(critter)->IsActive());
  EXPECT_GT(UntilShown(critter), 0);
  // In Once mode the second appearance does not go back to the start, so the mouse is hidden again
  // within a frame, still at x 3.
  Frames();
  EXPECT_FALSE(Mouse(critter)->IsActive()) << "it is at its end already";
  EXPECT_NEAR(Mouse(critter)->GetTransform()->Position().x, 3, 0.01f);

  const auto other = MakeMouse("Loop");
  other->Object()->SetActive(false);
  other->Object()->SetActive(true);
  // 0.2 s is shorter than the shortest wait, so switching off below always interrupts a wait.
  // Switching on must begin a new one, or the mouse would stay hidden.
  Pass(0.2);
  other->Object()->SetActive(false);
  Frames();
  other->Object()->SetActive(true);
  EXPECT_GT(UntilShown(other), 0);
}

TEST_F(PathFollowingCritterTest, OneThatWouldHideItselfSaysSoAndStaysPut) {
  const auto critter = MakeMouse("Loop", ".");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("needs a path and a follower inside it")));
  // Longer than the longest wait, so a critter that had accepted itself as follower would have had
  // time to act.
  Pass(1.5);
  EXPECT_TRUE(critter->Object()->IsActive());
  EXPECT_FALSE(critter->IsFollowing());
}

}  // namespace
}  // namespace Vantel::Playset::WrennasCastle
