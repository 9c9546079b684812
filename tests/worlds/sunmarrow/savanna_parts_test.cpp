/*
 * Checks the rules of single savanna props without loading the savanna itself. Pure functions,
 * such as the pitch, outline, cloud and vine calculations, are called directly with numbers that
 * can be worked out by hand. The components are made from short JSON and driven by hand, through
 * their life cycle calls, collision messages and passing time. The fruit tests rely on the first
 * fruit made having the smaller object id, and assert it before they go on.
 */
#include "app/types.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/transform.h"
#include "support/engine_test.h"
#include "worlds/sunmarrow/cemetery.h"
#include "worlds/sunmarrow/fruit_game.h"
#include "worlds/sunmarrow/hanging_fruit.h"
#include "worlds/sunmarrow/river.h"
#include "worlds/sunmarrow/savanna_props.h"

namespace Vantel::Playset::Sunmarrow {
namespace {

// The types are registered before a test body runs, because Make builds its objects from type
// names in JSON.
class SavannaPartsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddAllTypes(Types());
  }
};

TEST_F(SavannaPartsTest, ABonePilePlaysHigherTowardsItsUpperRightAndNoFurtherThanItsRange) {
  BonePileSettings settings;
  settings.minPitch = 0.5f;
  settings.maxPitch = 1.5f;
  struct Case {
    Vec2 offset;
    float pitch;
  };
  // The pitch follows the mean of both offsets, from -1 at minPitch to 1 at maxPitch. For (0.5,
  // 0.5) the mean is 0.5, three quarters of the way, so 0.5 + 0.75 * 1 = 1.25; for (1, -1) the two
  // cancel out and give the middle, 1. Offsets beyond the pile, such as (5, 2), stop at the end of
  // the range.
  const Case cases[] = {{{-1, -1}, 0.5f}, {{1, 1}, 1.5f}, {{0, 0}, 1},          {{1, -1}, 1},
                        {{-4, -3}, 0.5f}, {{5, 2}, 1.5f}, {{0.5f, 0.5f}, 1.25f}};
  for (const Case& test : cases) {
    EXPECT_FLOAT_EQ(BonePitch(settings, test.offset), test.pitch) << test.offset.x << ", " << test.offset.y;
  }
}

// The steps depend on their order, since the music remembers the side it last crossed to. At 9 it
// still plays the far side after 12.5, and at 10.5 the near side after 7.5, though both places lie
// inside the band.
TEST_F(SavannaPartsTest, TheGraveyardMusicSwitchesOnlyPastTheFarSideOfTheBandEachWay) {
  const Ref<Transform> eye = Make(R"({"tag": "MainCamera", "Camera": {}})")->GetTransform();
  const auto music = Make(R"({"CemetaryMusicController": {"latchSettings": {"xPosition": 10, "width": 2}}})")
                         ->GetComponent<CemetaryMusicController>();
  music->OnAwake();
  music->OnStart();
  EXPECT_EQ(music->CrossfadeT(), 0);
  struct Step {
    float x, crossfade;
  };
  // Over the border but inside the band the music keeps its way; past the band it fades over in a second.
  const Step steps[] = {{11, 0}, {12.5f, 1}, {9, 1}, {7.5f, 0}, {10.5f, 0}};
  for (const Step& step : steps) {
    eye->SetPosition({step.x, 0, 0});
    // Longer than the one second fade, so the value read is where the music has settled and not a
    // point on the way.
    Pass(1.2);
    EXPECT_FLOAT_EQ(music->CrossfadeT(), step.crossfade) << "at " << step.x;
  }
}

TEST_F(SavannaPartsTest, TheGraveyardMusicIsFullFromTheFirstFrameOnEitherSide) {
  const Ref<Transform> eye = Make(R"({"tag": "MainCamera", "position": [14, 0, 0], "Camera": {}})")->GetTransform();
  const auto music = Make(R"({"CemetaryMusicController": {"latchSettings": {"xPosition": 10, "width": 2}}})")
                         ->GetComponent<CemetaryMusicController>();
  // No time passes between this and the check, so the start itself has to set the crossfade to its
  // end value. At 14 the eye is well past the band around 10.
  music->OnStart();
  EXPECT_EQ(music->CrossfadeT(), 1);
}

