/*
 * Plays the Cobbleton scene through scripted taps and drags and checks how its props move, sound
 * and come to rest. The fixture starts the scene from a stored preference and waits 3.2 s; tests
 * then swipe the view where a prop needs it. Motion is read from the transforms of named objects,
 * and sound from the list of started clips, so a tap that must be ignored shows as a count that
 * stays the same. The last test leaves the town alone and runs CheckSmallTown over small prefabs
 * written as JSON.
 */
#include <set>

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/math/random.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "support/matchers.h"
#include "worlds/cobbleton/cobbleton_rules.h"
#include "worlds/cobbleton/town_props.h"
#include "worlds/cobbleton/tyre_shop_lift.h"

namespace Vantel::Playset::Cobbleton {
namespace {

class TownTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("pref Ozzet.Tutorial.State 19\n start SCN_Cobbleton\n wait 3.2");
  }

  void LookLeft() { Play("repeat 2\n drag 400,60 to 1800,60 in 0.5 hold 0.2\n end"); }
  void LookRight() { Play("repeat 2\n drag 1800,60 to 400,60 in 0.5 hold 0.2\n end"); }

  static Ref<Transform> Pose(std::string_view name) { return FindObject(name)->GetTransform(); }
  // Matches a fragment anywhere in the clip's path, so a folder such as "Audio/Cobbleton/" counts
  // each started clip below it.
  static int TimesPlayed(std::string_view clip) {
    return std::ranges::count_if(Engine::Audio::StartedClips(),
                                 [&](const auto& path) { return path.find(clip) != std::string::npos; });
  }
  static bool IsLit(std::string_view glow) { return FindObject("ButtonPost")->FindChild(glow)->IsActiveInHierarchy(); }
};

TEST_F(TownTest, TheLiftTravelsOnlyWhereItIsSentAndIgnoresButtonsOnTheWay) {
  LookLeft();
  const auto lift = FindComponent<TyreShopLift>();
  const Ref<Transform> platform = Pose("Lift");
  const Vec3 down = platform->LocalPosition(), up(-22.5f, 2.95f, 6);
  EXPECT_TRUE(IsLit("UpButton/UpGlow"));
  EXPECT_FALSE(IsLit("DownButton/DownGlow"));

  // The Down tap lands at least 0.6 s after the Up tap, with the platform still rising; a count of
  // zero for button_down shows that it was dropped, not queued.
  Play("tap UpButton\n expect sound lift_up within 0.2\n wait 0.6\n tap DownButton\n wait 0.2");
  EXPECT_TRUE(lift->IsMoving());
  EXPECT_EQ(TimesPlayed("button_down"), 0);
  EXPECT_GT(platform->LocalPosition().y, down.y + 0.5f);
  ASSERT_TRUE(PassUntil([&] { return !lift->IsMoving(); }, 2));
  // This is exact equality, so the platform has to be set onto its end place and not merely come
  // close on the last frame.
  EXPECT_EQ(platform->LocalPosition(), up);
  EXPECT_EQ(lift->State(), LiftState::UP);
  EXPECT_FALSE(IsLit("UpButton/UpGlow"));
  EXPECT_TRUE(IsLit("DownButton/DownGlow"));

  // Sent up again, it answers with its button and lamps alone.
  Play("tap DownButton\n tap UpButton\n wait 0.1");
  // The one button_up is from the first ride; a second would mean that the Up tap was heard during
  // the way down.
  EXPECT_EQ(TimesPlayed("button_up"), 1) << "The down travel had begun.";
  ASSERT_TRUE(PassUntil([&] { return !lift->IsMoving(); }, 3));
  EXPECT_EQ(platform->LocalPosition(), down);
  // The lift is already down, so the button clicks but lift_down stays at the one play of the
  // earlier ride.
  Play("tap DownButton\n expect sound button_down within 0.2\n wait 0.5");
  EXPECT_FALSE(lift->IsMoving());
  EXPECT_EQ(TimesPlayed("lift_down"), 1);
  EXPECT_EQ(platform->LocalPosition(), down);
  EXPECT_TRUE(IsLit("UpButton/UpGlow"));
  EXPECT_FALSE(IsLit("DownButton/DownGlow"));
}

