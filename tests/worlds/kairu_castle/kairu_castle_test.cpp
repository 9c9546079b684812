/*
 * Plays Kairu's castle prop by prop, mostly through scripted touches in the real scene, and reads
 * materials, transforms, particles and started sounds as time passes. The helpers swipe until a
 * prop can be touched, bring a sticker out of the book, and count the Tapped events a prop raises.
 * Those counts tell apart props that swallow an early tap and props that report it without
 * starting over. Frame-by-frame loops with an upper limit catch moments whose time is not fixed.
 * The final fixture tries the banner's choice of a particle system on its own in an empty scene.
 */
#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"
#include "worlds/kairu_castle/castle_props.h"
#include "worlds/kairu_castle/fireworks.h"

namespace Vantel::Playset::KairuCastle {
namespace {

// Gives the total number of starts so far, so a test takes it before and after and compares the
// two.
int Started(std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(::Engine::Audio::StartedClips(),
                                                [&](const std::string& path) { return path.ends_with(clip); }));
}

/// Kairu's castle as a child finds it, with its flight over and the rocket in view.
class KairuCastleTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("include open_kairu_castle.steps");
  }

  /// Counts the Tapped events of a prop from now on.
  std::shared_ptr<int> TapsOf(TappableInteractable& prop) {
    // The counter is shared between the listener kept by the prop and the test, so it stays valid
    // after this method has returned.
    auto taps = std::make_shared<int>(0);
    prop.Tapped().AddListener({this, [taps] { ++*taps; }});
    return taps;
  }

  // Repeats one swipe until the prop can be touched, so a test need not know how far away it is.
  // The swipe is given as script text: "1700,540 to 700,540" moves the finger left and brings in
  // what lies to the right.
  void PanTo(std::string_view prop, std::string_view swipe) {
    Play(fmt::format("until touchable {} \n drag {} in 0.4 hold 0.2 \n end", prop, swipe));
  }

  // The sticker is first pulled straight up out of the book, from 820 to 600, and then carried to
  // the place. The book stays open, so a test can take a second sticker from it.
  void BringStickerTo(std::string_view place) {
    Play(fmt::format("tap OpenBook \n wait 0.5 \n drag 126,820 to 126,600 to {} in 0.3 hold 0.2", place));
  }
};

TEST_F(KairuCastleTest, TheRocketRunsEveryPhaseIgnoringTapsAndItsHeadComesBackToItsPlace) {
  const auto rocket = FindObject("Rocket")->GetComponent<FireworkInteractable>();
  const auto body = FindObject("RocketBody")->GetTransform();
  const auto head = FindObject("RocketHead")->GetTransform();
  const auto firework = FindObject("BigFirework")->GetComponent<ParticleSystem>();
  // The resting scale, place and parent are noted before the first tap, since the launch changes
  // all three.
  const Vec3 restScale = body->LocalScale();
  const Vec3 restPlace = head->LocalPosition();
  const Ref<SceneObject> headParent = head->Object()->Parent();
  const auto taps = TapsOf(*rocket);

  Play("tap Rocket \n expect sound KairuCastle/firework_spark within 0");
  EXPECT_TRUE(rocket->IsPlaying());
  EXPECT_TRUE(FindObject("FuseSpark")->GetComponent<ParticleSystem>()->IsPlaying());
  Pass(0.5);
  // Squashing over the fuse's 0.7 s: wider and shorter, by the scene's amounts.
  EXPECT_GT(body->LocalScale().x, restScale.x + 0.05f);
  EXPECT_LT(body->LocalScale().y, restScale.y - 0.08f);
  // This tap comes during the squash. It is swallowed whole: no new sound, and no Tapped event, so
  // the count stays at one.
  Play("tap Rocket \n expect no sound KairuCastle/firework_spark within 0");
  EXPECT_EQ(*taps, 1);

  // Launched: free of the body and climbing, the body back in shape.
  Pass(0.45);
  EXPECT_EQ(body->LocalScale(), restScale);
  // The head leaves its parent for the flight, so the body returning to its shape does not move
  // it.
  EXPECT_NE(head->Object()->Parent(), headParent);
  EXPECT_GT(head->Position().y, restPlace.y);

  // It bursts only once it has come within a unit of its mark before the camera.
  for (int frame = 0; frame < 200 && !firework->IsPlaying(); ++frame) Frames();
  // The loop above stops on the very frame the firework starts, so the sound and the head's
  // distance are read at the moment of the burst. Its limit of 200 frames is about 3.3 s.
  Play("expect sound KairuCastle/firework_burst within 0");
  const Vec3 mark = FindObject("FireworkPivot")->GetTransform()->Position();
  EXPECT_LE(glm::distance(head->Position(), mark), 1.0f + 1e-3f);
  EXPECT_TRUE(firework->IsPlaying());
  // The head is hidden through its renderer and its object stays, so the same head can be put back
  // later.
  EXPECT_FALSE(head->Object()->GetComponent<Renderer>()->IsEnabled());

  Pass(3);
  EXPECT_FALSE(rocket->IsPlaying());
  EXPECT_EQ(head->Object()->Parent(), headParent);
  EXPECT_TRUE(head->Object()->GetComponent<Renderer>()->IsEnabled());
  EXPECT_TRUE(Approximately(head->LocalPosition(), restPlace));
  // A second full start shows that the rocket is ready again and not merely back in place.
  Play("tap Rocket \n expect sound KairuCastle/firework_spark within 0");
  EXPECT_EQ(*taps, 2);
}