TEST_F(SavannaPartsTest, AnOutlineKeepsItsEndsAndStretchesItsMiddleToTheStickersWidth) {
  struct Case {
    float halfWidth, outer, inner;
  };
  // A narrow sticker has no middle strip at all.
  const Case cases[] = {{0.05f, 0.25f, 0}, {0.2f, 0.4f, 0}, {1, 1.2f, 0.8f}};
  // The ends reach 0.2 beyond the sticker and begin 0.2 inside it. Half a width of 1 gives 1 + 0.2
  // = 1.2 outside and 1 - 0.2 = 0.8 inside; at 0.05 the inner edge would be -0.15 and is held at
  // 0, so the two halves meet without crossing. The depth gets no such margin and stays at 0.6
  // either way.
  for (const Case& test : cases) {
    const auto vertices = RiverStickerOutline::CalculateMeshVertices({test.halfWidth, 0.6f});
    EXPECT_FLOAT_EQ(vertices[RiverStickerOutline::TL].x, -test.outer) << test.halfWidth;
    EXPECT_FLOAT_EQ(vertices[RiverStickerOutline::BR].x, test.outer) << test.halfWidth;
    EXPECT_FLOAT_EQ(vertices[RiverStickerOutline::TRM].x, test.inner) << test.halfWidth;
    EXPECT_FLOAT_EQ(vertices[RiverStickerOutline::BLM].x, -test.inner) << test.halfWidth;
    EXPECT_FLOAT_EQ(vertices[RiverStickerOutline::TL].z, 0.6f);
    EXPECT_FLOAT_EQ(vertices[RiverStickerOutline::BL].z, -0.6f);
  }
}

// In the layer x and y hold the tiling, z and w the offset. The offset moves by speed times
// seconds and wraps at the tiling: 200 frames of 0.1 s at 0.05 make 1, and 400 make 2, which is 0
// again for a tiling of 2.
TEST_F(SavannaPartsTest, ACloudLayerWrapsWithinItsTilingBothWays) {
  Vec4 forward{2, 1, 0, 0}, backward{2, 1, 0, 0};
  for (int frame = 0; frame < 200; ++frame) forward = ScrollLayer(forward, {0.05f, 0}, 0.1f);
  EXPECT_NEAR(forward.z, 1, 1e-3f);
  for (int frame = 0; frame < 200; ++frame) forward = ScrollLayer(forward, {0.05f, 0}, 0.1f);
  // Rounding may leave the offset just above 0 or just below 2, and both count as the start, so
  // the nearer distance is taken.
  EXPECT_LT(std::min(forward.z, 2 - forward.z), 1e-3f) << "after 40 s it is back at the start";
  EXPECT_NEAR(ScrollLayer({2, 1, 1.99f, 0}, {0.05f, 0}, 1).z, 0.04f, 1e-4f) << "it wraps past the tiling";
  backward = ScrollLayer(backward, {-0.05f, 0}, 0.1f);
  EXPECT_NEAR(backward.z, 1.995f, 1e-3f) << "a negative step wraps from the top";
  EXPECT_EQ(backward.x, 2) << "the tiling stays";
}

