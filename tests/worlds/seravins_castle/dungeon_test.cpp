#include "worlds/seravins_castle/dungeon.h"

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/scene/transform.h"

namespace Vantel::Playset::SeravinCastle {
namespace {

class DungeonTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
  }

  /// A mouse in the first of some holes along a strip of floor, four units apart.
  Ref<MouseInteractable> MakeMice(int holes) {
    std::string list, taps;
    for (int hole = 0; hole < holes; ++hole) {
      list += fmt::format(R"({}{{"hitBox": "Hole{}", "innerPosition": [{}, 0, 0]}})", hole ? ", " : "", hole, 4 * hole);
      taps += fmt::format(R"(, {{"name": "Hole{}", "TappableInteractable": {{}}}})", hole);
    }
    Make(fmt::format(R"({{"name": "Den", "children": [
      {{"name": "Mouse", "NavigationAgent": {{"speed": 4}}, "MouseAgent": {{}}}} {},
      {{"name": "Mice", "AudioSourceAsset": {{"Assets": {{"mouse_squeek": "boing"}}}},
        "MouseInteractable": {{"mouseHoles": [{}], "mouseAgent": "Mouse",
          "navMeshData": {{"points": [[0, 0, 0], [4, 0, 0], [8, 0, 0]]}}}}}}]}})",
                     taps, list));
    Frames(2);
    return FindComponent<MouseInteractable>();
  }

  static void TapHole(int hole) {
    FindObject(fmt::format("Hole{}", hole))->GetComponent<TappableInteractable>()->OnTapped();
  }
  static float MouseX() { return FindObject("Mouse")->GetTransform()->Position().x; }
};

TEST_F(DungeonTest, ATapOnTheOnlyHoleThatTheMouseSitsInChangesNothing) {
  const Ref<MouseInteractable> mice = MakeMice(1);
  const size_t started = Engine::Audio::StartedClips().size();
  for (int tap = 0; tap < 2; ++tap) {
    TapHole(0);
    Frames(10);
    EXPECT_EQ(mice->AgentState(), MouseInteractable::State::Idle);
    EXPECT_EQ(mice->TargetHole(), 0);
    EXPECT_FLOAT_EQ(MouseX(), 0);
  }
  EXPECT_EQ(Engine::Audio::StartedClips().size(), started);
}

TEST_F(DungeonTest, TheMouseRunsToATappedHoleAndFromItsOwnToAnother) {
  const Ref<MouseInteractable> mice = MakeMice(3);
  TapHole(2);
  EXPECT_EQ(mice->AgentState(), MouseInteractable::State::Moving);
  ASSERT_TRUE(PassUntil([&] { return mice->AgentState() == MouseInteractable::State::Idle; }, 5));
  EXPECT_NEAR(MouseX(), 8, 1e-3);

  // Its own hole twice, quickly: off to one of the others, then straight back.
  for (int round = 0; round < 10; ++round) {
    TapHole(2);
    const int away = mice->TargetHole();
    EXPECT_NE(away, 2);
    EXPECT_GE(away, 0);
    Frames(3);
    TapHole(2);
    EXPECT_EQ(mice->TargetHole(), 2);
    ASSERT_TRUE(PassUntil([&] { return mice->AgentState() == MouseInteractable::State::Idle; }, 5));
    EXPECT_NEAR(MouseX(), 8, 1e-3);
  }
}

}  // namespace
}  // namespace Vantel::Playset::SeravinCastle
