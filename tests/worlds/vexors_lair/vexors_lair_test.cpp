/*
 * Plays through the props of the lair, some by scripted touches on the screen and others by
 * calling their tap and pointer handlers directly, and checks positions, materials, sounds and
 * pooled effects at chosen moments. One fixture opens the scene and offers helpers to bring a
 * sticker from the book and to pan until a prop can be touched. The tests lean on timing: a prop
 * is tapped again while it is still moving, to show that the tap is ignored or turns it round, and
 * then once it has come to rest. Waits add up along a test, so a changed one moves the later
 * checks as well.
 */
#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/projector.h"
#include "platform/graphics/texture.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_transform_controller.h"
#include "worlds/vexors_lair/electronics.h"
#include "worlds/vexors_lair/lair_props.h"
#include "worlds/vexors_lair/liquids.h"
#include "worlds/vexors_lair/monorail.h"

namespace Vantel::Playset::VexorsLair {
namespace {

// A running total of starts, matched by the end of the path. A tap that was ignored shows as a
// total that has not grown.
int Started(std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(::Engine::Audio::StartedClips(),
                                                [&](const std::string& path) { return path.ends_with(clip); }));
}

// Counts what is sounding at this moment, so unlike the total of starts it falls when a loop
// stops. A result of 2 for a loop means that an earlier one was left running.
int Playing(std::string_view clip) {
  const std::vector<std::string> playing = ::Engine::Audio::PlayingClips();
  return static_cast<int>(
      std::ranges::count_if(playing, [&](const std::string& path) { return path.ends_with(clip); }));
}

/// Taps a prop as the raycast service would, wherever the camera is.
void TapProp(std::string_view name) { FindObject(name)->GetComponent<TappableInteractable>()->OnTapped(); }

/// The lair as a child finds it, with its flight over and the grotto in view.
class VexorsLairTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The order matters: the tutorial is marked as past before the menu starts, and the lair is
    // opened from the menu.
    Play("include past_tutorial.steps \n start SCN_MainMenu \n include open_vexors_lair.steps");
  }

  /// Takes the first sticker of the book to a place, and gives the sticker that has arrived.
  Ref<StickerController> BringSticker(std::string_view to) {
    // The place may be screen coordinates or the name of a prop. The drag leaves the book by way
    // of 126,600, and the book is closed again so that it is out of the way of later gestures.
    Play(
        fmt::format("tap OpenBook \n wait 0.5 \n drag 126,820 to 126,600 to {} in 0.3 hold 0.2 \n wait 0.5 \n"
                    "tap CloseBook \n wait 0.5",
                    to));
    return FindComponent<StickerController>();
  }

  // Repeats the swipe until the prop can be touched, so the caller must choose the direction that
  // leads to it.
  void PanTo(std::string_view prop, std::string_view swipe) {
    Play(fmt::format("until touchable {} \n drag {} in 0.4 hold 0.2 \n end", prop, swipe));
  }
};

