/*
 * Plays through the castle scene as a child would, with taps, drags and waits written as scripts,
 * and checks what the props show, sound and report as time goes by. The fixture opens the castle
 * before each test; a test then pans to its prop where needed and moves time on with Play, Frames
 * or Pass. Scripts use up time of their own, so many readings are taken as differences or with a
 * tolerance. Set-ups that the castle does not offer, such as a room with two lamps, are built from
 * JSON with Make.
 */
#include <cmath>

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/kit/path_following_critter.h"
#include "worlds/wrennas_castle/castle_props.h"
#include "worlds/wrennas_castle/room_lights.h"

namespace Vantel::Playset::WrennasCastle {
namespace {

constexpr float kNear = 0.02f;

// Alpha is not compared. The tolerance of 0.02 lets a channel be off by about five steps of 255.
void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, kNear);
  EXPECT_NEAR(actual.g, expected.g, kNear);
  EXPECT_NEAR(actual.b, expected.b, kNear);
}

// Counts starts, so a clip that has started twice counts twice, even when it has fallen silent.
// The tail is matched letter for letter, hence the lower case names passed here beside the mixed
// case in the scripts.
int Started(std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(::Engine::Audio::StartedClips(),
                                                [&](const std::string& path) { return path.ends_with(clip); }));
}

// Unlike Started, this looks only at what sounds at the moment, which suits loops and music that
// must stop.
bool Playing(std::string_view clip) {
  return std::ranges::any_of(::Engine::Audio::PlayingClips(),
                             [&](const std::string& path) { return path.ends_with(clip); });
}

/// The turn of a sticker about the upright, in degrees from -180 to 180.
float Turn(const StickerController& sticker) {
  // A forward of (0, 0, 1) gives 0 degrees and one of (1, 0, 0) gives 90. A full turn jumps from
  // 180 to -180, which whoever adds up turns has to undo.
  const Vec3 forward = sticker.GetTransform()->Rotation() * kForward;
  return glm::degrees(std::atan2(forward.x, forward.z));
}

/// Wrenna's castle as a child finds it, with its flight over and the dance floor in sight.
class WrennasCastleTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("include past_tutorial.steps \n start SCN_MainMenu \n include open_wrennas_castle.steps");
  }

  /// Takes the first sticker of the book to a place, and gives the sticker that has arrived.
  Ref<StickerController> BringSticker(std::string_view to) {
    // The new sticker is known only by not having been here before the drag, so the list must be
    // taken first.
    const auto before = FindComponents<StickerController>();
    Play(fmt::format(R"(tap OpenBook
                        wait 0.5
                        drag 126,820 to 126,600 to {} in 0.3 hold 0.2
                        wait 0.5
                        tap CloseBook
                        wait 0.5)",
                     to));
    for (const Ref<StickerController>& sticker : FindComponents<StickerController>()) {
      if (std::ranges::find(before, sticker) == before.end()) return sticker;
    }
    // Reached when the drag brought no new sticker; the callers assert on the result before they
    // use it.
    return nullptr;
  }

  /// Pans until the prop can be touched, swiping the way given.
  void PanTo(std::string_view prop, std::string_view swipe) {
    // The same swipe is repeated until the prop is in reach, so it has to lead towards it.
    Play(fmt::format("until touchable {} \n drag {} in 0.4 hold 0.2 \n end", prop, swipe));
  }

  static Color ColorOf(std::string_view object) {
    // The object must exist and carry a Renderer, since both lookups are followed straight away.
    return FindObject(object)->GetComponent<Renderer>()->OwnMaterial()->MainColor();
  }
};