TEST_F(KairuCastleTest, VolleysGoOffWhileTheSkyIsSeenZoomedOutAndEachBangFollowsItsOwnRocket) {
  const auto sky = FindComponent<ExteriorFireworks>();
  ASSERT_TRUE(sky->SkyInView());
  std::vector<Ref<ParticleSystem>> missiles;
  for (int i = 1; i <= 6; ++i)
    missiles.push_back(FindObject(fmt::format("Missile{}", i))->GetComponent<ParticleSystem>());

  // Catch a volley as its rockets are sent off, at the end of the wait that begins it.
  for (int frame = 0; frame < 400 && missiles[0]->IsPlaying(); ++frame) Frames();
  // The loop before this one sees out a volley already in the air. This one then stops on the
  // frame the next begins, so the delays read below are fresh ones.
  for (int frame = 0; frame < 400 && !missiles[0]->IsPlaying(); ++frame) Frames();
  ASSERT_TRUE(missiles[0]->IsPlaying());
  std::vector<float> delays;
  for (const auto& missile : missiles) {
    delays.push_back(missile->startDelay);
    // Its climb waits as long, so that the streak arrives where it bursts.
    EXPECT_EQ(missile->Object()->FindChild("Climb")->GetComponent<ParticleSystem>()->startDelay, missile->startDelay);
  }
  // Sorted, so that the front is the first rocket to go and the back the last.
  std::ranges::sort(delays);
  EXPECT_GE(delays.front(), 0);
  EXPECT_LE(delays.back(), 1.25f);

  // A bang for each rocket, 1.25 s after its own delay.
  const int before = Started("kairucastle/sfx_firework_background");
  // With a first delay of 0.2 s and a last of 1.1 s, this stops at 1.4 s, just before the first
  // bang at 1.45 s. The next wait ends at 2.4 s, just after the last at 2.35 s, so all six bangs
  // must fall in between.
  Pass(delays.front() + 1.25 - 0.05);
  EXPECT_EQ(Started("kairucastle/sfx_firework_background"), before);
  Pass(delays.back() - delays.front() + 0.1);
  EXPECT_EQ(Started("kairucastle/sfx_firework_background"), before + 6);
  // Each has burst by its bang.
  for (const auto& missile : missiles) EXPECT_GT(missile->LiveCount(), 0);

  // Zoomed in to 25° or less, no volley starts; zoomed out again, they come back by themselves.
  Play("mouse to 960,540 wheel 12 \n wait 2");
  EXPECT_FALSE(sky->SkyInView());
  // The extra time lets a volley begun before the zoom run out, so that silence afterwards means
  // no new one was started.
  Pass(5.5);
  EXPECT_FALSE(sky->IsPlaying());
  Play("mouse to 960,540 wheel -12 \n wait 2");
  EXPECT_TRUE(sky->SkyInView());
  Pass(0.5);
  EXPECT_TRUE(sky->IsPlaying());
}