TEST_F(VexorsLairTest, TheTrainGoesInByTheTappedDoorAndBacksOutOfTheOneItWasMovedBehind) {
  const auto monorail = FindComponent<MonorailTrain>();
  const Ref<Transform> train = FindObject("Monorail/Train")->GetTransform();
  const Ref<Transform> middle = FindObject("TunnelDoorMiddle")->GetTransform();
  // Positions at rest, read before anything moves, since every later check measures against them.
  const Vec3 trainStart = train->LocalPosition(), middleClosed = middle->LocalPosition();

  // At the platform, the turntable alone sends nothing.
  TapProp("Turntable");
  EXPECT_FALSE(monorail->IsMoving());

  TapProp("TunnelDoorMiddle");
  EXPECT_EQ(Started("train_move"), 1);
  // Half a second is enough for the door to have sunk by its full amount, while the train is still
  // under way.
  Pass(0.5);
  EXPECT_EQ(middle->LocalPosition(), middleClosed - Vec3(0, MonorailTrain::DoorMoveAmount, 0));
  // A tap on another door meanwhile changes nothing.
  TapProp("TunnelDoorLeft");
  EXPECT_EQ(Started("train_move"), 1);
  EXPECT_EQ(FindObject("TunnelDoorLeft")->GetTransform()->LocalPosition().y, 0);
  // 2.8 s after the tap the train has arrived and the door has closed behind it.
  Pass(2.3);
  ASSERT_FALSE(monorail->IsMoving());
  EXPECT_TRUE(monorail->IsInTunnel());
  EXPECT_EQ(middle->LocalPosition(), middleClosed);
  EXPECT_GT(glm::distance(train->LocalPosition(), trainStart), 17.9f) << "out of sight, behind a door";

  // Any door brings it out, through the one that it was moved behind.
  const Ref<Transform> exit = monorail->TargetDoor();
  const Vec3 exitClosed = exit->LocalPosition();
  TapProp("TunnelDoorMiddle");
  Pass(0.5);
  EXPECT_NEAR(exit->LocalPosition().y, exitClosed.y - MonorailTrain::DoorMoveAmount, 1e-5f);
  // The train may also have stayed behind the middle door; then that door is the open one, and the
  // check would contradict the one above.
  if (exit != middle) {
    EXPECT_EQ(middle->LocalPosition(), middleClosed);
  }
  Pass(2.3);
  EXPECT_FALSE(monorail->IsInTunnel());
  // The way back ends where it began, in place and in rotation, or the errors would add up from
  // trip to trip.
  EXPECT_LT(glm::distance(train->LocalPosition(), trainStart), 1e-3f);
  EXPECT_TRUE(Approximately(train->LocalRotation(), Quat()));
  EXPECT_EQ(exit->LocalPosition(), exitClosed);
}

TEST_F(VexorsLairTest, TheRobotFliesAgainOnlyTwoSecondsAfterItHasVanished) {
  const auto robot = FindComponent<PathFollowingRobot>();
  const Ref<SceneObject> body = FindObject("RobotFlight")->FindChild("Robot");
  EXPECT_FALSE(body->IsActive());
  TapProp("RobotRock");
  EXPECT_EQ(Started("scanner"), 1);
  ASSERT_TRUE(body->IsActive());
  EXPECT_LT(body->GetTransform()->LocalPosition().y, 0) << "behind the rock";
  Pass(1);
  // One second into the flight the tap must not start a second scan.
  TapProp("RobotRock");
  EXPECT_EQ(Started("scanner"), 1);

  // It rises for 2 s and flies its path for 8; then it is gone, and two more seconds must pass.
  Pass(9.2);
  EXPECT_FALSE(body->IsActive());
  TapProp("RobotRock");
  EXPECT_EQ(Started("scanner"), 1);
  EXPECT_TRUE(robot->IsFlying());
  // Now 12.2 s have passed, just beyond the 12 s after which the next flight is allowed.
  Pass(2);
  EXPECT_FALSE(robot->IsFlying());
  TapProp("RobotRock");
  EXPECT_EQ(Started("scanner"), 2);
  // Just past the 2 s rise, where the path takes over. A path still standing at the end of the
  // first flight would finish at once and hide the body.
  Pass(2.2);
  EXPECT_TRUE(body->IsActive()) << "a looping path starts every flight at its beginning";
}

