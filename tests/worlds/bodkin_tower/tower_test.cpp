/*
 * Plays the tower's props inside the running app and checks what they show and sound like: poses,
 * colours, particles and clips. The fixture opens the tower before each test. Scripts given to
 * Play drive the finger, while Pass, PassUntil and Frames let time go by. Props come from the
 * scene, or from a short JSON text given to Make where a test needs timings of its own. Sounds are
 * judged by two counts, clips started so far and clips sounding now, so a tap that a prop ignores
 * shows as a start count that stays put.
 */
#include "core/audio/audio_service_interface.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/transform.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/wobbles.h"
#include "playset/stickers/sticker_controller.h"
#include "support/matchers.h"
#include "worlds/bodkin_tower/party_props.h"
#include "worlds/bodkin_tower/site_props.h"

namespace Vantel::Playset::BodkinTower {
namespace {

using State = TrainController::State;

// Compares the end of the path without regard to case, so "BodkinTower/leaving" matches
// "Audio/BodkinTower/leaving". The lambdas take unsigned char because std::tolower is undefined
// for negative values, which a plain char can hold.
bool IsClip(std::string path, std::string_view clip) {
  std::ranges::transform(path, path.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string wanted(clip);
  std::ranges::transform(wanted, wanted.begin(), [](unsigned char c) { return std::tolower(c); });
  return path.ends_with(wanted);
}

// A running total that does not fall when a clip ends. Tests therefore expect 1 after an ignored
// second tap, and 2 only after a second real start.
int Started(std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(::Engine::Audio::StartedClips(),
                                                [&](const std::string& path) { return IsClip(path, clip); }));
}

// Counts what sounds at this moment, so it drops back to 0 once a loop has been stopped or has
// faded out.
int Playing(std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(::Engine::Audio::PlayingClips(),
                                                [&](const std::string& path) { return IsClip(path, clip); }));
}

// Alpha is not compared. The default of 0.02 suits colours at rest; colours caught in the middle
// of a fade are given 0.06.
void ExpectColor(const Color& actual, const Color& expected, float near = 0.02f) {
  EXPECT_NEAR(actual.r, expected.r, near);
  EXPECT_NEAR(actual.g, expected.g, near);
  EXPECT_NEAR(actual.b, expected.b, near);
}

/// A train on a rail of 10 units, with moves of `seconds`, a lever that sends it and a bell at the crossing.
std::string Rail(float seconds) {
  // Doubled braces come out of fmt as single ones, and {0} puts the same length into both moves.
  // The linear keys make the distance proportional to time: with moves of 1 s, the car has done 5
  // of its 10 units after 0.5 s.
  return fmt::format(
      R"({{"name": "Rail", "TrainController": {{"triggers": ["Lever"], "train": "Car", "travelDistance": 10,
      "leaveingAnim": {{"keys": [[0, 0], [1, 1]], "blend": "Linear"}}, "leavingAnimTime": {0},
      "arrivingAnim": {{"keys": [[0, 0], [1, 1]], "blend": "Linear"}}, "arrivingAnimTime": {0},
      "trainAudio": "Car", "signAudio": "Bell"}},
    "children": [{{"name": "Lever", "TappableInteractable": {{}}}},
      {{"name": "Car", "position": [1, 2, 0], "AudioSourceAsset": {{"Assets": {{"leaving": "Audio/BodkinTower/leaving",
        "arriving": "Audio/BodkinTower/arriving", "train_loop": {{"Loop": "Audio/BodkinTower/train_loop"}}}}}}}},
      {{"name": "Bell", "AudioSourceAsset": {{"Assets": {{"crossing_bell": {{"Loop": "Audio/BodkinTower/crossing_bell"}}}}}}}}]}})",
      seconds);
}