TEST_F(KairuCastleTest, AStickerOnTheThroneUnrollsTheBannersOnceAndTheyEndHidden) {
  const auto reveal = FindComponent<ThroneSlotBannerReveal>();
  const auto banner = FindObject("HallBannerLeft")->GetComponent<Renderer>()->OwnMaterial();
  EXPECT_EQ(banner->GetFloat("_EffectAmount"), 0);
  // Swiping until the puppet theatre can be touched also brings the throne into reach.
  PanTo("PuppetTheatre", "1700,540 to 700,540");
  BringStickerTo("ThroneSlot");
  Play("expect sound KairuCastle/banners within 0.5");
  ASSERT_TRUE(reveal->IsPlaying());
  EXPECT_TRUE(FindObject("BannerSparksLeft")->GetComponent<PathFollowingParticles>()->IsFollowing());
  // One second in, the unrolling is under way but not finished, which shows it as gradual and not
  // a jump.
  Pass(1);
  EXPECT_GT(banner->GetFloat("_EffectAmount"), 0.3f);
  EXPECT_LT(banner->GetFloat("_EffectAmount"), 0.8f);

  // A second sticker meanwhile sets nothing off.
  Play(R"(drag 330,820 to 330,600 to ThroneSlot in 0.3 hold 0.2
          expect no sound KairuCastle/banners within 0)");
  for (int frame = 0; frame < 200 && banner->GetFloat("_EffectAmount") < 1; ++frame) Frames();
  EXPECT_EQ(banner->GetFloat("_EffectAmount"), 1);
  // The fade has not begun on the frame the banner is fully unrolled; the two follow one after the
  // other.
  EXPECT_EQ(banner->GetFloat("_FadeAmount"), 0);
  EXPECT_TRUE(FindObject("BannerSmokeLeft")->GetComponent<ParticleSystem>()->IsPlaying());
  Pass(2.5);
  EXPECT_GT(banner->GetFloat("_FadeAmount"), 0.2f);
  Pass(1);
  EXPECT_FALSE(reveal->IsPlaying());
  // Both amounts go back to 0, where the effect stood before the sticker came, so the banners end
  // hidden.
  EXPECT_EQ(banner->GetFloat("_EffectAmount"), 0);
  EXPECT_EQ(banner->GetFloat("_FadeAmount"), 0);
}

TEST_F(KairuCastleTest, AStickerRestoredOntoTheThroneSetsNothingOff) {
  PanTo("PuppetTheatre", "1700,540 to 700,540");
  BringStickerTo("ThroneSlot");
  // Leaves for the main menu with the sticker on the throne and comes back through the portal, so
  // the slot is filled by loading and not by a drag.
  Play(R"(tap CloseBook
          wait 5.5
          tap Back
          expect scene SCN_MainMenu
          until touchable playset_portal_kairu_castle/Portal
            drag 1700,540 to 300,540 in 0.4 hold 0.2
          end
          tap playset_portal_kairu_castle/Portal
          expect scene SCN_KairuCastle
          wait 3.2
          expect no sound KairuCastle/banners within 0)");
  // Without this, the silence could simply mean that the sticker had not come back at all.
  EXPECT_TRUE(FindObject("ThroneSlot")->GetComponent<DefaultSlotInteractable>()->IsOccupied());
  EXPECT_FALSE(FindComponent<ThroneSlotBannerReveal>()->IsPlaying());
}

