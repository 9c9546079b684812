/*
 * Plays the ice palace's props by touch and follows their animations, sounds and repeat taps
 * through time. Most tests run in the real scene, opened by a shared script of steps, and swipe
 * the view along until the prop they need can be tapped. Each then taps during an animation and
 * after it, as the props differ in what they do with an early tap. The last test builds a small
 * room in an empty scene to see which objects the staircase covers with snow.
 */
#include "journey/app_test.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "worlds/ice_palace/fountain.h"
#include "worlds/ice_palace/ice_props.h"
#include "worlds/ice_palace/room_effects.h"

namespace Vantel::Playset::NivraIcePalace {
namespace {

using Interactables::NivraIcePalace::FountainInteractable;

/// The ice palace as a child finds it, with its flight over.
class IcePalaceTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("include open_ice_palace.steps");
  }

  // Counts the pairs whose isPlaying flag is set, which includes pairs that have arrived at the
  // top and are still fading.
  static int PairsInFlight() {
    const auto& trails = FindComponent<FountainInteractable>()->MagicTrails();
    return static_cast<int>(std::ranges::count_if(trails, &FountainInteractable::MagicTrail::isPlaying));
  }
};

TEST_F(IcePalaceTest, FivePairsOfTrailsFlyAtOnceAndEndAtTheTop) {
  const auto fountain = FindComponent<FountainInteractable>();
  // Six taps launch five pairs, so the last one finds none free and adds nothing.
  Play("repeat 6 \n tap Fountain \n end");
  EXPECT_EQ(PairsInFlight(), 5);
  EXPECT_GT(fountain->TexturePulseLevel(), 0.95f);

  // Two seconds of spiral end over the top, one turn on; the trails then fade before a pair flies again.
  Pass(2.05);
  const Vec3 top = fountain->MagicTrails().front().transformA->LocalPosition();
  EXPECT_NEAR(top.x, 0, 1e-4f);
  EXPECT_NEAR(top.y, 5, 1e-4f);
  // All five have arrived but still count as playing, because their trails have yet to fade. That
  // is over by 2.75 s, and the next tap can launch a pair again.
  EXPECT_EQ(PairsInFlight(), 5);
  Pass(0.7);
  EXPECT_EQ(PairsInFlight(), 0);
  EXPECT_LT(fountain->TexturePulseLevel(), 0.1f);
  Play("tap Fountain \n expect sound IcePalace/fountain_magic within 0");
  EXPECT_EQ(PairsInFlight(), 1);
}

TEST_F(IcePalaceTest, TheChandelierSpinsUpToItsTopSpeedAndItsLoopFollows) {
  const auto chandelier = FindComponent<Chandelier>();
  const auto loop = FindObject("SpinLoop")->GetComponent<AudioSource>();
  // The loop plays from the beginning at volume 0. Speed drives its volume and does not start or
  // stop it, so it can swell and fade without a break.
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_EQ(loop->volume, 0);

  Play("repeat 3 \n tap Chandelier \n end");
  EXPECT_NEAR(chandelier->AngularSpeed(), 400, 30);
  EXPECT_GT(loop->volume, 0.6f);
  EXPECT_GT(FindObject("RingSparkles")->GetComponent<ParticleSystem>()->LiveCount(), 0);
  // Left alone, the chandelier slows from about 400 to under 5 within 6 s, and the volume sinks
  // with it.
  Pass(6);
  EXPECT_LT(chandelier->AngularSpeed(), 5);
  EXPECT_LT(loop->volume, 0.05f);
}

TEST_F(IcePalaceTest, ATapOnAMeltingIcicleIsPassedOnButDoesNotMeltItAgain) {
  // Two swipes bring the icicle into view before it is tapped.
  Play("drag 1700,540 to 100,540 in 0.5 hold 0.2 \n drag 1700,540 to 300,540 in 0.5 hold 0.2");
  const auto icicle = FindObject("Icicle")->GetComponent<IcicleMelt>();
  int taps = 0;
  icicle->Tapped().AddListener({this, [&taps] { ++taps; }});
  // The second tap comes a second into the melt. It raises Tapped, so both taps are counted, but
  // it starts no second sound.
  Play("tap Icicle \n wait 1 \n tap Icicle \n expect no sound IcePalace/icicle_melt within 0");
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(icicle->IsAnimating());
  // Melting, waiting and growing back take 5 s from the first tap.
  Pass(4.1);
  EXPECT_FALSE(icicle->IsAnimating());
  // The scale is read from the icicle's parent, which must be back at full size after melting and
  // growing.
  EXPECT_EQ(icicle->Object()->Parent()->GetTransform()->LocalScale(), Vec3(1));
}