/// The tower as a child finds it, with its flight over.
class BodkinTowerTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("include past_tutorial.steps \n start SCN_MainMenu \n include open_bodkin_tower.steps");
  }

  /// Takes the first sticker of the book to a slot, and gives the sticker that has arrived. The sticker rides above
  /// the finger, so the finger goes to the slot's foot.
  Ref<StickerController> BringSticker(std::string_view to) {
    // The result is whichever sticker FindComponent gives, so the tests that use it bring only
    // one. Bringing a second is fine where the result is dropped.
    Play(fmt::format(R"(tap OpenBook
                        wait 0.5
                        drag 126,820 to 126,600 to {}@0.5,0.15 in 0.3 hold 0.2
                        wait 0.5
                        tap CloseBook
                        wait 0.5)",
                     to));
    return FindComponent<StickerController>();
  }

  // The swipe repeats only until the prop can be touched, so a prop already in view costs no
  // swipe. A finger going left, as in PanRightTo, brings in what lies to the right.
  void PanTo(std::string_view prop, std::string_view swipe) {
    Play(fmt::format("until touchable {} \n drag {} in 0.4 hold 0.2 \n end", prop, swipe));
  }
  /// The building site has nothing that a finger takes, so the view swings to its end.
  void PanToSite() { Play("repeat 3 \n drag 400,540 to 1800,540 in 0.4 hold 0.2 \n end"); }
  void PanRightTo(std::string_view prop) { PanTo(prop, "1600,540 to 700,540"); }

  // Calls the handler directly instead of going through a touch, so the prop need not be in view.
  // The name must belong to an object with a TappableInteractable, because neither lookup is
  // checked.
  static void TapProp(std::string_view name) { FindObject(name)->GetComponent<TappableInteractable>()->OnTapped(); }
  static Ref<Transform> Pose(std::string_view name) { return FindObject(name)->GetTransform(); }
  // Gives an empty name while there is no source or no clip, so PassUntil can poll it right
  // through a change of music.
  static std::string Tune() {
    const auto source = ServiceContainer::GetService<IAudioManagementService>()->GetCurrentPersistentSource();
    return source && source->Clip() ? source->Clip()->Name() : "";
  }
  // An object that cannot be found counts as hidden. Since a misspelt name would then read as
  // hidden too, each name used with it is also expected to be shown at some point in its test.
  static bool Shows(std::string_view name) { return FindObject(name) && FindObject(name)->IsActive(); }
};

TEST_F(BodkinTowerTest, TheTrainRunsIntoTheTunnelAndBackAndIgnoresTapsOnTheWay) {
  const auto train = Make(Rail(1))->GetComponent<TrainController>();
  const Ref<Transform> car = Pose("Car");
  Frames();
  TapProp("Lever");
  EXPECT_EQ(train->CurrentState(), State::Leaving);
  Pass(0.5);
  // The car was placed at (1, 2, 0) but is expected at x and y of 0: the move sets the whole local
  // position, along z from the origin. Half of the 1 s move covers 5 of the 10 units.
  EXPECT_THAT(car->LocalPosition(), IsNear(Vec3(0, 0, 5), 0.2f));
  TapProp("Lever");
  // The second tap came halfway through the move, and a count still at 1 is the proof that it was
  // ignored.
  EXPECT_EQ(Started("BodkinTower/leaving"), 1);
  EXPECT_EQ(Playing("BodkinTower/train_loop"), 1);
  EXPECT_EQ(Playing("BodkinTower/crossing_bell"), 1);

  ASSERT_TRUE(PassUntil([&] { return train->CurrentState() == State::InTunnel; }, 1));
  EXPECT_THAT(car->LocalPosition(), IsNear(Vec3(0, 0, 10)));
  // The loops fade out rather than stop dead, so they are given time before being counted.
  Pass(2);
  EXPECT_EQ(Playing("BodkinTower/train_loop"), 0) << "The loop fades as the train stops in the tunnel.";
  EXPECT_EQ(Playing("BodkinTower/crossing_bell"), 0);

  TapProp("Lever");
  EXPECT_EQ(train->CurrentState(), State::Arriving);
  EXPECT_EQ(Started("BodkinTower/arriving"), 1);
  Pass(0.25);
  // The way back starts from 10, and a quarter of the move takes off 2.5.
  EXPECT_THAT(car->LocalPosition(), IsNear(Vec3(0, 0, 7.5f), 0.2f));
  ASSERT_TRUE(PassUntil([&] { return train->CurrentState() == State::InStation; }, 1));
  EXPECT_THAT(car->LocalPosition(), IsNear(Vec3()));
  Pass(1);
  EXPECT_EQ(Playing("BodkinTower/train_loop"), 0);
  EXPECT_EQ(Playing("BodkinTower/crossing_bell"), 0);
}