TEST_F(VexorsLairTest, AStickerInThePoolRipplesWhatOnlyThePoolsCameraSeesAndLeavesItsRipplesWhenRemoved) {
  const int hidden = FindLayer(CavePool::HiddenEffectsLayer).value();
  // The main camera must not draw the ripple particles themselves; they reach the picture only by
  // way of the water's texture.
  EXPECT_FALSE(Camera::Main()->cullingMask.Contains(hidden));
  const auto pool = FindComponent<CavePool>();
  // The whole pool is idle at first, so the counts below show exactly how many systems are lent
  // out.
  EXPECT_EQ(pool->Pool().IdleCount(), CavePool::InitialSystems);

  const Ref<StickerController> sticker = BringSticker("1040,70");
  EXPECT_EQ(Started("pool_splash"), 1);
  const Ref<SceneObject> ripples = sticker->Object()->FindChild(CavePool::ParticleName);
  ASSERT_TRUE(ripples);
  // The borrowed system hangs below the sticker, and has to be on the hidden layer for the pool's
  // camera alone to see it.
  EXPECT_EQ(ripples->Layer(), hidden);
  EXPECT_EQ(pool->Pool().IdleCount(), CavePool::InitialSystems - 1);

  // The pool's camera has drawn rings into the water's texture under the sticker.
  DrawFrame();
  // Needs the frame drawn just before, or the texture would not yet hold the ripples.
  const Picture drawn = pool->RippleTexture()->Read();
  int bright = 0;
  for (int y = 0; y < drawn.Height(); ++y) {
    // Adds one for each pixel whose red is above 120. More than 20 such pixels are taken as rings.
    for (int x = 0; x < drawn.Width(); ++x) bright += drawn.At(x, y).r > 120;
  }
  EXPECT_GT(bright, 20);

  // Thrown away in the water, it gives its ripples back as if it had walked out; they fade where they are first.
  sticker->ThrowAway();
  // Two frames later the system is still out, fading in place; it counts as idle again only after
  // the following 2 s.
  Frames(2);
  EXPECT_EQ(pool->Pool().IdleCount(), CavePool::InitialSystems - 1);
  Pass(2);
  EXPECT_EQ(pool->Pool().IdleCount(), CavePool::InitialSystems);
}

TEST_F(VexorsLairTest, TheLavaBubblesOnlyWhileAFingerIsOnItAndASecondPressLeavesNoLoopBehind) {
  const auto lava = FindComponent<TouchableLava>();
  lava->OnPointerDown({});
  Frames(2);
  EXPECT_TRUE(lava->IsPressed());
  EXPECT_EQ(Playing("lava_loop"), 1);
  // A second press with no lift between, as a second finger would give. It must not start a loop
  // that the one release below could not stop.
  lava->OnPointerDown({});
  Frames(2);
  EXPECT_EQ(Playing("lava_loop"), 1);
  // Sliding off stops it; the lift that follows elsewhere stops nothing more.
  lava->OnPointerExit({});
  // The lift after the exit finds nothing pressed and must be harmless.
  lava->OnPointerUp({});
  Frames(2);
  EXPECT_FALSE(lava->IsPressed());
  EXPECT_EQ(Playing("lava_loop"), 0);
}

TEST_F(VexorsLairTest, TheLavaScrollsOneTexelOfItsPictureAFrameAndWraps) {
  const auto lake = FindObject("LavaLake");
  const auto helper = lake->GetComponent<InputTimeShaderHelper>();
  const int width = lake->GetComponent<Renderer>()->OwnMaterial()->MainTexture()->Width();
  const float start = helper->TimeValue().x;
  Frames(10);
  EXPECT_NEAR(helper->TimeValue().x - start, 10.0f / (width * 2), 1e-4f);
  // A full round is twice the width in frames, so with the ten above this many bring the value
  // back to where it started. A picture 256 wide would need 512 frames and move 10 / 512, about
  // 0.02, in the first ten.
  Frames(width * 2 - 10);
  EXPECT_NEAR(helper->TimeValue().x, start, 1e-3f);
}

