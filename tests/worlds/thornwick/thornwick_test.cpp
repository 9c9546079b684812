/*
 * Drives the forest scene through scripted touches and direct events, then reads the state of its
 * components, the recorded sound starts and material values. The forest tests share one fixture
 * that opens the finished scene and finds the stone controller; the boat and leaf patch fixtures
 * build a small rig from JSON on an empty stage, so that their numbers can be worked out by hand.
 * Time moves only when a test passes seconds or a script waits or gestures, so each expectation
 * belongs to a moment on a timeline that earlier lines of the same test have set up. Changing one
 * wait therefore shifts the checks after it.
 */
#include <cmath>

#include "core/messaging/messaging_manager.h"
#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/thornwick/leaves.h"
#include "worlds/thornwick/monoliths.h"
#include "worlds/thornwick/rewards.h"
#include "worlds/thornwick/river_props.h"

namespace Vantel::Playset::Thornwick {
namespace {

using State = MonolithsController::State;

// Matches the end of the path, so a caller may give the bare clip name or add a folder to tell
// like-named clips apart. It counts starts, not clips still sounding, so the number does not fall
// when a sound ends; tests either take a baseline first or rely on the clip not having started
// before.
int Started(std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(::Engine::Audio::StartedClips(),
                                                [&](const std::string& path) { return path.ends_with(clip); }));
}

// Sends an event straight to the forest's channel, so a reward can be started without tapping four
// stones first, and can be sent again while it is running.
void Dispatch(int event) { Quorrin::Messaging::MessagingManager::Instance()->DispatchEvent(ThornwickChannel(), event); }

/// The forest as a child finds it, with its flight over.
class ForestTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("include open_thornwick.steps");
    stones = FindComponent<MonolithsController>();
  }

  // Looks the component up afresh at each call; the name must exist in the scene, for the result
  // is used at once.
  Ref<Monolith> Stone(std::string_view name) const { return FindObject(name)->GetComponent<Monolith>(); }
  /// Steps frames until the stones are ready again, for at most so long.
  void PassUntilIdle(double seconds) {
    // Giving up is silent: when the time runs out the loop simply ends, so callers check the state
    // themselves afterwards. The state is read before each step, so nothing passes if the stones
    // are already idle.
    for (double time = 0; time < seconds && stones->CurrentState() != State::Idle; time += 0.1) Pass(0.1);
  }

  Ref<MonolithsController> stones;
};

TEST_F(ForestTest, OneStoneTappedAgainAndAgainSoundsOnceAndOnlyLengthensTheCountdown) {
  // Opening the scene may have sounded chimes already, so the test counts from here.
  const int chimes = Started("monolith_chime");
  Play("repeat 4 \n tap StoneFire \n end");
  EXPECT_EQ(Started("monolith_chime"), chimes + 1);
  EXPECT_EQ(stones->ActiveSequence(), std::vector{static_cast<int>(MonolithType::Fire)});
  EXPECT_EQ(stones->CurrentState(), State::SequenceRunning);
  // 7 s for the first tap and 5 for each further one, less the moments between the taps.
  EXPECT_GT(stones->Countdown(), 20.5f);
  // Four taps give 7 + 3 * 5 = 22 s at the most. The lower bound leaves 1.5 s for the script's own
  // taps, and still fails if even one tap was not counted, since that would give 17.
  EXPECT_LE(stones->Countdown(), 22);
  EXPECT_FLOAT_EQ(Stone("StoneFire")->RimEmission, 2);

  // Going a tenth of a second past the countdown lands in the reset, which is not yet idle: a tap
  // on another stone here must neither chime nor light it.
  Pass(stones->Countdown() + 0.1);
  EXPECT_EQ(stones->CurrentState(), State::Reset);
  Play("tap StoneAir");
  EXPECT_EQ(Started("monolith_chime"), chimes + 1);
  EXPECT_FLOAT_EQ(Stone("StoneAir")->RimEmission, 0);
  // The reset has 1.5 s to finish; after it the sequence is empty and the glow of the tapped stone
  // is gone.
  PassUntilIdle(1.5);
  EXPECT_EQ(stones->CurrentState(), State::Idle);
  EXPECT_TRUE(stones->ActiveSequence().empty());
  EXPECT_FLOAT_EQ(Stone("StoneFire")->RimEmission, 0);
}