// A fade that a later one abandons leaves its loop playing, so a new move stops the last move's loops at once.
TEST_F(BodkinTowerTest, NoLoopOutlivesItsMoveWhenTheTrainIsSentBackAtOnce) {
  // `move` is the length of each of the two moves, and `pause` is the rest in the tunnel between
  // them.
  struct Case {
    float move, pause;  // seconds
  };
  // The pauses are short, down to none at all, so that the second move begins close on the end of
  // the first, while its loops may still be fading. In the middle case the way there and back
  // takes about 0.4 s altogether.
  for (const Case& run : {Case{1, 0.2f}, Case{0.2f, 0}, Case{0.3f, 0.1f}}) {
    SCOPED_TRACE(fmt::format("moves of {} s, sent back after {} s", run.move, run.pause));
    const Ref<SceneObject> rail = Make(Rail(run.move));
    const auto train = rail->GetComponent<TrainController>();
    Frames();
    TapProp("Rail/Lever");
    ASSERT_TRUE(PassUntil([&] { return train->CurrentState() == State::InTunnel; }, 2));
    Pass(run.pause);
    TapProp("Rail/Lever");
    ASSERT_TRUE(PassUntil([&] { return train->CurrentState() == State::InStation; }, 2));
    Pass(2);
    EXPECT_EQ(Playing("BodkinTower/train_loop"), 0);
    EXPECT_EQ(Playing("BodkinTower/crossing_bell"), 0);
    // The levers are found by name, so the old rail has to be gone before the next round makes
    // another with the same names.
    Destroy(rail);
    Frames();
  }
}

TEST_F(BodkinTowerTest, TheSceneTrainAnswersTheSignalAndItself) {
  PanRightTo("Train");
  const auto train = FindComponent<TrainController>();
  // The tap on the train falls 1 s into the move that the signal started. It must neither start
  // the clip again nor turn the train round, hence a count of 1 and a train in the tunnel.
  Play("tap Signal \n expect sound BodkinTower/leaving within 0.1 \n wait 1 \n tap Train \n wait 3");
  EXPECT_EQ(Started("BodkinTower/leaving"), 1);
  EXPECT_EQ(train->CurrentState(), State::InTunnel);
  Play("tap Signal \n expect sound BodkinTower/arriving within 0.1 \n wait 3.5");
  EXPECT_EQ(train->CurrentState(), State::InStation);
  // Back in the station, the train itself answers a tap as the signal does.
  Play("tap Train \n expect sound BodkinTower/leaving within 0.1");
}

TEST_F(BodkinTowerTest, TheDiggerRunsWhileAStickerDrivesItAndOnlyOnce) {
  PanToSite();
  // The slot and the truck are components of one object, CabSlot, while the body that shakes is
  // the separate object Digger.
  const auto slot = FindObject("CabSlot")->GetComponent<DefaultSlotInteractable>();
  const auto digger = FindObject("CabSlot")->GetComponent<DiggerTruck>();
  const Ref<Transform> body = Pose("Digger");
  // Taken before the sticker arrives, because the running engine changes this scale from frame to
  // frame.
  const Vec3 rest = body->LocalScale();
  const auto sticker = BringSticker("CabSlot");
  ASSERT_TRUE(slot->IsOccupied());
  EXPECT_TRUE(digger->IsRunning());
  EXPECT_EQ(Started("BodkinTower/truck_start"), 1);
  EXPECT_EQ(Playing("BodkinTower/truck_loop"), 1);
  EXPECT_GT(FindObject("Exhaust")->GetComponent<ParticleSystem>()->LiveCount(), 0);

  // Taller and narrower together, by half as much across.
  float tallest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Frames();
    const Vec3 scale = body->LocalScale();
    // If the body is 0.04 taller than at rest, it must be 0.02 narrower.
    EXPECT_NEAR(rest.x - scale.x, 0.5f * (scale.y - rest.y), 1e-4f);
    tallest = std::max(tallest, scale.y - rest.y);
  }
  // A body that never moved would pass the check above with 0 on both sides, so the shake must
  // also reach a real height.
  EXPECT_GT(tallest, 0.03f);

  // The slot reports the sticker again: the engine does not start over.
  slot->OnStickerPlaced(sticker->Object());
  Frames();
  EXPECT_EQ(Started("BodkinTower/truck_start"), 1);
  EXPECT_EQ(Playing("BodkinTower/truck_loop"), 1);

  slot->OnStickerRemoved();
  Frames();
  EXPECT_FALSE(digger->IsRunning());
  // Compared exactly: stopping must put the stored scale back, not leave the body near it in the
  // middle of a shake.
  EXPECT_EQ(body->LocalScale(), rest);
  EXPECT_EQ(Started("BodkinTower/truck_end"), 1);
  EXPECT_EQ(Playing("BodkinTower/truck_loop"), 0);
  // Removing a sticker from a slot that is already empty must not play the stopping sound twice.
  slot->OnStickerRemoved();
  EXPECT_EQ(Started("BodkinTower/truck_end"), 1);
}