// Two of the three slots are filled and the third stays empty, to show that a dancer without a
// sticker keeps still.
TEST_F(WrennasCastleTest, ThePianoMakesTheStickersInTheDanceSlotsSwayThenTwirlTwiceRoundAndStandStraightWhenItStops) {
  const auto piano = FindObject("Piano")->GetComponent<Piano>();
  const auto notes = FindObject("Notes")->GetComponent<ParticleSystem>();
  const auto left = BringSticker("DanceSlot1");
  const auto middle = BringSticker("DanceSlot2");
  ASSERT_TRUE(left && middle);
  // Held by reference, because the loops below wait for State and AccumTime to change through it.
  const auto& dancers = piano->GetDancers().collection;
  // Asserted, not just expected, since the lines below index the dancers up to 2.
  ASSERT_EQ(dancers.size(), 3u);
  ASSERT_EQ(dancers[0].GetSticker(), left);
  ASSERT_EQ(dancers[1].GetSticker(), middle);
  EXPECT_FALSE(dancers[2].GetSticker());

  Play("tap Piano");
  ASSERT_TRUE(piano->IsDancing());
  EXPECT_TRUE(Playing("wrennascastle/piano_music"));
  EXPECT_TRUE(notes->IsPlaying());
  for (const auto& dancer : dancers) {
    // Speeds may have either sign, so only their size is checked. The empty slot's dancer gets its
    // values as well.
    EXPECT_GE(std::abs(dancer.SpinSpeed()), Piano::Dancer::MinimumDanceSpeed);
    EXPECT_LE(std::abs(dancer.SpinSpeed()), 2.2f);
    EXPECT_GE(dancer.TimeToSpin(), 4);
    EXPECT_LE(dancer.TimeToSpin(), 6);
    EXPECT_GE(dancer.TimeToTwirl(), 1.5f);
    EXPECT_LE(dancer.TimeToTwirl(), 2.5f);
  }

  // Until its first twirl the sticker sways within the widest angle, and both ways.
  const auto& first = dancers[0];
  // The extremes start at 0, so a sway to one side only leaves one of them there and fails the
  // checks after the loop.
  float widest = 0, lowest = 0, highest = 0;
  while (first.State() == Piano::Dancer::DancerState::SPINNING) {
    Frames();
    const float turn = Turn(*left);
    widest = std::max(widest, std::abs(turn));
    lowest = std::min(lowest, turn);
    highest = std::max(highest, turn);
    // Six seconds is the longest TimeToSpin accepted above, and the tenth leaves room for the last
    // frame. A dancer that sways on past it fails here instead of keeping the loop going.
    ASSERT_LT(first.AccumTime(), 6.1f);
  }
  EXPECT_GE(first.AccumTime(), first.TimeToSpin());
  EXPECT_LE(widest, 40.5f);
  EXPECT_LT(lowest, -10);
  EXPECT_GT(highest, 10);
  // The empty slot's dancer has not moved on.
  EXPECT_EQ(dancers[2].AccumTime(), 0);

  // The twirl turns the sticker twice round, over the twirl's time, and the sway takes up again after it.
  const float swayAtTwirl = first.AccumTime();
  // The angle alone cannot tell two rounds from none, so the turn is added up frame by frame.
  float turned = 0, last = Turn(*left);
  float twirlTime = 0;
  while (first.State() == Piano::Dancer::DancerState::TWIRLING) {
    Frames();
    twirlTime += Time::Delta();
    const float now = Turn(*left);
    float step = now - last;
    // Takes out the jump at the half turn: from 175 to -175 the raw step is -350, and adding 360
    // gives the true 10. This holds as long as one frame turns the sticker by less than 180
    // degrees.
    if (step > 180) step -= 360;
    if (step < -180) step += 360;
    turned += step;
    last = now;
    // Ends the loop for a twirl that never finishes; the longest one accepted above is 2.5
    // seconds.
    ASSERT_LT(twirlTime, 3);
  }
  // Twice round is 720 degrees, in either direction. The slack covers the frames at both ends,
  // where sway and twirl meet.
  EXPECT_NEAR(std::abs(turned), 720, 40);
  EXPECT_NEAR(twirlTime, first.TimeToTwirl(), 0.1f);
  // AccumTime stands still during the twirl, so the sway goes on from the point where it broke
  // off.
  EXPECT_NEAR(first.AccumTime(), swayAtTwirl, 0.05f);

  Play("tap Piano");
  EXPECT_FALSE(piano->IsDancing());
  EXPECT_FALSE(Playing("wrennascastle/piano_music"));
  EXPECT_FALSE(notes->IsPlaying());
  // The stickers are given two frames to come upright after the stop.
  Frames(2);
  EXPECT_NEAR(Turn(*left), 0, 0.5f);
  EXPECT_NEAR(Turn(*middle), 0, 0.5f);
}

