/*
 * Rolls the lane's ball, presses its prizes and flashes its sign, and checks that each comes back
 * to the state in which it began. The fixture keeps the lane, the ball and the name of the last
 * hole, which a listener on the ball fills in. A go is over when the lane is ready again. Random
 * numbers are seeded where the path of a roll matters, so a failing roll can be repeated.
 */
#include <map>

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "playset/stickers/sticker_controller.h"
#include "support/matchers.h"
#include "worlds/carnival/lane/skitter_ball_lane.h"
#include "worlds/carnival/lane/skitter_ball_sign.h"

namespace Vantel::Playset::BrambelCarnival::SkitterBall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum SkitterBallLane::GameState;

class LaneTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("include open_carnival_lane.steps");
    lane = FindComponent<SkitterBallLane>();
    ball = FindComponent<SkitterBallBall>();
    ball->RolledInHole().AddListener({this, [this](std::string name) { hole = name; }});
  }

  /// That far to the right of the ball's middle.
  void Press(float side) { ball->OnPressed({.point = ball->Position() + kRight * side}); }

  /// Plays a whole go, and gives the hole that it ends in.
  std::string Roll(float side) {
    // Cleared before the press, so an empty result means that this go reported no hole, and an old
    // name cannot slip through.
    hole.clear();
    Press(side);
    EXPECT_TRUE(PassUntil([&] { return lane->CurrentState() == Ready; }, 12));
    return hole;
  }

  void SeatRider() {
    Play(R"(tap OpenBook
            wait 0.5
            drag 530,820 to 530,600 to LaneBall in 0.3 hold 0.2
            tap CloseBook
            expect object RiderSlot/Base_Sticker_Prefab*)");
  }

  static int TimesPlayed(std::string_view clip) {
    return std::ranges::count_if(Engine::Audio::StartedClips(), [&](const auto& path) { return path.ends_with(clip); });
  }
  static Shared<Material> MaterialOf(std::string_view path) {
    return FindObject(path)->GetComponent<Renderer>()->OwnMaterial();
  }

  Ref<SkitterBallLane> lane;
  Ref<SkitterBallBall> ball;
  std::string hole;
};

TEST_F(LaneTest, FiftySeededRollsAllEndInAHoleAndMostWin) {
  const Vec3 tee = ball->Position();
  std::map<std::string, int> holes;
  for (int seed = 0; seed < 50; ++seed) {
    SCOPED_TRACE(seed);
    // Seeded anew for each roll, so roll 17 can be replayed without the 17 before it.
    Random() = RandomSource(seed);
    // Gives -0.3, 0 and 0.3 in turn for seeds 0, 1 and 2, and so on round.
    const float side = (seed % 3 - 1) * 0.3f;
    ASSERT_NE(Roll(side), "");
    // A press on the left sends the ball to the right, so TopLeft is out of reach, and the other
    // way about. A press in the middle rules out no hole.
    EXPECT_NE(hole, side < 0 ? "TopLeft" : side > 0 ? "TopRight" : "") << "The ball goes away from the finger.";
    EXPECT_THAT(ball->Position(), IsNear(tee));
    ++holes[hole];
  }
  // Checked before the lookups below, because operator[] adds a name that is missing and would
  // raise the size.
  EXPECT_EQ(holes.size(), 7);
  const int large = holes["TopLeft"] + holes["TopRight"], lost = holes["LoseUpper"] + holes["LoseLower"];
  EXPECT_LT(lost, 15);
  EXPECT_EQ(TimesPlayed("win_large"), large);
  EXPECT_EQ(TimesPlayed("win_small"), lost);
  // Each go plays one of three sounds. With 10 large and 12 lost, for example, 28 medium ones are
  // left.
  EXPECT_EQ(TimesPlayed("win_medium"), 50 - large - lost);
}