TEST_F(IcePalaceTest, SnowRunsDownTheBanistersAtEveryTapOnceTheLastSnowIsGone) {
  Play("drag 300,540 to 1700,540 in 0.5 hold 0.2 \n tap Staircase");
  const auto stairs = FindComponent<SnowyStaircase>();
  const auto runs = FindComponents<PathFollowingParticle>();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[0]->IsFollowing());
  // After 3 s the runs down both paths have ended but the staircase is still busy, so the next tap
  // starts neither sound nor run.
  Pass(3);
  EXPECT_FALSE(runs[0]->IsFollowing());
  Play("tap Staircase \n expect no sound IcePalace/snowy_stairs within 0");
  EXPECT_FALSE(runs[0]->IsFollowing());

  // This makes a little over 8 s since the first tap, when the staircase is ready again. Tapping a
  // banister instead of the stairs sets off the same two runs.
  Pass(5.1);
  EXPECT_FALSE(stairs->IsAnimating());
  Play("tap BanisterRight \n expect sound IcePalace/snowy_stairs within 0");
  for (const auto& run : runs) EXPECT_TRUE(run->IsFollowing());
}

TEST_F(IcePalaceTest, AStickerOnTheThroneFrostsTheHallAndOneMoreMeanwhileDoesNot) {
  Play(R"(drag 1700,540 to 100,540 in 0.5 hold 0.2
          tap OpenBook
          wait 0.5
          drag 126,820 to 126,600 to ThroneSlot in 0.3 hold 0.2
          expect sound IcePalace/frost_spread within 0.5)");
  const auto frost = FindComponent<IcyTextureSwap>();
  EXPECT_TRUE(frost->IsAnimating());
  // The second sticker is first set down at 300,300 and then carried to the slot while the frost
  // is still spreading.
  Play(R"(wait 1
          drag 330,820 to 330,600 to 300,300 in 0.3 hold 0.2
          drag 300,300 to ThroneSlot in 0.3 hold 0.2
          expect no sound IcePalace/frost_spread within 0)");
  // The frost of the first sticker ends 6 s after it came, and was not begun again.
  Pass(3.6);
  // Had the second sticker begun the frost again, it would run for another 6 s from then and still
  // be animating now.
  EXPECT_FALSE(frost->IsAnimating());
}

TEST_F(IcePalaceTest, TheDoorPuffsSnowAsItStartsToOpen) {
  Play("drag 300,540 to 1700,540 in 0.5 hold 0.2 \n tap DoorLeafRight");
  // Both are read straight after the tap with no time passed, so the puff belongs to the start of
  // the movement.
  EXPECT_TRUE(FindObject("DoorSparkles")->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_EQ(FindComponent<DoorContainer>()->CurrentState(), DoorContainer::State::Opening);
}

/// A room of one pane to frost and one tagged object with nothing to draw.
class IceRoomTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
  }
};

TEST_F(IceRoomTest, ATaggedObjectWithNothingToDrawIsNamedAndTheRestStillTakeTheSnow) {
  // Both tagged objects have to exist before the staircase, which looks for its tag as it is made:
  // the error is already there with no frame run in between.
  Make(R"({"name": "Draught", "tag": "Hall"})");
  Make(R"({"name": "Pane", "tag": "Hall", "Cutout": {"sprite": "UI/buttons#yellow"}})");
  const auto stairs = Make(R"({"SnowyStaircase": {"roomTag": "Hall"}})")->GetComponent<SnowyStaircase>();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                testing::AllOf(testing::HasSubstr("Draught"), testing::HasSubstr("no mesh renderer"))));
  // Sets the lowest level directly, without a tap. It reaches the pane as -1, so the object
  // without a renderer did not stop the others from being collected.
  stairs->SetMaterialProperties(SnowyStaircase::MinSnowLevel);
  const auto pane = FindObject("Pane")->GetComponent<Renderer>()->OwnMaterial();
  EXPECT_EQ(pane->GetFloat("_SnowLevel"), -1);
  EXPECT_EQ(pane->GetVector("_SnowDirection"), Vec4(0, 0, 1, 1));
}

}  // namespace
}  // namespace Vantel::Playset::NivraIcePalace