TEST_F(WrennasCastleTest, AStickerPutOnTheDanceFloorWhileThePianoPlaysJoinsTheDanceAndLeavesItStraight) {
  const auto piano = FindObject("Piano")->GetComponent<Piano>();
  // The music has to be running before the sticker arrives, or this would repeat the case of the
  // first test.
  Play("tap Piano \n wait 1");
  const auto sticker = BringSticker("DanceSlot3");
  ASSERT_TRUE(sticker);
  // An empty slot's dancer stays at 0, as the first test shows, so any time here was counted since
  // the sticker landed.
  EXPECT_GT(piano->GetDancers().collection[2].AccumTime(), 0);
  Pass(0.7);
  EXPECT_GT(std::abs(Turn(*sticker)), 1);

  Play("drag Base_Sticker_Prefab to 300,200 in 0.4 hold 0.2 \n wait 0.5");
  // Makes sure that the drag really freed the slot before the sticker's pose is judged.
  EXPECT_FALSE(FindObject("DanceSlot3")->GetComponent<DefaultSlotInteractable>()->IsOccupied());
  EXPECT_NEAR(Turn(*sticker), 0, 0.5f);
  const float accum = piano->GetDancers().collection[2].AccumTime();
  Pass(0.5);
  // Compared exactly: once the slot is empty, its dancer must not count even one more frame.
  EXPECT_EQ(piano->GetDancers().collection[2].AccumTime(), accum);
}

TEST_F(WrennasCastleTest, ADancerOfAPianoAtSpeedOneSpinsAtMinusOneOrOne) {
  Make(R"({"name": "SlowPiano", "position": [0, 0, 0], "BoxCollider": {}, "AudioSourceAsset": {},
    "Piano": {"danceSpeed": 1, "stickerSlotContainer": "Floor"},
    "children": [{"name": "Floor", "children": [
      {"name": "A", "BoxCollider": {}, "DefaultSlotInteractable": {}},
      {"name": "B", "BoxCollider": {}, "DefaultSlotInteractable": {}},
      {"name": "C", "BoxCollider": {}, "DefaultSlotInteractable": {}}]}]})");
  const auto piano = FindObject("SlowPiano")->GetComponent<Piano>();
  // Taps start and stop the dance by turns, so the eight rounds start it four times. The speed is
  // read after the stops too.
  for (int round = 0; round < 8; ++round) {
    piano->OnTapped();
    for (const auto& dancer : piano->GetDancers().collection) EXPECT_EQ(std::abs(dancer.SpinSpeed()), 1.0f);
  }
}

TEST_F(WrennasCastleTest, TheBookcaseTurnsHalfRoundEachTapTheSameWayAndIgnoresTapsMeanwhile) {
  const auto bookcase = FindObject("Bookcase")->GetComponent<LibrarySecretDoor>();
  const auto door = FindObject("Bookcase")->GetTransform();
  PanTo("Bookcase", "300,540 to 1200,540");

  Play("tap Bookcase \n expect sound WrennasCastle/bookcase_open within 0.1");
  // IsOpen already tells where the bookcase is heading, while IsRotating tells that it is still on
  // its way.
  EXPECT_TRUE(bookcase->IsRotating() && bookcase->IsOpen());
  Pass(0.6);
  const Quat halfway = door->LocalRotation();
  // The direction can only be seen midway, since -180 and 180 degrees are the same pose. A turn
  // the other way would stand near 90 here, far outside the 20 degrees allowed.
  EXPECT_NEAR(Angle(halfway, FromEuler({0, -90, 0})), 0, 20);
  const int opened = Started("wrennascastle/bookcase_open");
  // Called directly, so that it is the door itself and not the pointer that turns the tap down.
  bookcase->OnTap();
  EXPECT_TRUE(bookcase->IsOpen());
  EXPECT_EQ(Started("wrennascastle/bookcase_open"), opened);
  Pass(1);
  EXPECT_FALSE(bookcase->IsRotating());
  // By now at least 1.6 seconds have passed since the tap, enough for the half turn to end.
  EXPECT_NEAR(Angle(door->LocalRotation(), FromEuler({0, -180, 0})), 0, 0.1f);

  // The second tap goes on the same way round, to where it began.
  Play("tap Bookcase \n expect sound WrennasCastle/bookcase_close within 0.1");
  Pass(0.6);
  // Going on the same way passes -270, while turning back would pass -90, half a turn away from
  // it.
  EXPECT_NEAR(Angle(door->LocalRotation(), FromEuler({0, -270, 0})), 0, 20);
  Pass(1);
  EXPECT_FALSE(bookcase->IsOpen());
  // Quat(1, 0, 0, 0), with w first, is no rotation at all, which is also where a full -360 ends.
  EXPECT_NEAR(Angle(door->LocalRotation(), Quat(1, 0, 0, 0)), 0, 0.1f);
}