TEST_F(SavannaPartsTest, AZebraDrinksByItsWeightsAndAllZeroPicksTheFirst) {
  // The doubled braces come out of fmt as single ones; the one plain pair is where the weights go
  // in. The animator has its own transitions on the Drink flag, so the test can check that the
  // controller's state really reaches it.
  const auto make = [&](std::string_view weights) {
    return Make(fmt::format(R"({{"Animator": {{"states": {{
        "Idle": {{"length": 0.5, "loop": true, "next": {{"to": "Drink", "when": "Drink"}}}},
        "Drink": {{"length": 0.5, "loop": true, "next": {{"to": "Idle", "when": "!Drink"}}}}}}}},
        "ZebraController": {{"zebraAnimator": ".", "animationProbabilitySettings": {}}}}})",
                            weights));
  };
  const auto drinker =
      make(R"([{"animationState": "Idle", "probability": 0}, {"animationState": "Drink", "probability": 1}])");
  const auto zebra = drinker->GetComponent<ZebraController>();
  zebra->OnStart();
  // Long enough for the 0.5 s Idle state to run out and the animator to move over to Drink.
  Pass(2);
  EXPECT_EQ(zebra->State(), ZebraController::ZebraState::Drink);
  EXPECT_TRUE(drinker->GetComponent<Animator>()->GetBool("Drink"));
  EXPECT_EQ(drinker->GetComponent<Animator>()->CurrentState(), "Drink");

  // Drink is listed first here, and with no weight to go by its place in the list decides. Twenty
  // draws make a result by luck unlikely.
  const auto still =
      make(R"([{"animationState": "Drink", "probability": 0}, {"animationState": "Idle", "probability": 0}])")
          ->GetComponent<ZebraController>();
  still->OnStart();
  for (int draw = 0; draw < 20; ++draw) {
    still->RandomizeState();
    EXPECT_EQ(still->State(), ZebraController::ZebraState::Drink);
  }
}

// On a straight line of length 2 cut into tenths, ten points starting at the origin end at 1.8,
// which is 0.2 short of the fruit. The two bounds accept such a gap but neither a vine that
// reaches the fruit nor one that ends much earlier.
TEST_F(SavannaPartsTest, AVineRunsFromItsOriginAndEndsOneStepShortOfTheFruit) {
  const Vec3 origin{0, 0, 0}, fruit{0, -2, 0};
  const std::vector<Vec3> points = HangingFruit::VinePoints(origin, fruit, {}, {}, 10);
  ASSERT_EQ(points.size(), 10);
  EXPECT_EQ(points.front(), origin);
  EXPECT_GT(glm::distance(points.back(), fruit), 0.01f);
  EXPECT_LT(glm::distance(points.back(), fruit), 0.3f);
  // The fruit's turn carries the point where the vine meets it.
  const std::vector<Vec3> turned = HangingFruit::VinePoints(origin, fruit, FromEuler({0, 0, 90}), {0, 1, 0}, 2);
  EXPECT_EQ(turned.front(), origin);
}

// Both fruits are told of the same knock, so without a rule it would be handled twice. The limit
// is on the squared speed: 3 gives 9 and is too soft, 4 gives 16 and counts.
TEST_F(SavannaPartsTest, OfTwoFruitsThatKnockHardOnlyTheOneWithTheSmallerIdTakesCharge) {
  const auto first = Make(R"({"name": "First", "HangingFruit": {}})")->GetComponent<HangingFruit>();
  const auto second = Make(R"({"name": "Second", "HangingFruit": {}})")->GetComponent<HangingFruit>();
  ASSERT_LT(first->Object()->Id(), second->Object()->Id());
  std::vector<std::string> charged;
  // Holds the callback handed to the listener, so the test decides when the handling of a knock is
  // over.
  Delegate<> done;
  // The fruit is copied into the listener, which is called after listen has returned.
  const auto listen = [&](const Ref<HangingFruit>& fruit) {
    fruit->CollisionEnter().AddListener(Delegate<Ref<SceneObject>, Delegate<>>(
        fruit->Object(), [&, fruit](Ref<SceneObject> other, Delegate<> callback) {
          charged.push_back(fruit->Object()->Name() + ">" + other->Name());
          done = callback;
        }));
  };
  listen(first);
  listen(second);
  const auto knock = [](const Ref<HangingFruit>& on, const Ref<HangingFruit>& by, Vec3 speed) {
    on->OnCollisionEnter({.object = by->Object(), .relativeVelocity = speed});
  };

  knock(first, second, {3, 0, 0});  // 9, below the hard hit
  knock(second, first, {3, 0, 0});
  EXPECT_TRUE(charged.empty());

  // The second fruit hears of the knock first but has the larger id, so it leaves the matter to
  // the other one. The order of the two messages must not matter.
  knock(second, first, {4, 0, 0});
  knock(first, second, {4, 0, 0});
  EXPECT_EQ(charged, std::vector<std::string>{"First>Second"});
  knock(first, second, {6, 0, 0});  // while it is handled
  EXPECT_EQ(charged.size(), 1);

  // Until this is called the first fruit stays busy, which is why the harder knock before it was
  // ignored and the same one after it counts.
  done();
  EXPECT_FALSE(first->IsHandlingCollision);
  knock(first, second, {6, 0, 0});
  EXPECT_EQ(charged.size(), 2);
}