TEST_F(ForestTest, TheRewardIsTheLastStonesWhateverTheOrderOfTheFirstThree) {
  const auto tornado = FindComponent<TornadoController>();
  const auto earth = FindComponent<DissolvingMonolith>();
  const auto horse = FindComponent<HorseController>();
  const auto fire = FindComponent<FireStarter>();
  // Reads all four rewards at the moment of the call, in the order of the flags in the table
  // below: tornado, earth, horse, fire. Exactly one may run, so the whole vector is compared and a
  // second reward started by mistake fails too.
  const auto running = [&] {
    return std::vector{tornado->IsTwisting(), earth->IsDissolving(), horse->IsAnimating(), fire->IsFollowing()};
  };
  // Each row ends on a different stone and mixes the three before it. Air last gives the tornado,
  // Earth the dissolving stone, Water the horse and Fire the fire.
  const struct {
    const char* taps;
    std::vector<bool> running;
  } cases[] = {
      {"tap StoneWater \n tap StoneEarth \n tap StoneFire \n tap StoneAir", {true, false, false, false}},
      {"tap StoneFire \n tap StoneAir \n tap StoneWater \n tap StoneEarth", {false, true, false, false}},
      {"tap StoneEarth \n tap StoneAir \n tap StoneFire \n tap StoneWater", {false, false, true, false}},
      {"tap StoneAir \n tap StoneWater \n tap StoneEarth \n tap StoneFire", {false, false, false, true}},
  };
  // The rows share one scene, so each must leave the stones idle and the rewards stopped before
  // the next one taps.
  for (const auto& game : cases) {
    SCOPED_TRACE(game.taps);
    const int chimes = Started("monolith_chime");
    Play(game.taps);
    EXPECT_EQ(Started("monolith_chime"), chimes + 4);
    EXPECT_EQ(stones->CurrentState(), State::SequenceActive);
    EXPECT_EQ(running(), game.running);

    // Meanwhile a tap neither sounds nor glows nor counts, and the countdown stands still; its press still sparkles.
    const float countdown = stones->Countdown();
    // A marker value: an accepted tap sets the rim to 2, as the first test shows, so a 1 that
    // survives proves that this tap did not light the stone.
    Stone("StoneAir")->RimEmission = 1;
    Play("wait 1 \n tap StoneAir");
    EXPECT_EQ(Started("monolith_chime"), chimes + 4);
    EXPECT_FLOAT_EQ(stones->Countdown(), countdown);
    EXPECT_FLOAT_EQ(Stone("StoneAir")->RimEmission, 1);
    // The sparkle of a press is read from the current emission, which can rise while the rim value
    // stays as it was.
    EXPECT_GT(Stone("StoneAir")->CurrentEmission(), 0.3f);

    // Covers the rest of the reward and the reset after it, with 14 s as the limit.
    PassUntilIdle(14);
    EXPECT_EQ(stones->CurrentState(), State::Idle);
    EXPECT_EQ(running(), std::vector(4, false));
  }
}

// Samples the run once a frame and keeps only changes, so the two lists become the sequence of
// steps whatever the time between them. The event is sent twice at the start; a second run on top
// of the first would add steps to the lists.
TEST_F(ForestTest, TheEarthStoneBreaksDownwardsAndBuildsItselfUpAgainInTheReverseOrder) {
  const auto earth = FindComponent<DissolvingMonolith>();
  const Ref<Transform> burst = FindObject("RockBurst")->GetTransform();
  const Shared<Material> stone = FindObject("StoneEarth")->GetComponent<Renderer>()->OwnMaterial();
  const float top = burst->LocalPosition().y;
  std::vector<float> ranges{0}, heights{top};
  Dispatch(ThornwickEvent::EarthEvent());
  Dispatch(ThornwickEvent::EarthEvent());
  while (earth->IsDissolving()) {
    if (const float range = stone->GetFloat("_Range"); range != ranges.back()) ranges.push_back(range);
    // The tolerance keeps rounding noise from being recorded as a step of its own.
    if (const float height = burst->LocalPosition().y; std::abs(height - heights.back()) > 0.01f)
      heights.push_back(height);
    Pass(1.0 / 60);
  }
  // The loop stops as soon as the dissolving ends, before it can sample the value set at that
  // moment, so the closing 0 is added here.
  ranges.push_back(stone->GetFloat("_Range"));
  // Quarters are exact in binary floating point, so the floats can be compared for equality.
  EXPECT_EQ(ranges, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}));
  // Stops here on any other count, since 6 - step below is unsigned and would wrap round for a
  // longer list.
  ASSERT_EQ(heights.size(), 7u);
  // min(step, 6 - step) runs 0, 1, 2, 3, 2, 1, 0, so the burst stands 0, 2, 4, 6, 4, 2 and 0 below
  // its top.
  for (size_t step = 0; step < heights.size(); ++step)
    EXPECT_NEAR(heights[step], top - 2 * static_cast<float>(std::min(step, 6 - step)), 1e-4f);
  EXPECT_EQ(Started("stone_break_0"), 2);
  EXPECT_EQ(Started("stone_rebuild_2"), 1);
}