TEST_F(TownTest, TheTyreHopsWholeTurnsAndEndsEachHopWhereItStarted) {
  LookLeft();
  const Ref<Transform> tyre = Pose("Spinner"), wheel = Pose("Wheel");
  const Vec3 rest = tyre->Position();
  const Quat face = wheel->Rotation();
  Play("tap Tyre\n wait 0.25");
  EXPECT_GT(tyre->Position().y, rest.y + 1);
  // It turns in the picture's plane, so the tyre always faces the camera.
  EXPECT_NEAR(glm::dot(wheel->Forward(), face * kForward), 1, 1e-3);
  EXPECT_GT(Angle(wheel->Rotation(), face), 60);
  // This tap comes about 0.25 s into the hop. If it restarted the hop, tire_tap would count two.
  Play("tap Tyre\n wait 0.9");
  EXPECT_EQ(TimesPlayed("tire_tap"), 1);
  EXPECT_THAT(tyre->Position(), IsNear(rest));
  EXPECT_NEAR(Angle(wheel->Rotation(), face), 0, 0.01);
}

TEST_F(TownTest, EveryTappedPropSwingsAndComesBackToRest) {
  // The object tapped and the one that turns can differ: BakerySign takes the tap while Board
  // swings. `plays` is how many matching clips one tap adds; the cafe sign's 0 demands that no
  // clip of the whole Cobbleton folder starts.
  struct Case {
    std::string_view target, moving, sound;
    bool right;
    int plays = 1;
  };
  for (const Case& prop :
       {Case{"CafeSign", "CafeSign", "Audio/Cobbleton/", false, 0}, Case{"CakeStand", "CakeStand", "cake", false},
        Case{"FlowerPot", "FlowerPot", "flowers", false}, Case{"Postbox", "Postbox", "postbox", false},
        Case{"BakerySign", "Board", "sign_tap", true}, Case{"Hydrant", "Hydrant", "hydrant", true}}) {
    SCOPED_TRACE(prop.target);
    // The view is never swiped back, so the props that need no swipe must stay ahead of the
    // `right` ones in the table.
    if (prop.right) LookRight();
    const Ref<Transform> pose = Pose(prop.moving);
    const Quat rest = pose->Rotation();
    const int played = TimesPlayed(prop.sound);
    Play(fmt::format("tap {}\n wait 0.3", prop.target));
    EXPECT_GT(Angle(pose->Rotation(), rest), 3);
    EXPECT_EQ(TimesPlayed(prop.sound), played + prop.plays);
    // A tap in the middle of the swing neither plays nor starts it again.
    Play(fmt::format("tap {}\n wait 2", prop.target));
    EXPECT_EQ(TimesPlayed(prop.sound), played + prop.plays);
    EXPECT_NEAR(Angle(pose->Rotation(), rest), 0, 0.01);
  }
}

TEST_F(TownTest, TheCafeSignSpinsEitherWayAndRestsUpright) {
  const auto sign = FindComponent<PellasCafeSign>();
  std::set<float> ways;
  for (int seed = 0; seed < 8; ++seed) {
    // Fixed seeds make the choice of direction repeatable, and eight of them have to bring up both
    // ways.
    Random() = RandomSource(seed);
    sign->OnTapped();
    ways.insert(sign->Direction());
    Pass(0.65);
    // After 0.65 s the sign is about half way round; the absolute value accepts 180 and -180
    // alike, whichever way it turns.
    EXPECT_NEAR(std::abs(DeltaAngle(0, Pose("CafeSign")->Euler().z)), 180, 30);
    ASSERT_TRUE(PassUntil([&] { return !sign->IsSpinning(); }, 1));
    EXPECT_THAT(Pose("CafeSign")->Euler(), IsNear(Vec3()));
  }
  // Equality of the sets fails if one direction never came up, and also if a third value did.
  EXPECT_EQ(ways, (std::set<float>{-360, 360}));
}