TEST_F(KairuCastleTest, ThePuppetShowIgnoresTapsWhileItRunsAndBreathesOnlyMeanwhile) {
  const auto show = FindObject("PuppetTheatre")->GetComponent<PuppetShowInteractable>();
  const auto screen = FindObject("PuppetGlow")->GetComponent<Renderer>()->OwnMaterial();
  const auto animator = FindObject("PuppetTheatre")->GetComponent<Animator>();
  const auto taps = TapsOf(*show);
  PanTo("PuppetTheatre", "1700,540 to 700,540");
  // The glow is dark until the show begins, reaches full alpha within 1.6 s of the tap and is dark
  // again at the end.
  EXPECT_EQ(screen->GetFloat("_Alpha"), 0);

  Play("tap PuppetTheatre \n expect sound KairuCastle/puppet_show within 0");
  Pass(1.6);
  EXPECT_NEAR(screen->GetFloat("_Alpha"), 1, 1e-3f);
  EXPECT_EQ(animator->CurrentState(), "PuppetShow_01");
  EXPECT_TRUE(FindObject("PuppetRabbit"));
  // A tap during the show is dropped altogether, with neither sound nor Tapped event.
  Play("tap PuppetTheatre \n expect no sound KairuCastle/puppet_show within 0");
  EXPECT_EQ(*taps, 1);
  // A triangle between 1.15 and 1.30 that moves 0.05 a second.
  const float brightness = screen->GetFloat("_Brightness");
  EXPECT_GE(brightness, 1.15f - 1e-4f);
  EXPECT_LE(brightness, 1.30f + 1e-4f);
  Pass(1);
  // One leg from 1.15 to 1.30 takes 3 s, so a second moves the brightness by 0.05 as long as no
  // turn falls within it. The tolerance is worth about 13 frames.
  EXPECT_NEAR(std::abs(screen->GetFloat("_Brightness") - brightness), 0.05f, 0.011f);

  Pass(9.5);
  EXPECT_FALSE(show->IsPlaying());
  EXPECT_EQ(animator->CurrentState(), "PuppetShow_Idle");
  EXPECT_LT(screen->GetFloat("_Alpha"), 1e-3f);
  // Exact equality is meant here: after the show the brightness must stand still, not just move
  // less.
  const float resting = screen->GetFloat("_Brightness");
  Pass(1);
  EXPECT_EQ(screen->GetFloat("_Brightness"), resting);
  Play("tap PuppetTheatre \n expect sound KairuCastle/puppet_show within 0");
  EXPECT_EQ(*taps, 2);
}

TEST_F(KairuCastleTest, TheVaseRocksAndSettlesAndATapMeanwhileOnlyShakesTheLeaves) {
  const auto vase = FindObject("Vase")->GetComponent<VaseInteractable>();
  const auto leaves = FindObject("FallingLeaves")->GetComponent<ParticleSystem>();
  const auto taps = TapsOf(*vase);
  PanTo("Vase", "300,540 to 1300,540");
  // The rotation at rest is noted before the tap, and the vase has to come back to it.
  const Quat rest = vase->GetTransform()->LocalRotation();
  Play("tap Vase \n expect sound KairuCastle/vase_tap within 0 \n expect sound KairuCastle/leaves_tap within 0");
  Pass(0.15);
  EXPECT_TRUE(vase->IsWobbling());
  EXPECT_GT(std::abs(vase->GetTransform()->LocalEuler().z), 1);
  const int live = leaves->LiveCount();
  Play("tap Vase \n expect no sound KairuCastle/vase_tap within 0 \n expect no sound KairuCastle/leaves_tap within 0");
  // The tap in mid-wobble adds leaves, although it is silent and raises no Tapped event.
  EXPECT_GT(leaves->LiveCount(), live);
  EXPECT_EQ(*taps, 1);
  Pass(1);
  EXPECT_FALSE(vase->IsWobbling());
  EXPECT_TRUE(Approximately(vase->GetTransform()->LocalRotation(), rest));
}

TEST_F(KairuCastleTest, TheGardenLightGlowsOncePerTapThatFindsItDark) {
  const auto light = FindObject("GardenLight")->GetComponent<ExteriorLightInteractable>();
  const auto taps = TapsOf(*light);
  PanTo("GardenLight", "300,540 to 1300,540");
  Play("tap GardenLight \n expect sound KairuCastle/sfx_tea_room_exterior_light within 0");
  Pass(0.5);
  Play("tap GardenLight \n expect no sound KairuCastle/sfx_tea_room_exterior_light within 0");
  // This light reports both taps, though the second found it glowing and started no sound. That
  // sets it apart from the vase and the rocket, which swallow such a tap.
  EXPECT_EQ(*taps, 2);
  // It is dark again 4.5 s after the first tap at the latest.
  Pass(4);
  Play("tap GardenLight \n expect sound KairuCastle/sfx_tea_room_exterior_light within 0");
}

