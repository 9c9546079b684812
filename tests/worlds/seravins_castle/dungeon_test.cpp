/*
 * Checks the dungeon's mouse, which runs between holes, and its treasure chest and gold heap,
 * which give off coins. The mouse tests share one scene builder and follow the agent's state, its
 * target hole and its position along the x axis. The treasure test opens and closes the chest
 * first and presses the heap afterwards, because both use the same coin clip and the count of
 * sounding clips does not tell them apart.
 */
#include "worlds/seravins_castle/dungeon.h"

#include <set>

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
      // Hole number n lies at x = 4 * n, so the third one is at 8. The tappable objects are
      // matched to the holes by name.
      list += fmt::format(R"({}{{"hitBox": "Hole{}", "innerPosition": [{}, 0, 0]}})", hole ? ", " : "", hole, 4 * hole);
      taps += fmt::format(R"(, {{"name": "Hole{}", "TappableInteractable": {{}}}})", hole);
    }
    // The walkable points end at x = 8, so the floor reaches no further than the third hole,
    // however many are asked for.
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
  // Taken before the taps, so that the last check can show that not a single clip was started by
  // them.
  const size_t started = Engine::Audio::StartedClips().size();
  // Tapped twice, as the first tap must not leave anything behind that makes the second act
  // differently.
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
  // Eight units at a speed of 4 take about two seconds, well within the limit of five.
  ASSERT_TRUE(PassUntil([&] { return mice->AgentState() == MouseInteractable::State::Idle; }, 5));
  EXPECT_NEAR(MouseX(), 8, 1e-3);

  // Its own hole twice, quickly: off to one of the others, then straight back.
  for (int round = 0; round < 10; ++round) {
    TapHole(2);
    const int away = mice->TargetHole();
    EXPECT_NE(away, 2);
    EXPECT_GE(away, 0);
    // Just a few frames, so the mouse is still on its way out when the second tap calls it back.
    Frames(3);
    TapHole(2);
    EXPECT_EQ(mice->TargetHole(), 2);
    ASSERT_TRUE(PassUntil([&] { return mice->AgentState() == MouseInteractable::State::Idle; }, 5));
    EXPECT_NEAR(MouseX(), 8, 1e-3);
  }
}

TEST_F(DungeonTest, TheChestPoursCoinsWhileOpenAndAPressedHeapSpringsOneToFourFromWhereItWasPressed) {
  Make(R"({"name": "Treasure", "children": [
    {"name": "Chest", "BoxCollider": {}, "TreasureChest": {"ParticleSystemCoin": "Coins"},
     "DoorContainer": {"triggers": ["Chest"], "doorPivots": ["Lid"]},
     "AudioSourceAsset": {"Assets": {"sfx_chest_on_tap": "pop", "sfx_treasure_coin": {"Loop": "boing"}}},
     "children": [{"name": "Lid", "DoorPivot": {"openAngle": [0, 0, 100]}},
       {"name": "Coins", "ParticleSystem": {"autoPlay": false, "loop": true, "rate": 20}}]},
    {"name": "Heap", "BoxCollider": {}, "TappableInteractable": {}},
    {"name": "Spring", "GoldenPile": {"tappableGoldPiles": ["Heap"]}, "ParticleSystem": {"autoPlay": false, "rate": 0},
     "AudioSourceAsset": {"Assets": {"sfx_golden_pile_tap": "pop", "sfx_treasure_coin": "boing"}}}]})");
  Frames(2);
  // Counts the coin sound alone; the clip for the tap itself has another name.
  const auto jingling = [] {
    return std::ranges::count_if(Engine::Audio::PlayingClips(),
                                 [](const auto& path) { return path.ends_with("boing"); });
  };
  const Ref<ParticleSystem> coins = FindObject("Coins")->GetComponent<ParticleSystem>();
  // The second round shows that the loop and the coins can start again after having been stopped.
  for (int round = 0; round < 2; ++round) {
    FindComponent<TreasureChest>()->OnTapped();
    Frames(3);
    EXPECT_EQ(jingling(), 1);
    EXPECT_TRUE(coins->IsPlaying());
    FindComponent<TreasureChest>()->OnTapped();
    Frames();
    // One frame after closing, the looping sound must be gone, not left to run out.
    EXPECT_EQ(jingling(), 0);
    EXPECT_FALSE(coins->IsPlaying());
  }

  const Ref<ParticleSystem> spring = FindObject("Spring")->GetComponent<ParticleSystem>();
  std::set<int> counts;
  // Forty presses make it very unlikely that a number is missed: if 1 to 4 come equally often, the
  // chance is about 4 * 0.75^40, or 0.00004.
  for (int press = 0; press < 40; ++press) {
    // Removes the coins of the press before, so the live count is that of a single press. The
    // system's own rate is 0, so it adds none by itself.
    spring->Clear();
    // The x value changes with each press, so the coins have to be moved every time and not just
    // once.
    const Vec3 point(press, 1, -2);
    FindObject("Heap")->GetComponent<TappableInteractable>()->OnPressed({.point = point, .normal = {0, 0, -1}});
    counts.insert(spring->LiveCount());
    EXPECT_EQ(FindObject("Spring")->GetTransform()->Position(), point);
  }
  // Comparing whole sets also fails on a count outside the range, such as 0 or 5.
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace Vantel::Playset::SeravinCastle