TEST_F(BodkinTowerTest, TheBucketTiltsUpForAStickerAndBackFromWhereverItHasGot) {
  PanToSite();
  const auto slot = FindObject("BucketSlot")->GetComponent<DefaultSlotInteractable>();
  const Ref<Transform> bucket = Pose("BucketHinge");
  const Vec3 rest = bucket->LocalEuler();
  const auto sticker = BringSticker("BucketSlot");
  ASSERT_TRUE(slot->IsOccupied());
  Pass(1);
  EXPECT_THAT(bucket->LocalEuler(), IsNear(Vec3(30, rest.y, rest.z), 0.6f));

  // Taken out halfway up, it comes back down from the angle reached.
  slot->OnStickerRemoved();
  // Lets the bucket come all the way down first, so that the next lift starts from rest.
  Pass(1);
  // Calling the slot directly fixes the moment at which the tilt begins. BringSticker ends with
  // waits of its own, which would carry the bucket past the halfway point.
  slot->OnStickerPlaced(sticker->Object());
  Pass(0.3);
  const float reached = bucket->LocalEuler().x;
  // These bounds give the check below its force. The angle is at least 5 degrees from both ends of
  // the tilt, so a bucket that jumped to 30 or to 0 before coming down would miss the 1.5 degrees
  // allowed.
  EXPECT_GT(reached, 5);
  EXPECT_LT(reached, 25);
  slot->OnStickerRemoved();
  Frames(2);
  EXPECT_NEAR(bucket->LocalEuler().x, reached, 1.5f);
  Pass(1);
  EXPECT_THAT(bucket->LocalEuler(), IsNear(rest, 0.6f));
}

TEST_F(BodkinTowerTest, StickersLeftInTheSiteStartItAgainOnReturn) {
  PanToSite();
  // Only the number is kept across the change of scene; the objects are looked up by name again
  // after the return.
  const float rest = Pose("BucketHinge")->LocalEuler().x;
  BringSticker("CabSlot");
  BringSticker("BucketSlot");
  ASSERT_TRUE(FindObject("CabSlot")->GetComponent<DiggerTruck>()->IsRunning());
  ASSERT_TRUE(FindObject("BucketSlot")->GetComponent<DefaultSlotInteractable>()->IsOccupied());
  Play("tap Back \n expect scene SCN_MainMenu");
  // The menu must be free of the tower's loops, so the truck_loop counted further down belongs to
  // the second visit.
  EXPECT_THAT(::Engine::Audio::PlayingClips(), testing::Not(testing::Contains(testing::HasSubstr("BodkinTower"))));
  Play("include enter_bodkin_tower.steps");
  EXPECT_TRUE(FindObject("CabSlot")->GetComponent<DefaultSlotInteractable>()->IsOccupied());
  EXPECT_TRUE(FindObject("CabSlot")->GetComponent<DiggerTruck>()->IsRunning());
  EXPECT_EQ(Playing("BodkinTower/truck_loop"), 1);
  // The bucket lifts the sticker that it held again, from where it rests.
  EXPECT_TRUE(FindObject("BucketSlot")->GetComponent<DefaultSlotInteractable>()->IsOccupied());
  Pass(1);
  EXPECT_NEAR(Pose("BucketHinge")->LocalEuler().x, rest + 30, 0.6f);
}

