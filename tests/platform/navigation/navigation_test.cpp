/*
 * Finds ways over floors made of points and links, and sends an agent along them. The fixture
 * registers a linked room and keeps its handle, so that a test can take the floor away and see
 * what still works without it.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/navigation_agent.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsAt, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

/// A room whose four corners are linked round, the near-left one short of the wall, and a point that nothing reaches.
class NavigationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The last link names a point 9 that does not exist; it has to be ignored, which leaves point
    // 4 alone.
    AddResource("Floors/Room.asset", R"({"type": "NavigationData",
        "points": [[0, 0, 0], [10, 0, 0], [10, 0, 10], [0, 0, 4], [30, 0, 30]],
        "links": [[0, 1], [1, 2], [2, 3], [3, 0], [4, 9]]})");
    // Without links, points reach one another directly: the way below goes from the first straight
    // to the third.
    AddResource("Floors/Open.asset",
                R"({"type": "NavigationData", "points": [[100, 0, 0], [110, 0, 0], [110, 0, 10]]})");
    room = Navigation::Add(Resources().Load<NavigationData>("Floors/Room"));
  }

  Navigation::Handle room = 0;
};

TEST_F(NavigationTest, AWayGoesToTheNearestPointAlongTheShortestLinksAndFromTheLastStraightOn) {
  // By way of (0, 0, 4) it is 4 + 11.66 = 15.66 to the far corner, by way of (10, 0, 0) it is 20.
  // The start itself is not part of the answer, but the destination is.
  EXPECT_THAT(Navigation::FindPath({0, 0, -1}, {10, 0, 11}),
              ElementsAre(IsAt(Vec3(0, 0, 0)), IsAt(Vec3(0, 0, 4)), IsAt(Vec3(10, 0, 10)), IsAt(Vec3(10, 0, 11))));
  // Both ends are nearest to the same point, so there is no detour through it.
  EXPECT_THAT(Navigation::FindPath({1, 0, 1}, {2, 0, -1}), ElementsAre(IsAt(Vec3(2, 0, -1))));
  EXPECT_THAT(Navigation::FindPath({0, 0, 0}, {31, 0, 31}), IsEmpty()) << "the lone point has no links";

  const Navigation::Handle open = Navigation::Add(Resources().Load<NavigationData>("Floors/Open"));
  EXPECT_THAT(Navigation::FindPath({99, 0, 0}, {111, 0, 11}),
              ElementsAre(IsAt(Vec3(100, 0, 0)), IsAt(Vec3(110, 0, 10)), IsAt(Vec3(111, 0, 11))));
  EXPECT_THAT(Navigation::FindPath({0, 0, 0}, {111, 0, 11}), IsEmpty()) << "two floors do not join";

  Navigation::Remove(open);
  Navigation::Remove(room);
  // Removing a floor twice, or the handle 0 that stands for no floor, does nothing.
  Navigation::Remove(room);
  Navigation::Remove(0);
  EXPECT_THAT(Navigation::FindPath({0, 0, 0}, {10, 0, 10}), IsEmpty());
  EXPECT_EQ(Navigation::Add(nullptr), 0);
}

TEST_F(NavigationTest, AnAgentHasAPathFromItsDestinationUntilItArrivesFacingItsWay) {
  const Ref<NavigationAgent> agent = Make(R"({"NavigationAgent": {"speed": 5}})")->GetComponent<NavigationAgent>();
  agent->Warp({0, 0, -1});
  EXPECT_FALSE(agent->HasPath());
  ASSERT_TRUE(agent->SetDestination({10, 0, 11}));
  EXPECT_TRUE(agent->HasPath());
  EXPECT_NEAR(agent->RemainingDistance(), 1 + 4 + glm::length(Vec2(10, 6)) + 1, 1e-3);

  // At speed 5 the first second covers 1 + 4 and ends exactly on the third corner listed. After
  // three seconds 15 of the 17.66 units are done, and the fourth second arrives.
  Pass(1);
  EXPECT_THAT(agent->GetTransform()->Position(), IsAt(Vec3(0, 0, 4)));
  EXPECT_THAT(agent->GetTransform()->Rotation() * kForward, IsNear(kForward, 1e-3f));
  Navigation::Remove(room);
  Pass(2);
  EXPECT_TRUE(agent->HasPath()) << "a way that was found is kept";
  Pass(1);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_THAT(agent->GetTransform()->Position(), IsAt(Vec3(10, 0, 11)));
  EXPECT_NEAR(agent->RemainingDistance(), 0, 1e-6);

  EXPECT_FALSE(agent->SetDestination({0, 0, 0})) << "no floor is left";
  Pass(1);
  EXPECT_THAT(agent->GetTransform()->Position(), IsAt(Vec3(10, 0, 11)));

  room = Navigation::Add(Resources().Load<NavigationData>("Floors/Room"));
  agent->Warp({0, 0, 0});
  ASSERT_TRUE(agent->SetDestination({0, 0, 0}));
  // Even a way of no length counts as a path until the next frame has moved the agent.
  EXPECT_TRUE(agent->HasPath());
  Frames();
  EXPECT_FALSE(agent->HasPath()) << "it was there already";
}

}  // namespace