TEST_F(VexorsLairTest, TheMonitorIgnoresTapsWhileItFadesAndRestartsItsPictureClockWhenSwitchedOn) {
  const auto screen = FindComponent<ScreenSwitch>();
  int taps = 0;
  screen->Tapped().AddListener({this, [&taps] { ++taps; }});
  screen->OnTapped();
  Pass(0.5);
  // Half way through the fade: the tap is passed on to listeners, hence two, but the screen goes
  // on switching on.
  screen->OnTapped();
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(screen->IsScreenOn());
  EXPECT_EQ(Playing("screen_hum"), 1);
  Pass(0.6);
  EXPECT_FALSE(screen->IsTransitioning());
  EXPECT_TRUE(FindObject("Props")->FindChild("PanelOn")->IsActive());
  EXPECT_FALSE(FindObject("Props")->FindChild("PanelOff")->IsActive());

  // Five seconds after switching on comes the next picture, with static.
  Pass(3.5);
  EXPECT_EQ(screen->TextureIndex(), 0);
  Pass(0.5);
  EXPECT_EQ(screen->TextureIndex(), 1);
  EXPECT_EQ(Started("screen_static"), 1);

  // Off, it keeps its picture and hums no more; on again, it waits five whole seconds.
  Pass(2);
  // Switched off about 2 s into the second picture. If the clock merely paused or ran on, the next
  // change would come within 3 s of switching on again, and the check after 4.5 s would fail.
  screen->OnTapped();
  Pass(0.6);
  EXPECT_EQ(Playing("screen_hum"), 0);
  screen->OnTapped();
  Pass(4.5);
  EXPECT_EQ(screen->TextureIndex(), 1);
  Pass(0.6);
  EXPECT_EQ(screen->TextureIndex(), 2);
  Pass(5);
  // Three pictures in all, so the index goes from 2 back to 0.
  EXPECT_EQ(screen->TextureIndex(), 0) << "round to the first";
}

TEST_F(VexorsLairTest, TheSignFadesOutAndInAndOneLeftPartWayFadesOut) {
  const auto projection = FindComponent<HalcyxProjection>();
  const Ref<SceneObject> sign = FindObject("SignProjector");
  const Ref<Transform> stalactite = FindObject("Stalactite")->GetTransform();
  const Quat hanging = stalactite->LocalRotation();
  TapProp("Lamp");
  Pass(0.3);
  EXPECT_FALSE(Approximately(stalactite->LocalRotation(), hanging)) << "it wobbles";
  // The lamp has already begun the fade, so a tap on the stalactite must not start another; both
  // props work the same sign.
  TapProp("Stalactite");
  EXPECT_EQ(Started("halcyx_fade"), 1);
  Pass(0.9);
  EXPECT_EQ(projection->Alpha(), 0);
  EXPECT_FALSE(sign->IsActive());
  // Compared exactly: the wobble has to end at the very rotation it began with.
  EXPECT_EQ(stalactite->LocalRotation(), hanging);

  TapProp("Stalactite");
  Pass(1.1);
  EXPECT_EQ(projection->Alpha(), 1);
  EXPECT_TRUE(sign->IsActive());

  // Leaves the sign part way by setting its material directly, as no tap could stop a fade there.
  // From 0.4 the next tap must take it down to 0, not up to 1.
  sign->GetComponent<Projector>()->OwnMaterial()->SetFloat("_Alpha", 0.4f);
  TapProp("Lamp");
  Pass(1.1);
  EXPECT_EQ(projection->Alpha(), 0);
}

TEST_F(VexorsLairTest, TheMachineFloatsItsStickerWithOneHumAndLetsItGo) {
  const auto device = FindComponent<HoldingDevice>();
  const Ref<StickerController> sticker = BringSticker("DeviceSlot");
  ASSERT_TRUE(device->IsHolding());
  EXPECT_TRUE(FindObject("ArcUpperLeft")->IsActive());
  EXPECT_EQ(Playing("holding_hum"), 1);
  // The same sticker told again, as a restore would, starts no second hum.
  device->OnStickerPlaced(sticker->Object());
  Frames(2);
  EXPECT_EQ(Playing("holding_hum"), 1);

  std::vector<float> heights;
  // Thirty frames of heights; the spread between highest and lowest shows movement without fixing
  // its phase.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    heights.push_back(sticker->GetTransform()->Position().y);
  }
  EXPECT_GT(std::ranges::max(heights) - std::ranges::min(heights), 0.3f) << "it floats up and down";

  Play("drag DeviceSlot to 400,70 in 0.5 hold 0.2 \n wait 0.5");
  EXPECT_FALSE(device->IsHolding());
  EXPECT_FALSE(FindObject("DeviceBase")->FindChild("ArcUpperLeft")->IsActive());
  EXPECT_EQ(Playing("holding_hum"), 0);
}