TEST_F(BodkinTowerTest, DustPuffsOnlyWhereAFingerLiftsFromTheBricksThemselves) {
  PanToSite();
  const auto pile = FindComponent<BrickPile>();
  const auto dust = FindObject("Dust")->GetComponent<ParticleSystem>();
  const Ref<Camera> camera = Camera::Main();
  // Both points are offsets from the pile's origin: one 2.2 up, the other 2 to the left and 0.4
  // up. They are turned into screen positions below, because the pile takes a touch in screen
  // coordinates.
  const Vec3 top = Pose("BrickPile")->Position() + Vec3(0, 2.2f, -0.1f);
  const Vec3 side = Pose("BrickPile")->Position() + Vec3(-2, 0.4f, -0.1f);
  for (const Vec3& point : {top, side}) {
    const Vec2 screen(camera->WorldToScreen(point));
    pile->SpawnParticlesAtTouchPos(screen);
    // The z expected is the dust's own, so only x and y are really tested.
    EXPECT_THAT(dust->GetTransform()->Position(),
                IsNear(Vec3(point.x, point.y, dust->GetTransform()->Position().z), 0.3f));
    EXPECT_TRUE(dust->IsPlaying());
  }
  EXPECT_EQ(Started("BodkinTower/bricks"), 2);

  // Beside the pile, and over a sticker standing in front of it, nothing.
  const Vec3 before = dust->GetTransform()->Position();
  // This point is 4.2 above the pile's origin, clear of the bricks.
  pile->SpawnParticlesAtTouchPos(Vec2(camera->WorldToScreen(top + Vec3(0, 2, 0))));
  Make(R"({"name": "InFront", "layer": 12, "BoxCollider": {"size": [1, 1, 0.2]}})")
      ->GetTransform()
      ->SetPosition(top + Vec3(0, 0, -1.5f));
  Frames();
  // The same screen point raised dust in the loop above. Now the box stands 1.5 in front of it, so
  // the touch meets the box before the bricks.
  pile->SpawnParticlesAtTouchPos(Vec2(camera->WorldToScreen(top)));
  EXPECT_EQ(Started("BodkinTower/bricks"), 2);
  EXPECT_EQ(dust->GetTransform()->Position(), before);

  // Two fingers that lift in one frame each raise their own puff.
  Pass(2);
  // `right` and `side` are 3.8 apart, so the circles of 0.6 used below cannot share a particle,
  // and one puff cannot pass for two.
  const Vec3 right = Pose("BrickPile")->Position() + Vec3(1.8f, 0.4f, -0.1f);
  pile->SpawnParticlesAtTouchPos(Vec2(camera->WorldToScreen(right)));
  pile->SpawnParticlesAtTouchPos(Vec2(camera->WorldToScreen(side)));
  Frames();
  const auto near = [&](const Vec3& point) {
    // Depth is dropped: only the distance in x and y counts.
    return std::ranges::count_if(dust->Particles(), [&](const ParticleSystem::Particle& particle) {
      return glm::distance(Vec2(particle.position), Vec2(point)) < 0.6f;
    });
  };
  EXPECT_GE(near(right), 10);
  // Dust had already been raised at `side` in the first loop; the 2 s passed since then keep the
  // two puffs apart.
  EXPECT_GE(near(side), 10);

  // A real finger that lifts from the pile.
  Play(fmt::format("tap {},{} \n expect sound BodkinTower/bricks within 0.1", camera->WorldToScreen(side).x,
                   camera->WorldToScreen(side).y));
}