TEST_F(WrennasCastleTest, ThePantryDoorTurnsBackFromWhereItIsAtASecondTap) {
  const auto pantry = FindObject("Pantry")->GetComponent<SlidingDoor>();
  const auto door = FindObject("PantryDoor")->GetTransform();
  // Read before the first tap, since all later places are measured from the closed door.
  const Vec3 closed = door->LocalPosition();
  PanTo("PantryDoor", "1700,540 to 1000,540");

  Play("tap PantryDoor@0.5,0.85 \n expect sound WrennasCastle/pantry_open within 0.1");
  Pass(1.3);
  EXPECT_FALSE(pantry->IsSliding());
  // Open means 4.2 units along x from the closed place.
  EXPECT_NEAR(door->LocalPosition().x, closed.x + 4.2f, 1e-4f);

  Play("tap PantryDoor@0.5,0.85 \n expect sound WrennasCastle/pantry_close within 0.1");
  Pass(0.5);
  const float halfway = door->LocalPosition().x;
  // Half a unit is kept clear of both ends of the 4.2, so the next tap surely falls while the door
  // is moving.
  EXPECT_GT(halfway, closed.x + 0.5f);
  EXPECT_LT(halfway, closed.x + 3.7f);
  const int opened = Started("wrennascastle/pantry_open");
  pantry->OnTap();
  // Unlike the bookcase, the door obeys a tap on its way: the opening sound starts once more.
  EXPECT_EQ(Started("wrennascastle/pantry_open"), opened + 1);
  Frames(3);
  // The door was closing, so x was falling; a larger x now shows that it turned round. Had it
  // begun again from the closed end, it would be below halfway.
  EXPECT_GT(door->LocalPosition().x, halfway);
  Pass(1.5);
  EXPECT_NEAR(door->LocalPosition().x, closed.x + 4.2f, 1e-4f);
  EXPECT_EQ(pantry->Progress(), 1);
}

TEST_F(WrennasCastleTest, TheChandelierSwingsRoundAndDimsTheBallroomButATapWhileItSwingsDoesNothing) {
  const auto chandelier = FindObject("Chandelier")->GetComponent<SwingingChandelier>();
  const auto light = FindComponent<BallroomChandelierLighting>();
  const auto transform = chandelier->GetTransform();
  ExpectColor(ColorOf("BallroomWall"), kWhite);

  Play("tap Chandelier \n expect sound WrennasCastle/light_off within 0.1");
  EXPECT_FALSE(light->IsLit());
  EXPECT_EQ(Started("wrennascastle/chandelier"), 1);
  // With one lamp the room reaches the end of its gradient, at 2 a second.
  const float dimming = light->RoomLightT();
  Pass(0.2);
  EXPECT_NEAR(light->RoomLightT() - dimming, 0.4f, 0.02f);
  Pass(0.5);
  // 0.7 seconds would make 1.4 at that speed, so this also shows that the value stops at 1.
  EXPECT_EQ(light->RoomLightT(), 1);
  ExpectColor(ColorOf("BallroomWall"), *Color::Parse("#9c95d6"));
  ExpectColor(ColorOf("BallroomFloor"), *Color::Parse("#9c95d6"));
  // Still more than 3 degrees from rest, which proves that the tap below comes during the swing.
  EXPECT_GT(Angle(transform->LocalRotation(), Quat(1, 0, 0, 0)), 3);

  Play("tap Chandelier");
  EXPECT_FALSE(light->IsLit());
  EXPECT_EQ(Started("wrennascastle/chandelier"), 1);
  Pass(2);
  EXPECT_FALSE(chandelier->IsSwinging());
  // The swing has to end at rest, so that repeated taps do not leave the lamp a little more askew
  // each time.
  EXPECT_NEAR(Angle(transform->LocalRotation(), Quat(1, 0, 0, 0)), 0, 1e-3f);

  // At 2 a second the way back takes half a second, so 0.6 is enough to reach white.
  Play("tap Chandelier \n expect sound WrennasCastle/light_on within 0.1 \n wait 0.6");
  EXPECT_TRUE(light->IsLit());
  ExpectColor(ColorOf("BallroomWall"), kWhite);
}