TEST_F(TownTest, TheMotelSignBuzzesPutsOutItsCatAndLightsItAgain) {
  LookRight();
  LookRight();
  Play(
      "tap MotelSign\n expect sound motel_sign within 0.2\n expect no object TuftlyCat within 0.3\n"
      "expect object TuftlyCat within 1.5\n wait 1");
  EXPECT_EQ(TimesPlayed("motel_sign"), 1);

  // Whatever the animation left, turning the piece's keeper off lights the cat.
  FindComponent<MotelTuftlySign>()->HideTuftlySign();
  // The cat is hidden by hand first, so that only switching the component off can bring it back.
  FindComponent<MotelTuftlySign>()->SetEnabled(false);
  Play("expect object TuftlyCat within 0");
}

TEST_F(TownTest, TheFansTurnAtTheirOwnSpeed) {
  const Ref<Transform> fan = Pose("VentFan");
  const float start = fan->LocalEuler().z;
  Pass(0.5);
  // 70 degrees in half a second is 140 a second. DeltaAngle keeps the result right across a full
  // turn: from 330 to 40 it gives 70, not -290.
  EXPECT_NEAR(DeltaAngle(start, fan->LocalEuler().z), 70, 3);
}

TEST_F(TownTest, APropThatCouldNotPlayIsRefused) {
  const auto lift = [](std::string_view up) {
    return std::string(
               R"({"children": [{"name": "Up", "TappableInteractable": {}}, {"name": "Down", "TappableInteractable": {}},
        {"name": "Platform", "TyreShopLift": {"upButton": "Up", "downButton": "Down", "lift": ".", "upPosition": )") +
           std::string(up) + "}}]}";
  };
  // Each prefab is paired with a piece of the fault expected for it, or with nullptr if it must
  // pass. A cafe sign without a duration is refused just like one of 0.
  const std::pair<std::string, const char*> cases[] = {
      {lift("[0, 2, 0]"), nullptr},
      {lift("[0, 0, 0]"), "places are the same"},
      {R"({"TyreShopLift": {"upPosition": [0, 2, 0]}})", "buttons and its platform"},
      {R"({"PellasCafeSign": {"sign": "."}})", "duration above 0"},
      {R"({"PellasCafeSign": {"sign": ".", "duration": 1}})", nullptr},
      {R"({"PellasCafeSign": {"duration": 1}})", "the sign that it moves"},
      {R"({"TyreFlip": {}})", "the tyre that it moves"},
      {R"({"TiltableInteractable": {}})", "the item that it moves"},
      {R"({"RuskoSign": {}})", "the sign that it moves"},
      {R"({"MotelTuftlySign": {}})", "the piece that it puts out"},
      {R"({"children": [{"name": "Cat"}], "MotelTuftlySign": {"TuftlySign": "Cat"}})", nullptr},
  };
  // The running number gives each prefab a resource path of its own.
  for (int number = 0; const auto& [prop, fault] : cases) {
    const std::string path = fmt::format("Tests/TownProp{}", ++number);
    AddResource(path + ".prefab", prop);
    const auto scene = Resources().Load<Template>(path)->Build();
    SceneCheck check{.scene = *scene};
    CheckSmallTown(check);
    if (fault) {
      // ElementsAre with a single matcher also fails on a second fault, so each broken prefab must
      // break one rule only.
      EXPECT_THAT(check.faults, testing::ElementsAre(testing::HasSubstr(fault))) << prop;
    } else {
      EXPECT_THAT(check.faults, testing::IsEmpty()) << prop;
    }
  }
}

}  // namespace
}  // namespace Vantel::Playset::Cobbleton