TEST_F(KairuCastleTest, TheLampSwitchesBetweenWhiteAndDarkenedAndTheLanternSwingsAwayFromTheFinger) {
  const auto lamp = FindObject("TableLamp")->GetComponent<LanternColor>();
  const auto paper = FindObject("LampPaper")->GetComponent<Renderer>()->OwnMaterial();
  PanTo("HangingLantern", "300,540 to 1300,540");
  ASSERT_TRUE(lamp->IsOn());
  EXPECT_EQ(paper->MainColor(), Color(1, 1, 1, 1));
  Play("tap TableLamp");
  EXPECT_FALSE(lamp->IsOn());
  // Switched off, the paper is tinted a grey of 0.65 and does not go black; the next tap restores
  // full white.
  EXPECT_EQ(paper->MainColor(), Color(0.65f, 0.65f, 0.65f, 1));
  Play("tap TableLamp");
  EXPECT_EQ(paper->MainColor(), Color(1, 1, 1, 1));

  // Pressed on its right side, the lantern swings to the left, and the other way round.
  const auto body = FindObject("HangingLantern")->GetComponent<Rigidbody>();
  // The numbers after the @ place the tap within the prop, so 0.85 is near its right edge and 0.15
  // near its left.
  Play("tap HangingLantern@0.85,0.5");
  EXPECT_LT(body->velocity.x, -0.5f);
  // Gives the lantern time to settle, so the speed read next comes from the second push and not
  // from the first swing.
  Pass(6);
  Play("tap HangingLantern@0.15,0.5");
  EXPECT_GT(body->velocity.x, 0.5f);
}

TEST_F(KairuCastleTest, TheGongRingsSparklesAndSwingsAtEveryTap) {
  const auto gong = FindObject("GongDisc");
  Play("tap GongDisc \n expect sound KairuCastle/gong_tap within 0");
  EXPECT_TRUE(FindObject("GongShimmer")->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_GT(gong->GetComponent<Rigidbody>()->velocity.z, 1);
  // Just 0.3 s later the gong is still swinging, and yet it sounds again: it has no pause between
  // taps.
  Pass(0.3);
  Play("tap GongDisc \n expect sound KairuCastle/gong_tap within 0");
}

/// Two particle systems to choose from, a unit either side of the middle.
class TeaRoomBannerTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
    first = Make(R"({"name": "First", "ParticleSystem": {"autoPlay": false}})")->GetComponent<ParticleSystem>();
    second = Make(R"({"name": "Second", "ParticleSystem": {"autoPlay": false}})")->GetComponent<ParticleSystem>();
  }

  Ref<ParticleSystem> first, second;
};

TEST_F(TeaRoomBannerTest, TheNearestSystemComesToThePressedPointAndTheEarlierWinsATie) {
  struct Case {
    Vec3 point;
    bool firstWins;
  };
  // The first point is about 2.1 from the first system and 2.7 from the second. The last lies
  // exactly between them, at 3.16 from both, and goes to the system listed first.
  for (const Case& c : {Case{{-0.8f, 0.5f, 0}, true}, Case{{0.9f, -0.5f, 0}, false}, Case{{0, 3, 2}, true}}) {
    // The chosen system was moved in the round before, so both are put back before each choice.
    first->GetTransform()->SetPosition({-1, 0, 2});
    second->GetTransform()->SetPosition({1, 0, 2});
    const auto chosen = TeaRoomBanner::GetNearestParticleSystem(c.point, {first, second});
    EXPECT_EQ(chosen, c.firstWins ? first : second);
    // It takes the point's side and height, and keeps its own depth.
    EXPECT_EQ(chosen->GetTransform()->Position(), Vec3(c.point.x, c.point.y, 2));
  }
  // With nothing to choose from, the result is a null reference.
  EXPECT_FALSE(TeaRoomBanner::GetNearestParticleSystem({0, 0, 0}, {}));
}

}  // namespace
}  // namespace Vantel::Playset::KairuCastle