TEST_F(ForestTest, ATornadoMeanwhileChangesNothingAndTheNextStartsAtThePathsBeginning) {
  const auto tornado = FindComponent<TornadoController>();
  const auto path = FindComponent<TornadoPathFollower>();
  Dispatch(ThornwickEvent::TornadoEvent());
  const float firstTime = tornado->EffectTime();
  Pass(2);
  const float progress = path->Progress();
  // No time passes between the two readings of the progress, so any difference would come from
  // this second event alone.
  Dispatch(ThornwickEvent::TornadoEvent());
  EXPECT_FLOAT_EQ(path->Progress(), progress);
  EXPECT_EQ(Started("tornado_loop"), 1);
  // 9.5 s after the start the tornado is over, and both the path and the tornado's own position
  // are back at zero, ready for the next start.
  Pass(7.5);
  EXPECT_FALSE(tornado->IsTwisting());
  EXPECT_EQ(path->Progress(), 0);
  EXPECT_EQ(tornado->GetTransform()->LocalPosition(), Vec3(0));
  Dispatch(ThornwickEvent::TornadoEvent());
  EXPECT_TRUE(tornado->IsTwisting());
  // Both effect times are read straight after a dispatch, so this compares one start with another:
  // the new one must not reuse the first one's time.
  EXPECT_NE(tornado->EffectTime(), firstTime);
}

TEST_F(ForestTest, TheHorsesTimeStopsWithItsShowAndStartsFromNothingAtTheNext) {
  const auto horse = FindComponent<HorseController>();
  Dispatch(ThornwickEvent::WaterEvent());
  // The show lasts 5 s; the extra 0.2 s lets it end, and the shader time must have stopped near 5
  // with it.
  Pass(5.2);
  EXPECT_FALSE(horse->IsAnimating());
  EXPECT_FALSE(horse->Container()->IsActive());
  const float ended = horse->ShaderTime();
  EXPECT_NEAR(ended, 5, 0.1);
  Pass(1);
  // Compared exactly, because a clock still running by even one frame would show.
  EXPECT_EQ(horse->ShaderTime(), ended);
  Dispatch(ThornwickEvent::WaterEvent());
  Pass(0.5);
  // Had the clock carried on from the first show, it would read about 5.5 here.
  EXPECT_NEAR(horse->ShaderTime(), 0.5, 0.05);
}

TEST_F(ForestTest, TheFireSetsEveryTreeOnItsPathAlightAndLetsThemBurnOut) {
  Dispatch(ThornwickEvent::FireEvent());
  // By now the fire has finished its path and all four trees are fully alight, yet none has been
  // given time to burn out.
  Pass(7.2);
  EXPECT_FALSE(FindComponent<FireStarter>()->IsFollowing());
  const auto flames = FindComponents<BurningTree>();
  ASSERT_EQ(flames.size(), 4u);
  for (const auto& tree : flames) {
    // The flames hang below the tree they belong to, so the parent's name tells which tree failed.
    SCOPED_TRACE(tree->Object()->Parent()->Name());
    const Shared<Material> material = tree->GetComponent<Renderer>()->OwnMaterial();
    EXPECT_EQ(material->GetFloat("_FireAmount"), 1);
  }
  EXPECT_EQ(Started("thornwick/fire"), 4);
  Pass(2.1);
  for (const auto& tree : flames) EXPECT_EQ(tree->GetComponent<Renderer>()->OwnMaterial()->GetFloat("_FireAlpha"), 0);
}