TEST_F(LaneTest, AStuckBallIgnoresPressesUntilItIsPutBack) {
  const Vec3 tee = ball->Position();
  // Without gravity the ball cannot drop into a hole, so the go does not end by itself.
  ball->GetComponent<Rigidbody>()->useGravity = false;
  Press(0.3f);
  Pass(0.2);
  Press(0);
  // This makes 14.7 s since the launch, with the go still open; one more second brings the reset.
  Pass(14.5);
  EXPECT_EQ(TimesPlayed("ball_launch"), 1);
  EXPECT_EQ(lane->CurrentState(), In_Play);

  Pass(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Forced to emergency reset ball")));
  EXPECT_THAT(ball->Position(), IsNear(tee));
  Play("expect no playing ball_rumble within 0.1");
  // Put back by hand, since the reset is not relied on for it. The roll that follows shows that
  // the lane still works.
  ball->GetComponent<Rigidbody>()->useGravity = true;
  EXPECT_NE(Roll(0), "");
}

TEST_F(LaneTest, EachBounceOfAGoIsASemitoneHigher) {
  Random() = RandomSource(1);
  // Looks for two goes with at least two bounces each: the second shows that the pitch starts
  // afresh with every go.
  for (int go = 0, goesWithBounces = 0; goesWithBounces < 2; ++go) {
    ASSERT_LT(go, 40);
    const int before = TimesPlayed("ball_bounce");
    ASSERT_NE(Roll(0.3f), "");
    const int bounces = TimesPlayed("ball_bounce") - before;
    if (bounces < 2) continue;
    // The pitch left after a go is that of its last bounce. Three bounces give 2^(3/12), about
    // 1.19.
    EXPECT_NEAR(ball->GetComponent<AudioSource>()->pitch, std::exp2(bounces / 12.0), 1e-3);
    ++goesWithBounces;
  }
}

TEST_F(LaneTest, RemovingTheRiderUnderAHeldFingerStillFreesTheCamera) {
  SeatRider();
  const Ref<StickerController> rider = FindComponent<StickerController>();
  EXPECT_FALSE(rider->GetComponent<Collider>()->AttachedBody());

  Play("note Lane/Booth\n press LaneBall\n move 1500,200 in 0.3\n expect no moved Lane/Booth within 0");
  // The rider goes while the finger is still down on the ball. If the press were not let go
  // properly, the drag below would not move the view.
  rider->ThrowAway();
  Play("wait 0.1\n lift\n drag 300,60 to 1200,60 in 0.3\n expect moved Lane/Booth within 1");
}

TEST_F(LaneTest, TheSignFlashesFromDarkAndStartsAnewWhenAskedAgain) {
  const Ref<SkitterBallSign> sign = FindComponent<SkitterBallSign>();
  const Shared<Material> material = sign->GetComponent<Renderer>()->OwnMaterial();
  const auto isLit = [&] { return material->GetFloat("_Brightness") > 0; };
  FindObject("MiddleConfetti")->GetComponent<ParticleSystem>()->Play();
  Frames(2);
  DrawFrame();
  ASSERT_TRUE(PassUntil(isLit, 1));

  // Asked for while the sign is lit, so it must go dark at once and drop what was left of the
  // earlier flashing.
  sign->FlashSign(3);
  EXPECT_FALSE(isLit());
  // A flash counts once it has been lit and gone dark again. The loop ends when no light comes for
  // a second, so a fourth flash would be counted too.
  int flashes = 0;
  while (PassUntil(isLit, 1) && PassUntil(std::not_fn(isLit), 1)) ++flashes;
  EXPECT_EQ(flashes, 3);
  EXPECT_FALSE(isLit());
}

TEST_F(LaneTest, ABusyPrizeIgnoresTapsAndEndsAsItBegan) {
  const struct {
    const char *target, *picture, *sound;
    float seconds;
  } prizes[] = {{"IceCreamPrize", "IceCreamPrize/Cone", "ice_cream_spin", 3.25f},
                {"SharkPrize", "SharkPrize/Shark", "shark_bubbles", 2.5f},
                {"StarPrize", "StarPrize/Star", "star_inhale", 2.25f},
                {"Globe", "Globe", "planet_hum", 2}};
  for (const auto& [target, picture, sound, seconds] : prizes) {
    SCOPED_TRACE(target);
    const Ref<TappableInteractable> prize = FindObject(target)->GetComponent<TappableInteractable>();
    const Shared<Material> material = MaterialOf(picture);
    const Shared<Texture> face = material->MainTexture();
    prize->OnTapped();
    // For the ice cream this tap falls at 3.15 s of 3.25 and must be ignored. By 3.45 s the prize
    // must be at rest.
    Pass(seconds - 0.1);
    prize->OnTapped();
    Pass(0.3);
    EXPECT_EQ(TimesPlayed(sound), 1);
    EXPECT_EQ(material->MainTexture(), face);
    EXPECT_NEAR(material->GetFloat("_Amplitude") + material->GetFloat("_Expansion"), 0, 1e-4);
    EXPECT_LT(Angle(FindObject(picture)->GetTransform()->Rotation(), Quat()), 0.1);
    // A tap after the end must work again, or a prize that stayed busy for good would pass the
    // checks above.
    prize->OnTapped();
    Frames(2);
    EXPECT_EQ(TimesPlayed(sound), 2);
  }
}

TEST_F(LaneTest, KnockedPrizesRockAndComeToRestOnTheirShelves) {
  for (const std::string name : {"CakePrize", "FootballHead"}) {
    SCOPED_TRACE(name);
    const Ref<Transform> prize = FindObject(name)->GetTransform();
    const Vec3 rest = prize->Position();
    Play("tap " + name);
    EXPECT_TRUE(PassUntil([&] { return Angle(prize->Rotation(), Quat()) > 10; }, 0.3));
    // Taps in quick succession pile up the knocks; 5 s later the prize must be back on its place,
    // not merely upright.
    Play("repeat 8\n tap " + name + "\n end\n wait 5");
    EXPECT_LT(glm::distance(prize->Position(), rest), 0.03);
    EXPECT_LT(Angle(prize->Rotation(), Quat()), 2);
  }
}

}  // namespace
}  // namespace Vantel::Playset::BrambelCarnival::SkitterBall