TEST_F(BodkinTowerTest, TheRoofUnitTakesAStickerAndItsFanTurnsThreeDegreesAFrame) {
  PanRightTo("Train");
  const Ref<Transform> fan = Pose("Fan");
  // Serves twice: to measure the angle turned, and to give the up axis as it stood before the
  // turn.
  const Quat before = fan->LocalRotation();
  Frames(10);
  // Ten frames at 3 degrees each make 30. The step belongs to the frame and not to the clock, so
  // the test counts frames instead of passing seconds.
  EXPECT_NEAR(Angle(fan->LocalRotation(), before), 30, 0.1f);
  // About its own up axis, which is turned to face the camera.
  EXPECT_NEAR(glm::dot(fan->Up(), before * kUp), 1, 1e-3f);
  BringSticker("AirConUnit");
  EXPECT_TRUE(FindComponent<AirConditioner>()->IsOccupied());
}

TEST_F(BodkinTowerTest, TheDJTableSwitchesTheMusicAndIgnoresQuickTaps) {
  const auto table = FindComponent<DJTable>();
  int tapped = 0;
  table->Tapped().AddListener({this, [&] { ++tapped; }});
  // The second tap comes about 0.5 s after the first, well inside the 1.1 s. It does not reach the
  // Tapped listeners either, so `tapped` stays at 1.
  Play("tap DJTable \n wait 0.5 \n tap DJTable");
  EXPECT_EQ(tapped, 1) << "A second tap within 1.1 s is not even heard.";
  EXPECT_TRUE(table->IsOn());
  EXPECT_EQ(Started("BodkinTower/switch_on"), 1);
  EXPECT_TRUE(Shows("DJScreenOn"));
  EXPECT_FALSE(Shows("DJScreenOff"));
  EXPECT_TRUE(FindObject("DJSparkles")->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_TRUE(PassUntil([] { return Tune() == "bodkin_tower_disco"; }, 2.5));
  Pass(0.5);

  // Switched off, it finishes the wobble it is in, and rests at its own size.
  Play("tap DJTable");
  EXPECT_TRUE(table->IsOn()) << "It wobbles on to the end of its cycle.";
  EXPECT_TRUE(PassUntil([] { return Tune() == "bodkin_tower"; }, 2.5));
  // The tap that switched the table on and the one that switched it off; the quick one between
  // them is still missing.
  EXPECT_EQ(tapped, 2);
  EXPECT_EQ(Started("BodkinTower/switch_off"), 1);
  EXPECT_FALSE(Shows("DJScreenOn"));
  EXPECT_TRUE(Shows("DJScreenOff"));
  EXPECT_FALSE(FindObject("DJSparkles")->GetComponent<ParticleSystem>()->IsPlaying());
  // IsOn follows the wobble and not the tap: it was still true just after the tap that switched
  // the table off.
  ASSERT_TRUE(PassUntil([&] { return !table->IsOn(); }, 1));
  Pass(0.2);
  EXPECT_THAT(Pose("DJTable")->LocalScale(), IsNear(Vec3(1), 1e-3f));
}

TEST_F(BodkinTowerTest, ATableJustMadeIgnoresTapsForItsFirstSecond) {
  // The scene's own table is already older than its first second, so a new one is made, and it is
  // taken from Make because a search could give the other.
  const auto table = Make(R"({"DJTable": {"thisTransform": ".", "scaleOffset": 0.1, "onAnimation": [0.5, 1, 0.5]}})")
                         ->GetComponent<DJTable>();
  Frames();
  table->OnTapped();
  EXPECT_FALSE(table->IsOn());
  // Just past the 1.1 s for which a table ignores taps.
  Pass(1.2);
  table->OnTapped();
  EXPECT_TRUE(table->IsOn());
}

TEST_F(BodkinTowerTest, TheDiscoBallSpinsAndSparklesUntilItIsTappedAgain) {
  const auto ball = FindComponent<DiscoBall>();
  const Ref<Transform> view = Pose("Ball");
  const Quat rest = view->LocalRotation();
  Play("tap DiscoBall \n expect sound BodkinTower/disco_ball within 0.1 \n wait 1");
  EXPECT_TRUE(ball->IsPlaying());
  // The ball turns about 50 degrees a second, and the 2 degrees allowed stand for 0.04 s of
  // timing.
  EXPECT_NEAR(Angle(view->LocalRotation(), rest), 50, 2);
  EXPECT_TRUE(FindObject("BallSparkles")->GetComponent<ParticleSystem>()->IsPlaying());
  Play("tap DiscoBall \n wait 0.5");
  EXPECT_FALSE(ball->IsPlaying());
  EXPECT_FALSE(FindObject("BallSparkles")->GetComponent<ParticleSystem>()->IsPlaying());
  // Read after the ball has stopped, and then compared exactly, so even a slow drift would fail.
  const Quat stopped = view->LocalRotation();
  Pass(0.5);
  EXPECT_EQ(view->LocalRotation(), stopped);
}

TEST_F(BodkinTowerTest, TheDiscoLightCyclesTheRoomAndFadesBackFromWhereItGot) {
  // The wall belongs to the room through its tag and cycles through the colours in discoColors.
  // The lamp is both a light and its own switch, and takes lightColor instead.
  const auto lights = Make(R"({"name": "Disco", "children": [
      {"name": "Wall", "tag": "DiscoRoom", "MeshRenderer": {"mesh": "Quad"}},
      {"name": "Lamp", "BoxCollider": {}, "TappableInteractable": {}, "MeshRenderer": {"mesh": "Quad"}}],
    "DiscoLighting": {"roomTag": "DiscoRoom", "lightColor": "#ff0000", "lights": [{"renderer": "Lamp", "trigger": "Lamp"}],
      "discoColors": ["#0000ff", "#00ff00"]}})")
                          ->GetComponent<DiscoLighting>();
  const auto wall = FindObject("Disco/Wall")->GetComponent<Renderer>();
  const auto lamp = FindObject("Disco/Lamp")->GetComponent<Renderer>();
  const Color blue = *Color::Parse("#0000ff"), green = *Color::Parse("#00ff00"), red = *Color::Parse("#ff0000");
  Frames();

  // On and off again quickly: it fades back to white from the share of blue that it had reached.
  TapProp("Disco/Lamp");
  Pass(0.25);
  // A fade lasts 0.5 s, so 0.25 s gives a share of 0.5, which for the wall is (0.5, 0.5, 1). The
  // 0.06 allowed is about 0.03 s of fade.
  ExpectColor(wall->OwnMaterial()->MainColor(), Lerp(kWhite, blue, 0.5f), 0.06f);
  ExpectColor(lamp->OwnMaterial()->MainColor(), Lerp(kWhite, red, 0.5f), 0.06f);
  TapProp("Disco/Lamp");
  EXPECT_FALSE(lights->IsLit());
  Pass(0.1);
  // The share falls from 0.5 by 0.1 / 0.5 = 0.2, down to 0.3. A fade that began from full blue
  // would still be at 0.8.
  ExpectColor(wall->OwnMaterial()->MainColor(), Lerp(kWhite, blue, 0.3f), 0.06f);
  Pass(0.5);
  ExpectColor(wall->OwnMaterial()->MainColor(), kWhite);
  ExpectColor(lamp->OwnMaterial()->MainColor(), kWhite);

  // Left on, the room goes from white to blue in half a second, then from blue on to green, and round.
  TapProp("Disco/Lamp");
  Pass(0.75);
  // The first 0.5 s went on white to blue, and the remaining 0.25 s is half of blue to green.
  ExpectColor(wall->OwnMaterial()->MainColor(), Lerp(blue, green, 0.5f), 0.06f);
  // The lamp was fully red at 0.5 s and is already halfway back to white, so it pulses while the
  // room cycles.
  ExpectColor(lamp->OwnMaterial()->MainColor(), Lerp(kWhite, red, 0.5f), 0.06f);
  Pass(0.5);
  // At 1.25 s, green was reached at 1 s and the wall is halfway back to blue.
  ExpectColor(wall->OwnMaterial()->MainColor(), Lerp(green, blue, 0.5f), 0.06f);
}