// Runs the knock through the controller this time: the burst, the time away, the growing back and
// the release of both fruits.
TEST_F(SavannaPartsTest, TheFruitThatIsKnockedBurstsAndGrowsBackOnItsVineWithItsKind) {
  // Both fruits share this text, with {0} as the name and {1} as the place along x. Without
  // gravity they stay put, and at three units apart their spheres of radius 0.5 stand clear of
  // each other, so the knocks come from the test.
  const std::string fruit = R"({{"name": "{0}", "position": [{1}, 0, 0], "Rigidbody": {{"useGravity": false}},
      "HiddenFruit": {{}}, "HangingFruit": {{"hiddenFruit": "{0}"}},
      "children": [{{"name": "Touch", "SphereCollider": {{"radius": 0.5}}, "TappableInteractable": {{}}}}]}})";
  const auto tree = Make(R"({"name": "Tree", "HangingFruitController": {"fruitSettings": [{"fruitType": "Red"}]}})");
  const auto first = Make(fmt::format(fmt::runtime(fruit), "First", 0), tree)->GetComponent<HangingFruit>();
  const auto second = Make(fmt::format(fmt::runtime(fruit), "Second", 3), tree)->GetComponent<HangingFruit>();
  const auto controller = tree->GetComponent<HangingFruitController>();
  // Started by hand, after both fruits have been hung under the tree.
  controller->OnAwake();
  controller->OnStart();
  Frames(2);
  ASSERT_LT(first->Object()->Id(), second->Object()->Id());
  const Ref<SceneObject> touch = second->Fruit()->Touch()->Object();
  // Fetched while the touch area is still active and kept, because the burst switches that object
  // off and the collider is checked in that state as well.
  const Ref<Collider> collider = touch->GetComponent<Collider>();

  second->OnCollisionEnter({.object = first->Object(), .relativeVelocity = {4, 0, 0}});
  first->OnCollisionEnter({.object = second->Object(), .relativeVelocity = {4, 0, 0}});
  Frames(1);
  EXPECT_EQ(second->Fruit()->FruitState, HiddenFruit::State::ExplodeInPlace) << "the one with the larger id bursts";
  EXPECT_EQ(first->Fruit()->FruitState, HiddenFruit::State::Idle);
  EXPECT_FALSE(touch->IsActive());
  EXPECT_TRUE(collider->isTrigger) << "the burst fruit is passed through";
  EXPECT_TRUE(first->IsHandlingCollision);

  // About 2.4 s after the burst it is still away; 0.2 s later the 2.5 s are over and it is back,
  // but small. Another 0.6 s lets it finish growing.
  Pass(2.4);
  EXPECT_FALSE(touch->IsActive()) << "it stays away for two and a half seconds";
  Pass(0.2);
  EXPECT_TRUE(touch->IsActive());
  EXPECT_LT(touch->GetTransform()->LocalScale().x, 1) << "and grows back";
  Pass(0.6);
  EXPECT_EQ(touch->GetTransform()->LocalScale(), Vec3(1));
  EXPECT_EQ(second->Fruit()->FruitState, HiddenFruit::State::Idle);
  // Everything the burst changed has to be undone, or the fruit could not be knocked a second
  // time.
  EXPECT_FALSE(collider->isTrigger);
  EXPECT_FALSE(first->IsHandlingCollision);
  EXPECT_FALSE(second->IsHandlingCollision);
  EXPECT_EQ(second->Fruit()->Setting().fruitType, FruitType::Red) << "a regrown fruit keeps its kind";
}

}  // namespace
}  // namespace Vantel::Playset::Sunmarrow