TEST_F(ForestTest, ATapOnTheBusyGiantIsPassedOnAndStartsNothing) {
  Play("drag 500,540 to 1300,540 in 0.4 hold 0.2");
  const auto giant = FindComponent<Giant>();
  int taps = 0;
  // The listener writes to a local of this test, so it must not be called once the test has
  // returned.
  giant->Tapped().AddListener({this, [&taps] { ++taps; }});
  Play("tap Giant@0.5,0.6");
  EXPECT_TRUE(giant->IsAnimating());
  // Taken after the first tap, so the sounds that this tap started at once are not counted against
  // the limit of four below.
  const size_t sounds = ::Engine::Audio::StartedClips().size();
  Play("wait 0.3 \n tap Giant@0.5,0.6");
  // Both taps reach the listeners, though the second one comes while the giant is still busy.
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(giant->IsAnimating());
  // Only the cues of the first trick sound; a boat now makes no shuffle either.
  Dispatch(ThornwickEvent::BoatEvent());
  Pass(3.5);
  EXPECT_FALSE(giant->IsAnimating());
  EXPECT_LE(::Engine::Audio::StartedClips().size(), sounds + 4);
  // The same event that was ignored during the trick starts the giant now that he is free.
  Dispatch(ThornwickEvent::BoatEvent());
  EXPECT_TRUE(giant->IsAnimating());
}

TEST_F(ForestTest, TheGiantsRockSitsInHisHandAtEachPickUpAndFliesHome) {
  const auto giant = FindComponent<Giant>();
  // The rock is found before the first throw, because a throw leaves it without a parent and it
  // could then no longer be reached as the giant's child.
  const Ref<Transform> rock = giant->Object()->FindChild("Rock")->GetTransform(),
                       hand = FindObject("Hand")->GetTransform();
  // The second round matters most: the rock has been thrown, detached and hidden, and must still
  // come back exactly into the hand.
  for (int pickUp = 0; pickUp < 2; ++pickUp) {
    giant->PickUpRock();
    EXPECT_TRUE(rock->Object()->IsActive());
    EXPECT_LT(glm::length(rock->Position() - hand->Position()), 1e-3f) << "pick-up " << pickUp;
    giant->ThrowRock();
    EXPECT_FALSE(rock->Object()->Parent());
    Pass(1.4);
    EXPECT_FALSE(rock->Object()->IsActive());
  }
}

TEST_F(ForestTest, AStickerPutDownAtTheFootOfTheRiversLedgeStandsInFrontOfIt) {
  Play(R"(repeat 3
            drag 300,540 to 1700,540 in 0.4 hold 0.2
          end
          tap OpenBook
          wait 0.5
          tap Tabs/thornwick
          wait 0.5
          drag *owl_01 to 126,600 to 1300,150 in 0.3 hold 0.2
          wait 1)");
  const auto sticker = FindComponent<StickerController>();
  ASSERT_TRUE(sticker);
  // A smaller z is nearer to the viewer here.
  EXPECT_LT(sticker->GetTransform()->Position().z, FindObject("RiverLedge")->GetTransform()->Position().z);
}

TEST_F(ForestTest, TheLeafCircleFloatsItsStickerAndItsMoundsGrowBackFromWhereverTheyHaveSunkTo) {
  Play(R"(until touchable Tree4
            drag 1700,540 to 500,540 in 0.4 hold 0.2
          end
          drag 400,540 to 1300,540 in 0.4 hold 0.2
          tap OpenBook
          wait 0.5
          tap Tabs/thornwick
          wait 0.5
          drag *owl_01 to 126,600 to LeafSlot in 0.3 hold 0.2
          expect sound Thornwick/magic within 1
          tap CloseBook
          expect playing Thornwick/wind_loop within 0)");
  const auto circle = FindComponent<LeafMounds>();
  ASSERT_TRUE(circle->HoldsSticker());
  // Kept as a reference and read through its transform, so the lambda gives the present height at
  // each call while the original scale stays at hand for comparison.
  const LeafMounds::LeafMound& mound = circle->Mounds().front();
  const auto height = [&mound] { return mound.Mound->LocalScale().y; };
  EXPECT_LT(height(), mound.OriginalYScale);
  const float sunk = height();

  Play("drag LeafSlot to 1000,500 to 600,200 in 0.3 hold 0.2 \n expect no playing Thornwick/wind_loop within 0.2");
  EXPECT_FALSE(circle->HoldsSticker());
  const float growing = height();
  // Growth has to start from the present height. Straight after the release the mound may
  // therefore be no lower than 70 percent of what it was before the drag.
  EXPECT_GT(growing, sunk * 0.7f);
  Pass(0.5);
  EXPECT_GT(height(), growing);
  // After 3.5 s in all the mound is back at its original scale and does not overshoot it.
  Pass(3);
  EXPECT_FLOAT_EQ(height(), mound.OriginalYScale);
}