TEST_F(VexorsLairTest, TiltsEndUprightAndDoorsIgnoreTapsWhileTheySlide) {
  for (const std::string_view prop : {"Chair", "Statue"}) {
    const Ref<Transform> tilting = FindObject(prop)->GetTransform();
    // Collects the directions seen; a set holding both true and false has size 2.
    std::set<bool> sides;
    // The side is left to chance, so one or two taps would prove little. If both sides were
    // equally likely, twelve taps would all go one way in about one run of 2048.
    for (int tap = 0; tap < 12; ++tap) {
      TapProp(prop);
      Pass(0.2);
      // Read 0.2 s after the tap, while the prop still leans; the sign of z gives the side. By 1.1
      // s it must be exactly upright, so that leans do not add up.
      sides.insert(tilting->LocalRotation().z > 0);
      Pass(0.9);
      EXPECT_EQ(tilting->LocalRotation(), Quat()) << prop;
    }
    EXPECT_EQ(sides.size(), 2u) << prop << " rocks to either side by chance";
  }

  const auto doors = FindComponent<DiningRoomLavaDoors>();
  const Ref<Transform> left = FindObject("DiningDoorLeft")->GetTransform();
  const Vec3 shut = left->LocalPosition();
  TapProp("DiningDoorLeft");
  Pass(0.5);
  // The two halves work as one door, so a tap on the right one while the left one slides is
  // ignored as well: neither a second opening nor a closing sounds.
  TapProp("DiningDoorRight");
  EXPECT_EQ(Started("lava_door_open"), 1);
  EXPECT_EQ(Started("lava_door_close"), 0);
  Pass(1.2);
  EXPECT_TRUE(doors->IsOpen());
  EXPECT_EQ(left->LocalPosition(), Vec3(26.9f, 0, 10.1f));
  TapProp("DiningDoorRight");
  Pass(1.7);
  EXPECT_FALSE(doors->IsOpen());
  EXPECT_EQ(left->LocalPosition(), shut);
}

TEST_F(VexorsLairTest, TheCaveDoorSinksAtOneTapRisesAtTheNextAndTurnsRoundMidway) {
  const auto sliding = FindObject("CaveArch")->GetComponent<LavaCaveSlidingDoor>();
  const Ref<Transform> door = FindObject("CaveDoor")->GetTransform();
  const Vec3 shut = door->LocalPosition();
  TapProp("CaveArch");
  // The target changes with the tap itself, so the open position has to be read after it.
  const Vec3 open = sliding->TargetPosition();
  // Keeps the later checks meaningful: with open and shut closer together than their tolerance, a
  // door that never moved would pass.
  ASSERT_GT(glm::distance(open, shut), 1.0f);
  Pass(3);
  EXPECT_LT(glm::distance(door->LocalPosition(), open), 0.05f);

  TapProp("CaveArch");
  EXPECT_EQ(sliding->TargetPosition(), shut);
  Pass(3);
  EXPECT_LT(glm::distance(door->LocalPosition(), shut), 0.05f);

  // Half way down, a tap sends it back up.
  TapProp("CaveArch");
  Pass(0.3);
  // How far the door is down at the moment of turning. A tenth of a second after the second tap it
  // must be higher than this, not sinking on to its target first.
  const float sunk = shut.y - door->LocalPosition().y;
  EXPECT_GT(sunk, 0.5f);
  TapProp("CaveArch");
  Pass(0.1);
  EXPECT_LT(shut.y - door->LocalPosition().y, sunk);
}