TEST_F(WrennasCastleTest, ABallroomWithTwoLampsDimsOnlyToTheMiddleOfItsGradient) {
  // LampA carries the room's tag and a mesh, so it is a lamp and also the surface whose colour is
  // checked.
  Make(R"({"name": "TwoLamps", "children": [
      {"name": "LampA", "tag": "TwoLampRoom", "BoxCollider": {}, "TappableInteractable": {}, "MeshRenderer": {"mesh": "Quad"}},
      {"name": "LampB", "BoxCollider": {}, "TappableInteractable": {}}],
    "BallroomChandelierLighting": {"roomTag": "TwoLampRoom", "lights": [{"trigger": "LampA"}, {"trigger": "LampB"}],
      "transitionColor": ["#ffffff", "#000000"]}})");
  const auto light = FindObject("TwoLamps")->GetComponent<BallroomChandelierLighting>();
  // Gives the newly made components two frames to set themselves up before they are used.
  Frames(2);
  light->TriggerLightEffect(FindObject("LampB"));
  Pass(1);
  // One lamp of two is out, so the room goes 1/2 of the way, and white to black gives 0.5 in each
  // channel.
  EXPECT_NEAR(light->RoomLightT(), 0.5f, 1e-4f);
  ExpectColor(ColorOf("LampA"), {0.5f, 0.5f, 0.5f, 1});
}

TEST_F(WrennasCastleTest, ARoomLightWithALampThatHasNoTriggerSaysSoAndItsOtherLampStillSwitchesIt) {
  // The lamp without a trigger comes first in the list, so the test fails if the set-up breaks off
  // there and never gets to the second.
  Make(R"({"name": "HalfWired", "children": [
      {"name": "HalfWiredWall", "tag": "HalfWiredRoom", "MeshRenderer": {"mesh": "Quad"}},
      {"name": "HalfWiredSwitch", "BoxCollider": {}, "TappableInteractable": {}}],
    "DarkenedRoom": {"roomTag": "HalfWiredRoom", "lights": [{}, {"trigger": "HalfWiredSwitch"}], "defaultRoomColor": "#000000"}})");
  Frames(2);
  // Exactly one error is expected; a second one, say from the good lamp, would fail this too.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("HalfWired has no trigger")));
  const auto room = FindObject("HalfWired")->GetComponent<DarkenedRoom>();
  FindObject("HalfWiredSwitch")->GetComponent<TappableInteractable>()->OnTapped();
  EXPECT_TRUE(room->IsLightActive());
  Pass(1);
  // The room starts in its default black, so white can only come from the switch.
  ExpectColor(ColorOf("HalfWiredWall"), kWhite);
}

TEST_F(WrennasCastleTest, TheReadingLampBringsTheLibraryOutOfTheDuskAndATapMidwaySendsItBack) {
  const auto library = FindComponent<DarkenedRoom>();
  PanTo("ReadingLamp", "300,540 to 1000,540");
  const Color dusk = *Color::Parse("#8a84bf");
  ExpectColor(ColorOf("LibraryWall"), dusk);
  // FindObject gives nothing for the glow while the lamp is off, so the lookup itself is the
  // check.
  EXPECT_FALSE(FindObject("LampGlow"));

  Play("tap ReadingLamp \n expect sound WrennasCastle/lamp_click within 0.1");
  EXPECT_TRUE(library->IsLightActive());
  EXPECT_TRUE(FindObject("LampGlow"));
  const float lighting = library->RoomLightT();
  Pass(0.2);
  EXPECT_NEAR(library->RoomLightT() - lighting, 0.4f, 0.02f);
  // RoomLightT is the share of white: 0 is dusk, 1 is white, and the colour is mixed evenly
  // between them.
  ExpectColor(ColorOf("LibraryFloor"), Lerp(dusk, kWhite, library->RoomLightT()));

  Play("tap ReadingLamp");
  EXPECT_FALSE(library->IsLightActive());
  EXPECT_FALSE(FindObject("LampGlow"));
  const float turning = library->RoomLightT();
  // The next step takes 0.2 off, so the light must still stand higher than that, or the fall would
  // be cut short at 0.
  EXPECT_GT(turning, 0.3f);
  Pass(0.1);
  EXPECT_NEAR(turning - library->RoomLightT(), 0.2f, 0.02f);
  Pass(1);
  ExpectColor(ColorOf("LibraryWall"), dusk);
}