TEST_F(ForestTest, AFingerOnTheLeafPatchPilesLeavesWhereItTouchesAndTheRightButtonClearsThem) {
  Play(R"(until touchable Tree4
            drag 1700,540 to 500,540 in 0.4 hold 0.2
          end)");
  const auto piles = FindComponent<LeafPiles>();
  const Ref<Transform> patch = piles->GetTransform();
  // The pattern lays piles where it is light only, and never on the border.
  EXPECT_TRUE(piles->IsLeafy(4, 4));
  EXPECT_FALSE(piles->IsLeafy(1, 1));
  EXPECT_FALSE(piles->IsLeafy(0, 4));

  // A radius of 100 clears the whole patch, so leaves found afterwards can only come from the
  // finger.
  piles->SphereCarve(patch->TransformPoint({3.5f, 0, 1.4f}), 100, false);
  // Grid vertex (12, 5) lies at 12 * 0.3 = 3.6 and 5 * 0.3 = 1.5 in the patch's own space. It is
  // turned into screen coordinates so that the press lands on exactly this vertex.
  const Vec3 screen = Camera::Main()->WorldToScreen(patch->TransformPoint({0.3f * 12, 0, 0.3f * 5}));
  const std::string point = fmt::format("{},{}", screen.x, screen.y);
  Play(fmt::format("press {} \n wait 0.1 \n lift \n wait 0.1", point));
  EXPECT_TRUE(piles->IsLeafy(12, 5));
  EXPECT_TRUE(piles->IsLeafy(13, 5));
  // The touch must reach the next vertex, 0.3 away, but not the one 0.9 away.
  EXPECT_FALSE(piles->IsLeafy(15, 5));
  EXPECT_GT(piles->HeightAt(12, 5), 0);

  Play(fmt::format("mouse to {} \n mouse down Right \n wait 0.1 \n mouse up Right \n wait 0.1", point));
  EXPECT_FALSE(piles->IsLeafy(12, 5));
  EXPECT_EQ(piles->HeightAt(12, 5), 0);
}

/// A boat on a bare stage, with one waypoint that drops by the height in the test's name.
class BoatTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
  }

  // The single leg runs from the origin to (0, -drop, 4), so its length is the root of drop * drop
  // + 16: 5 for a drop of 3 and about 5.32 for 3.5. Doubled braces in the text are literal ones
  // for the formatter.
  Ref<IceBoat> Boat(float drop) {
    const auto rig = Make(fmt::format(R"({{"name": "Rig", "IceBoat": {{"boat": "Boat", "WayPoints": ["P1"]}},
        "children": [{{"name": "P1", "position": [0, {}, 4]}}, {{"name": "Boat"}}]}})",
                                      -drop));
    const auto boat = rig->GetComponent<IceBoat>();
    // Awake and Start are called by hand, in this order, so that the boat is ready for a sticker
    // before any frame has passed.
    boat->OnAwake();
    boat->OnStart();
    return boat;
  }
};

TEST_F(BoatTest, ALegThatFallsMoreThanThreeIsADropAndExactlyThreeIsNot) {
  // A leg of 5 units at a second a unit; a drop takes a twentieth of that, and the way home the rest.
  const auto ordinary = Boat(3);
  ordinary->OnStickerPlaced({});
  Pass(1);
  // After 1 s of 5 the boat has gone a fifth of the way, and a fifth of 3 is 0.6.
  EXPECT_NEAR(ordinary->BoatYPosition(), -0.6f, 0.05f);

  const auto drop = Boat(3.5f);
  drop->OnStickerPlaced({});
  Pass(1);
  // The fall takes 5.32 / 20, about 0.27 s, which leaves 0.73 s of the way home and a height near
  // -3.02. At the ordinary pace the boat would be only about 0.66 down.
  EXPECT_NEAR(drop->BoatYPosition(), -3.5f + 3.5f * 0.73f / 5.32f, 0.1f);
}

TEST_F(BoatTest, ASeatFilledDuringATripStartsNothingAndTheNextAfterItStartsAnother) {
  const auto boat = Boat(3);
  boat->OnStickerPlaced({});
  Pass(6);
  boat->OnStickerPlaced({});
  // The trip ends 10 s after it began: out and home again, not begun afresh at 6 s.
  Pass(4.2);
  // The sticker placed at 6 s is not remembered either: a trip queued behind the first would be
  // under way by now.
  EXPECT_FALSE(boat->IsFollowingPath());
  EXPECT_NEAR(boat->BoatYPosition(), 0, 1e-4f);
  boat->OnStickerPlaced({});
  EXPECT_TRUE(boat->IsFollowingPath());
}

