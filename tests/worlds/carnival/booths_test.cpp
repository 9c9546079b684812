/*
 * Tests the carnival's shooting gallery and water booth by playing finger scripts, and by putting
 * darts straight onto colliders where aiming would make the result uncertain. The fixture opens
 * the world on request, and the water booth is reached from the gallery by a drag. Helpers turn
 * world bounds into spans on the screen, so that a pistol can be compared with the walls of its
 * booth. One last test needs no app and checks the sizing sum of the wall slots alone.
 */
#include <set>

#include "journey/app_test.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/carnival/gallery/dart.h"
#include "worlds/carnival/gallery/target.h"
#include "worlds/carnival/prizes/wall_slot_scaler.h"
#include "worlds/carnival/water/booth_game.h"

namespace Vantel::Playset::BrambelCarnival {
namespace {

class CarnivalTest : public AppTest {
 protected:
  void OpenGallery() { Play("include open_carnival.steps"); }

  void OpenWaterBooth() {
    // The booth lies to the left of where the world opens: a finger going right moves the camera
    // left.
    OpenGallery();
    Play("drag 200,80 to 1800,80 in 0.5 hold 0.2");
  }

  static Vec3 PlaceOf(std::string_view name) { return FindObject(name)->GetTransform()->Position(); }

  /// Puts a dart at rest where it touches the object's collider from the front.
  static void Strike(const Ref<SceneObject>& object) {
    // The gallery's own dart is inactive and serves as the pattern for pooled copies, so the
    // search has to include inactive objects.
    const auto dart = FindObject("Gallery")->GetComponentInChildren<OrbquestDart>(Inactive::Include);
    // The front is the side of lower z, so the dart goes 0.3 before the middle of the bounds. The
    // object must have a collider.
    const Vec3 front = object->GetComponent<Collider>()->WorldBounds().Center() - kForward * 0.3f;
    dart->GetPooledInstance<OrbquestDart>()->GetTransform()->SetPosition(front);
  }
};

TEST_F(CarnivalTest, QuickShotsMoveTheTutorialOnByOneStep) {
  Play(R"(pref Ozzet.Tutorial.State 13
          start SCN_Carnival
          expect object Step13
          shot carnival_step_13
          repeat 2
            tap Blaster
          end
          wait 1
          expect pref Ozzet.Tutorial.State 13
          tap Blaster)");

  // A finger that was already down gets past the blocker.
  FindObject("CameraBlocker")->SetActive(false);
  // With the blocker off, this fourth tap fires like the others, yet the stored state may go only
  // from 13 to 14, however many shots were made in step 13.
  Play(R"(tap Blaster
          expect sound Carnival/blaster within 0.2
          wait 2
          expect pref Ozzet.Tutorial.State 14
          expect object Step14
          expect no object Step13
          expect no object CameraBlocker)");
}

TEST_F(CarnivalTest, TheBlasterTurnsWithinItsLimitsWhileTheCameraStandsStill) {
  OpenGallery();
  const Vec3 camera = PlaceOf("Camera");
  Play("press Blaster\n move 1900,20 in 0.3");
  // An Euler angle may read 318 where -42 is meant; DeltaAngle brings both to -42 before they are
  // compared.
  EXPECT_NEAR(DeltaAngle(0, FindObject("Blaster")->GetTransform()->LocalEuler().y), -42, 0.01);
  // Pressing and aiming fire nothing; the dart leaves when the finger lifts.
  EXPECT_TRUE(FindComponents<OrbquestDart>().empty());

  Play("lift\n wait 0.1");
  EXPECT_EQ(FindComponents<OrbquestDart>().size(), 1u);
  EXPECT_LT(glm::distance(PlaceOf("Camera"), camera), 0.01f);

  Play("wait 2.1\n tap Blaster\n wait 2.1\n drag 200,80 to 600,80");
  // Two shots more than 2 s apart leave one copy in the pool, so the first dart had come back and
  // was used again.
  EXPECT_EQ(FindObject("BlasterDart Pool")->ChildCount(), 1);
  EXPECT_LT(PlaceOf("Camera").x, camera.x - 1);
}

TEST_F(CarnivalTest, OnlyTargetsOnTheTopRunCanBeKnockedDown) {
  OpenGallery();
  // Waits until the target found first has left the top run, so that the loop meets targets in
  // different states.
  ASSERT_TRUE(PassUntil([] { return FindComponent<OrbquestTarget>()->BehaviorState != OrbquestTargetState::Top; }));
  std::set<std::pair<OrbquestTargetState, bool>> tried;
  for (const auto& target : FindComponents<OrbquestTarget>()) {
    const bool upright = target->BaseTransform()->Up().y > 0;
    const OrbquestTargetState state = target->BehaviorState;
    Strike(target->Object());
    Frames(3);
    // The collider goes off only for a target that is both upright and on the top run; with either
    // one missing, the dart changes nothing.
    EXPECT_EQ(target->GetComponent<Collider>()->IsEnabled(), !upright || state != OrbquestTargetState::Top);
    tried.emplace(state, upright);
  }
  // Guards the loop itself: at least three different pairs of state and posture must have come up,
  // or the rule was hardly tried.
  EXPECT_GE(tried.size(), 3u);
}

TEST_F(CarnivalTest, ATargetHitWhileItStandsUpStaysDown) {
  OpenGallery();
  const auto target = FindComponent<OrbquestTarget>();
  ASSERT_EQ(target->BehaviorState, OrbquestTargetState::Top);
  // Stands the target upright first, because one that is already down cannot be knocked over.
  target->ResetRotation();
  Strike(target->Object());
  Pass(0.5);
  EXPECT_FALSE(target->GetComponent<Collider>()->IsEnabled());
  EXPECT_NEAR(Angle(target->GetTransform()->LocalRotation(), Quat()), 60, 0.1);
}

TEST_F(CarnivalTest, ADartSetsOffAPrize) {
  OpenGallery();
  Strike(FindObject("Robot"));
  Play("expect sound Carnival/robot within 0.2");
}

TEST_F(CarnivalTest, ACopyIsPooledOnceAndDoesNotOutliveItsPool) {
  OpenGallery();
  const auto original = SceneObject::Create("Thing")->AddComponent<PooledObject>();
  const auto first = original->GetPooledInstance<PooledObject>(), second = original->GetPooledInstance<PooledObject>();
  first->ReturnToPool();
  second->ReturnToPool();
  // The second return of the same copy must be ignored. The pool gives back the latest copy first,
  // so a double entry would hand out `second` twice and never reach `first`.
  second->ReturnToPool();
  EXPECT_EQ(original->GetPooledInstance<PooledObject>(), second);
  EXPECT_EQ(original->GetPooledInstance<PooledObject>(), first);

  Destroy(first->Pool);
  Frames();
  // With its pool gone, a returned copy has nowhere to go and is destroyed, which the reference
  // shows by turning false.
  first->ReturnToPool();
  Frames();
  EXPECT_FALSE(first);
}

TEST_F(CarnivalTest, TapsNeverTipADuck) {
  OpenWaterBooth();
  // Taps without a pause between them add up to a lean of more than 20 degrees, and a second later
  // the duck must be upright again.
  Play("repeat 6\n tap Duck5\n end");
  const auto duck = FindObject("Duck5");
  EXPECT_GT(Angle(duck->GetTransform()->Up(), kUp), 20);
  Pass(1);
  EXPECT_NEAR(Angle(duck->GetTransform()->Up(), kUp), 0, 0.1);
}

/// From the left to the right of what the object draws, on the screen.
std::pair<float, float> ScreenSpan(const Ref<SceneObject>& object) {
  // Starts inside out, so that the first point replaces both ends. An object that draws nothing
  // gives this span back unchanged.
  std::pair<float, float> span{1e9f, -1e9f};
  for (const auto& renderer : object->GetComponentsInChildren<MeshRenderer>()) {
    const Bounds box = renderer->WorldBounds();
    for (const Vec3& corner :
         {box.min, box.max, Vec3(box.min.x, box.max.y, box.min.z), Vec3(box.max.x, box.min.y, box.min.z)}) {
      const float x = Camera::Main()->WorldToScreen(corner).x;
      span = {std::min(span.first, x), std::max(span.second, x)};
    }
  }
  return span;
}

/// From the left to the right of the booth's inside, where its side walls meet its front, on the screen.
std::pair<float, float> BoothSpan() {
  std::pair<float, float> span{1e9f, -1e9f};
  for (const auto& wall : FindObject("WaterBooth")->GetComponentsInChildren<MeshRenderer>()) {
    if (wall->Object()->Name() != "SideWall") continue;
    const Bounds box = wall->WorldBounds();
    // Takes the wall's edge of lowest z, the one at the front, as the limit on the screen.
    const float x = Camera::Main()->WorldToScreen({box.Center().x, box.Center().y, box.min.z}).x;
    span = {std::min(span.first, x), std::max(span.second, x)};
  }
  return span;
}

TEST_F(CarnivalTest, APistolStaysInsideItsBoothAndGoesHomeInSilence) {
  OpenWaterBooth();
  const Vec3 home = PlaceOf("RightPistol");
  // With the booth on the right of the screen, and then on its left, where a near pistol seems farther out.
  for (const char* pan : {"wait 0.1", "drag 1100,80 to 500,80 in 0.5 hold 0.2"}) {
    Play(pan);
    const auto [left, right] = BoothSpan();
    for (const char* pistol : {"LeftPistol", "RightPistol"}) {
      for (const char* aim : {"20,60", "20,900", "1900,60", "1900,900"}) {
        // The 3 s let the pistol finish its move, so the check is made at the farthest place it
        // reaches for that aim.
        Play(fmt::format("press {}\n move {} in 0.2\n wait 3", pistol, aim));
        const auto [from, to] = ScreenSpan(FindObject(pistol));
        EXPECT_GT(from, left) << pistol << " to " << aim << " after " << pan;
        EXPECT_LT(to, right) << pistol << " to " << aim << " after " << pan;
        EXPECT_NEAR(PlaceOf(pistol).z, 1, 1e-4);
        // The next aim must start from home and not from the last corner, hence the long wait.
        Play("lift\n wait 3");
      }
    }
  }

  Play("press RightPistol\n move 1900,900 in 0.2\n wait 3\n expect playing water_jet");
  // The jet may fade out, but it must be silent within 2.2 s. The further wait leaves the pistol
  // time to get home before its place is compared.
  Play("lift\n expect no playing water_jet within 2.2\n wait 1.5");
  EXPECT_LT(glm::distance(PlaceOf("RightPistol"), home), 0.01f);
  EXPECT_TRUE(FindObject("RightPistol")->GetComponent<LineRenderer>()->points.empty());
}

TEST_F(CarnivalTest, WaterPulsesEachPrizeAndWobblesASticker) {
  OpenWaterBooth();
  // One whole spray: the thing is still on its own, changes under the water, and is back at its
  // rest size 4 s later.
  const auto sprayChanges = [&](std::string_view pistol, std::string_view aim, const Ref<Transform>& thing) {
    const float rest = thing->LocalScale().y;
    // Relative to the rest size, so large and small prizes are judged alike: at a rest scale of
    // 1.5, a change of more than 0.003 counts.
    const auto isChanged = [&] { return std::abs(thing->LocalScale().y / rest - 1) > 0.002f; };
    EXPECT_FALSE(PassUntil(isChanged, 0.5));
    Play(fmt::format("press {}\n move {} in 0.2\n wait 1\n lift", pistol, aim));
    EXPECT_TRUE(PassUntil(isChanged, 2)) << pistol << " at " << aim;
    Pass(4);
    EXPECT_FALSE(isChanged());
  };

  // The water rises on its way into the booth, so each pistol aims under the prize's middle.
  for (const char* prize : {"Teddy", "Octopus", "Fish"}) {
    const Bounds box = FindObject(prize)->GetComponent<Collider>()->WorldBounds();
    const Vec3 aim = Camera::Main()->WorldToScreen(box.Center() - kUp * 1.5f);
    for (const char* pistol : {"LeftPistol", "RightPistol"}) {
      sprayChanges(pistol, fmt::format("{},{}", aim.x, aim.y), FindObject(prize)->GetTransform());
    }
  }

  Play("tap OpenBook\n wait 0.5\n drag 126,820 to 126,600 to 1130,220 in 0.3 hold 0.2\n tap CloseBook");
  const auto sticker = FindComponent<StickerController>();
  // Breathing alters the scale without any water, which would fail the first check in
  // sprayChanges.
  sticker->TransformController().Breathing = false;
  Pass(2);
  sprayChanges("LeftPistol", "1130,280", sticker->RendererObject()->GetTransform());
}

TEST(WallSlotScalerTest, FitsByWidthFirstAndOnlyBeyondTheLimits) {
  // The limits are a width of 3.5 and a height of 3. Here 3.5 / 4 = 0.875 settles it, although the
  // height of 5 is still too large after scaling.
  EXPECT_EQ(WallSlotScaler::FitFactor(4, 5), 0.875f);
  // A width of 3 fits, so the height decides: 3 / 4 = 0.75.
  EXPECT_EQ(WallSlotScaler::FitFactor(3, 4), 0.75f);
  // Exactly at both limits nothing is to be scaled, and the answer is empty rather than 1.
  EXPECT_EQ(WallSlotScaler::FitFactor(3.5f, 3), std::nullopt);
}

}  // namespace
}  // namespace Vantel::Playset::BrambelCarnival