TEST_F(BodkinTowerTest, ABalloonPopsOnTheThirdQuickTapAndGrowsBackUntouchable) {
  // The wobble works on the child Picture, while the balloon scales its own transform, so the two
  // never write the same scale.
  const Ref<SceneObject> balloon = Make(R"({"name": "Party", "children": [
      {"name": "Balloon", "position": [3, 2, 0], "SphereCollider": {"radius": 0.5},
       "Balloon": {"thisTransform": ".", "particles": "Pop", "curve": [0, 1, 0],
         "minNumTapsBeforePopping": 2, "maxNumTapsBeforePopping": 3},
       "WobbleOnTapInteractable": {"thisTransform": "Picture", "curve": [0.5, 1, 0.5]},
       "AudioSourceAsset": {"Assets": {"pop": "Audio/BodkinTower/pop"}}, "children": [{"name": "Picture"}]},
      {"name": "Pop", "ParticleSystem": {"autoPlay": false, "loop": false, "burst": 5}}]})")
                                       ->FindChild("Balloon");
  const auto props = balloon->GetComponent<Balloon>();
  Frames();
  // Limits of 2 and 3 have to give 2 here, or the taps below would be miscounted. The number is
  // how many taps the balloon survives: it pops on the one after, the third.
  EXPECT_EQ(props->TapsBeforePopping(), 2);
  Pass(2.5);
  props->OnTapped();
  Pass(0.3);
  props->OnTapped();
  Pass(0.3);
  EXPECT_FALSE(props->IsPopped());
  props->OnTapped();
  EXPECT_TRUE(props->IsPopped());
  EXPECT_EQ(Started("BodkinTower/pop"), 1);
  // A popped balloon stays in the scene at size zero. Its collider and wobble are switched off as
  // well, so that nothing can be tapped until it has grown back.
  EXPECT_EQ(balloon->GetTransform()->LocalScale(), Vec3(0));
  EXPECT_FALSE(balloon->GetComponent<Collider>()->IsEnabled());
  EXPECT_FALSE(balloon->GetComponent<WobbleOnTapInteractable>()->IsEnabled());

  ASSERT_TRUE(PassUntil([&] { return props->IsReviving(); }, 4.1));
  Pass(0.5);
  // Read partway through the growth. The bounds rule out a balloon that is still gone and one that
  // came back at full size at once.
  const float grown = balloon->GetTransform()->LocalScale().y;
  EXPECT_GT(grown, 0.1f);
  EXPECT_LT(grown, 0.9f);
  EXPECT_FALSE(balloon->GetComponent<Collider>()->IsEnabled());
  ASSERT_TRUE(PassUntil([&] { return !props->IsReviving(); }, 2.5));
  EXPECT_EQ(balloon->GetTransform()->LocalScale(), Vec3(1));
  EXPECT_TRUE(balloon->GetComponent<Collider>()->IsEnabled());
  EXPECT_TRUE(balloon->GetComponent<WobbleOnTapInteractable>()->IsEnabled());
  // It bobs about where it was placed, never below.
  const float y = balloon->GetTransform()->LocalPosition().y;
  EXPECT_GE(y, 2);
  EXPECT_LE(y, 2.2f);
}