TEST_F(WrennasCastleTest, TheRainbowPotFlashesTheKitchenOnceAndLeavesItInTheGradientsLastColour) {
  const auto pot = FindObject("Stove")->GetComponent<GradientLightFlash>();
  PanTo("Stove", "1700,540 to 900,540");
  // The wall and the floor, both checked below, have to belong to the room.
  EXPECT_GE(pot->RoomSize(), 2u);

  Play("tap Stove \n expect sound WrennasCastle/pot_magic within 0.1");
  EXPECT_TRUE(pot->IsLighting());
  Pass(0.9);
  const Color midway = ColorOf("KitchenWall");
  // The flash starts and ends near white, so only a reading in between shows that it coloured the
  // room at all.
  EXPECT_LT(midway.b, 0.95f);
  // A tap during the flash is not even heard.
  Play("tap Stove");
  EXPECT_EQ(Started("wrennascastle/pot_magic"), 1);
  Pass(1.5);
  EXPECT_FALSE(pot->IsLighting());
  // The room is not set back after the flash; white is simply the colour on which this gradient
  // ends.
  ExpectColor(ColorOf("KitchenWall"), kWhite);
  ExpectColor(ColorOf("KitchenFloor"), kWhite);
}

TEST_F(WrennasCastleTest, AFlashWhoseRoomHasAnObjectWithNothingToDrawNamesItAndLightsTheRest) {
  Make(R"({"name": "FlashRoom", "children": [
      {"name": "Painted", "tag": "FlashFixture", "MeshRenderer": {"mesh": "Quad"}},
      {"name": "Bare", "tag": "FlashFixture"},
      {"name": "Flash", "BoxCollider": {}, "GradientLightFlash": {"roomTag": "FlashFixture", "duration": 0.5,
        "lightGradient": ["#ffffff", "#ff0000"]}}]})");
  Frames(2);
  const std::vector<std::string> errors = TakeErrors();
  // Asserted before errors[0] is read, which an empty list would not have.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"Bare\""), std::string::npos);
  const auto flash = FindObject("Flash")->GetComponent<GradientLightFlash>();
  // Bare is left out of the room, and Painted alone is lit.
  EXPECT_EQ(flash->RoomSize(), 1u);
  flash->OnTapped();
  Pass(0.25);
  const Color midway = ColorOf("Painted");
  // 0.25 of 0.5 seconds is half the gradient. From white to red, green falls from 1 to 0 and so
  // stands at 0.5.
  EXPECT_NEAR(midway.g, 0.5f, 0.05f);
  Pass(1);
  // It ends with the colour of its last frame, close to the gradient's end, and keeps it.
  const Color last = ColorOf("Painted");
  EXPECT_LT(last.g, 0.1f);
  Pass(0.5);
  // Equal to the bit, since nothing may write the colour once the flash is over.
  EXPECT_EQ(ColorOf("Painted"), last);
}