/// A patch of 6 by 5 grid vertices one unit apart, whose leafy vertices stand 0.2 high for each of their neighbours
/// and the vertex itself.
class LeafPatchTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
    piles = Make(R"({"name": "Patch", "MeshRenderer": {},
        "LeafPiles": {"width": 6, "depth": 5, "voxelGap": 1, "maxHeight": 1, "heightCurve": "linear"}})")
                ->GetComponent<LeafPiles>();
    piles->OnAwake();
    piles->OnStart();
    // Lets the heights be worked out once. The tests on this patch read leafiness straight after a
    // carve, but let time pass before they read heights.
    Pass(0.05);
  }

  Ref<LeafPiles> piles;
};

TEST_F(LeafPatchTest, PilesStandByTheirLeafyNeighboursAndTheBorderStaysBare) {
  EXPECT_FALSE(piles->IsLeafy(0, 2));
  EXPECT_FALSE(piles->IsLeafy(5, 4));
  EXPECT_EQ(piles->HeightAt(0, 0), 0);
  EXPECT_FLOAT_EQ(piles->HeightAt(1, 1), 0.6f);  // two leafy neighbours
  // Neighbours count along the grid lines, not diagonally: (2, 1) has three, giving 4 * 0.2 = 0.8,
  // while (1, 1) does not count (2, 2). An inner vertex with all four reaches 1.
  EXPECT_FLOAT_EQ(piles->HeightAt(2, 1), 0.8f);
  EXPECT_FLOAT_EQ(piles->HeightAt(2, 2), 1);

  // With vertices one unit apart, a radius of 0.5 takes out this vertex alone, and (2, 1) loses
  // one neighbour and so 0.2.
  piles->SphereCarve({2, 0, 2}, 0.5f, false);
  Pass(0.05);
  EXPECT_FALSE(piles->IsLeafy(2, 2));
  EXPECT_EQ(piles->HeightAt(2, 2), 0);
  EXPECT_FLOAT_EQ(piles->HeightAt(2, 1), 0.6f);
  EXPECT_TRUE(piles->IsLeafy(3, 2));

  // A lone leafy vertex still stands at the lowest height; a vertex at the border is never made leafy.
  piles->SphereCarve({2, 0, 2}, 10, false);
  piles->SphereCarve({2, 0, 2}, 0.5f, true);
  // The corner is within 0.9 but is border; (1, 1) is about 1.41 away and simply out of reach.
  piles->SphereCarve({0, 0, 0}, 0.9f, true);
  Pass(0.05);
  EXPECT_FLOAT_EQ(piles->HeightAt(2, 2), 0.2f);
  EXPECT_FALSE(piles->IsLeafy(0, 0));
  EXPECT_FALSE(piles->IsLeafy(1, 1));
}

TEST_F(LeafPatchTest, ASphereAboveThePatchAndABoxBesideAVertexChangeNothing) {
  // The sphere spans heights 0.1 to 1.1 and so passes through the pile, which stands 1 high at
  // this vertex. Only the vertex's place on the ground counts, and the sphere does not reach it.
  piles->SphereCarve({2, 0.6f, 2}, 0.5f, false);
  EXPECT_TRUE(piles->IsLeafy(2, 2));
  // The second vector is the full size: the box covers x from 3.1 to 3.9, between two vertices.
  // Taken as half the size, it would reach both and clear them.
  piles->BoundsCarve(Bounds::Around({3.5f, 0, 2}, {0.8f, 1, 0.2f}), false);
  EXPECT_TRUE(piles->IsLeafy(3, 2));
  EXPECT_TRUE(piles->IsLeafy(4, 2));
  // Now x runs from 2.4 to 3.6 and z from 1.9 to 2.1, so (3, 2) is the only vertex inside.
  piles->BoundsCarve(Bounds::Around({3, 0, 2}, {1.2f, 1, 0.2f}), false);
  EXPECT_FALSE(piles->IsLeafy(3, 2));
  EXPECT_TRUE(piles->IsLeafy(2, 2));
  EXPECT_TRUE(piles->IsLeafy(3, 1));
}

}  // namespace
}  // namespace Vantel::Playset::Thornwick