TEST_F(BodkinTowerTest, TheArcadeScreenSwapsItsPicturesWhileItIsOn) {
  PanRightTo("Arcade");
  EXPECT_TRUE(Shows("ArcadeOff"));
  Play("tap Arcade \n expect sound BodkinTower/arcade_on within 0.1");
  EXPECT_TRUE(Shows("ArcadeOn1"));
  EXPECT_FALSE(Shows("ArcadeOff"));
  // Each swap has its own sound, up for the second picture and down for the first, so waiting for
  // the sound also finds the moment to look at the screen.
  Play("expect sound BodkinTower/blip_up within 0.85");
  EXPECT_TRUE(Shows("ArcadeOn2"));
  EXPECT_FALSE(Shows("ArcadeOn1"));
  Play("expect sound BodkinTower/blip_down within 0.85");
  EXPECT_TRUE(Shows("ArcadeOn1"));
  // The wait of 1 s is longer than the 0.85 s allowed for a swap, so a swap that was still due
  // would show up here.
  Play("tap Arcade \n expect sound BodkinTower/arcade_off within 0.1 \n wait 1");
  EXPECT_TRUE(Shows("ArcadeOff"));
  EXPECT_FALSE(Shows("ArcadeOn1"));
  EXPECT_FALSE(Shows("ArcadeOn2"));
}

}  // namespace
}  // namespace Vantel::Playset::BodkinTower