TEST_F(WrennasCastleTest, TheFireAndTheSinkRunTheirLoopsWhileOnAndTheSinkWobblesBackToItsShape) {
  const auto fire = FindObject("Fireplace")->GetComponent<Fire>();
  PanTo("Fireplace", "300,540 to 1000,540");
  EXPECT_FALSE(fire->IsBurning());
  Play("tap Fireplace \n expect sound WrennasCastle/fire_on within 0.1");
  EXPECT_TRUE(fire->IsBurning());
  EXPECT_TRUE(Playing("wrennascastle/fire_loop"));
  Play("tap Fireplace \n expect sound WrennasCastle/fire_off within 0.1");
  EXPECT_FALSE(fire->IsBurning());
  EXPECT_FALSE(Playing("wrennascastle/fire_loop"));

  const auto sink = FindObject("Sink")->GetComponent<KitchenSink>();
  const auto body = sink->GetTransform();
  PanTo("Sink", "1700,540 to 900,540");
  // Taken before the water runs, to be compared at the end with the shape after the wobble.
  const Vec3 rest = body->LocalScale();
  Play("tap Sink \n expect sound WrennasCastle/water_on within 0.1");
  EXPECT_TRUE(sink->IsRunning());
  EXPECT_TRUE(Playing("wrennascastle/water_loop"));
  float widest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Frames();
    const Vec3 scale = body->LocalScale();
    // Squashed as much as it is stretched, about its own size.
    EXPECT_NEAR(scale.x + scale.y, 2, 1e-4f);
    // Width and depth grow together while the height gives way: 1.025 in x and z goes with 0.975
    // in y.
    EXPECT_EQ(scale.x, scale.z);
    widest = std::max(widest, scale.x);
  }
  // Read over all 40 frames, because a single frame might catch the wobble near its middle.
  EXPECT_NEAR(widest, 1.025f, 0.005f);
  Play("tap Sink \n expect sound WrennasCastle/water_off within 0.1");
  EXPECT_FALSE(sink->IsRunning());
  EXPECT_FALSE(Playing("wrennascastle/water_loop"));
  // Turning the water off must restore the scale exactly, wherever in the wobble the sink was.
  EXPECT_EQ(body->LocalScale(), rest);
}

TEST_F(WrennasCastleTest, TheClockShowsOnePoseOfItsPendulumAtATimeAndTheCakesDomeComesAndGoes) {
  const auto clock = FindObject("Clock")->GetComponent<AnimatedPose>();
  PanTo("CakeTable", "1700,540 to 900,540");
  // Gives the letters of all poses in sight, so two at once add two letters in one step and spoil
  // the sequence.
  const auto shown = [] {
    return std::string(FindObject("PendulumA") ? "A" : "") + (FindObject("PendulumB") ? "B" : "") +
           (FindObject("PendulumC") ? "C" : "");
  };
  std::string sequence;
  // The clock may be anywhere in its round of four when the loop begins. At worst three letters
  // pass before an A, and five more are needed, which makes eight: BCBABCBA still holds ABCBA from
  // its fourth letter on.
  for (int step = 0; step < 8; ++step) {
    const int pose = clock->PoseIndex();
    sequence += shown();
    while (clock->PoseIndex() == pose) Frames();
  }
  // The poses run A, B, C, B and round again, one at a time, 0.45 s each.
  const size_t start = sequence.find("AB");
  // Without a match, start would be npos and substr would throw.
  ASSERT_NE(start, std::string::npos) << sequence;
  EXPECT_EQ(sequence.substr(start, 5), "ABCBA") << sequence;

  EXPECT_TRUE(FindObject("Cloche"));
  Play("tap CakeTable \n expect sound WrennasCastle/cloche within 0.1");
  EXPECT_FALSE(FindObject("Cloche"));
  Play("tap CakeTable");
  EXPECT_TRUE(FindObject("Cloche"));
}

TEST_F(WrennasCastleTest, TheKitchenMouseShowsAfterAWaitWithItsSqueakAndHidesAtTheFarHole) {
  const auto mouse = FindObject("KitchenMouse")->GetComponent<PathFollowingCritter>();
  // The castle has been open for the flight's three seconds: the mouse is out at the latest five seconds later.
  float waited = 0;
  while (!mouse->IsFollowing()) {
    Frames();
    waited += Time::Delta();
    // Bounds the wait, so that a mouse that never comes out fails the test instead of hanging it.
    ASSERT_LT(waited, 8.1f);
  }
  EXPECT_TRUE(FindObject("Runner"));
  // One squeak for one run; the count takes in everything since the castle was opened.
  EXPECT_EQ(Started("wrennascastle/mouse_squeak"), 1);
  Pass(4.6);
  EXPECT_FALSE(mouse->IsFollowing());
  EXPECT_FALSE(FindObject("Runner"));
}

}  // namespace
}  // namespace Vantel::Playset::WrennasCastle