TEST_F(VexorsLairTest, ABurstRunsItsRingInwardsOnceAndHidesItsColumnAfter) {
  const Ref<SceneObject> spot = FindObject("BurstSpotA");
  const auto burst = spot->GetComponent<LavaBurstTrigger>();
  const Ref<SceneObject> column = spot->FindChild("Burst")->FindChild("Column");
  const Shared<Material> wave = spot->FindChild("Burst")->FindChild("Wave")->GetComponent<Renderer>()->OwnMaterial();
  const auto splash = spot->FindChild("Burst")->FindChild("Splash")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(column->IsActive());

  TapProp("BurstSpotA");
  EXPECT_TRUE(column->IsActive());
  EXPECT_TRUE(splash->IsPlaying());
  Pass(0.5);
  // The ring covers its travel in a second, so it is half way after 0.5 s, give or take one unit.
  EXPECT_NEAR(wave->GetFloat("_Position"), LavaBurstTrigger::WaveTravel / 2, 1);
  // The burst is still running, so this tap must not add a second sound; the one after the burst
  // has ended does.
  TapProp("BurstSpotA");
  EXPECT_EQ(Started("lava_burst"), 1);
  Pass(0.6);
  EXPECT_FALSE(burst->IsAnimating());
  EXPECT_FALSE(column->IsActive());
  EXPECT_FALSE(splash->IsPlaying()) << "its splashes stop with the column";

  TapProp("BurstSpotA");
  EXPECT_EQ(Started("lava_burst"), 2);
}

TEST_F(VexorsLairTest, AStickerStandsDeepInTheRoomBeforeTheDiningDoorsAndNotBehindTheTunnels) {
  // Pans in two stages, first to the tunnel doors and then, with shorter swipes, on to the dining
  // doors.
  PanTo("TunnelDoorRight", "1700,540 to 300,540");
  PanTo("DiningDoorRight", "1700,540 to 900,540");
  const Ref<StickerController> sticker = BringSticker("DiningDoorRight@0.5,0.05");
  // A larger z is deeper in the room. The same drop is allowed beyond 8.5 before the dining doors,
  // but is held below 6 in front of the tunnels.
  EXPECT_GT(sticker->GetTransform()->Position().z, 8.5f);
  EXPECT_NEAR(sticker->GetTransform()->Position().y, 0, 0.05f) << "on the floor";

  Play("drag Base_Sticker_Prefab to TunnelDoorRight@0.5,0.05 in 0.5 hold 0.2 \n wait 1");
  EXPECT_LT(sticker->GetTransform()->Position().z, 6) << "before the tunnels, where the train runs";
}

TEST_F(VexorsLairTest, TheFloatingRockLeansByTheSumOfItsFilledSlots) {
  const auto rock = FindComponent<LavaCaveFloatingRock>();
  PanTo("BurstSpotA", "300,540 to 900,540");
  BringSticker("RockSlotLeft");
  EXPECT_EQ(Started("rock_tilt"), 1);
  // The left slot leans the rock by 7 about z. The right one brings the sum to 0, so it counts as
  // -7.
  EXPECT_EQ(rock->TargetRotation(), Vec3(0, 0, 7));
  BringSticker("RockSlotRight");
  EXPECT_EQ(rock->TargetRotation(), Vec3(0, 0, 0));
  EXPECT_EQ(Started("rock_tilt"), 2);

  Play("drag RockSlotRight to 1500,60 in 0.5 hold 0.2 \n wait 0.5");
  // At least three, because the drag may change the slots more than once on its way.
  EXPECT_GE(Started("rock_tilt"), 3);
  EXPECT_EQ(rock->TargetRotation(), Vec3(0, 0, 7)) << "the left one still leans it";
  Pass(3);
  // The target changes at once but the rock follows gradually, so its own angle is checked only
  // after 3 s and with some tolerance.
  EXPECT_NEAR(FindObject("FloatingRock")->GetTransform()->LocalEuler().z, 7, 0.3f);
}

}  // namespace
}  // namespace Vantel::Playset::VexorsLair
