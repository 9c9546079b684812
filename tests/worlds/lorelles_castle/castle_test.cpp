/*
 * Plays the tower room through scripted touches and checks its lamps, cushion, chest, stove and
 * pedestal. SetUp opens the room anew for each test; Play runs touch steps, Pass and Frames let
 * time go by, and the tests then read the components directly. The steps build on each other: a
 * prop is panned into reach before it is tapped, and the state one tap leaves is where the next
 * begins. Two tests make faulty props of their own and check that these are reported once and
 * still work.
 */
#include <cmath>

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/lorelles_castle/castle_props.h"
#include "worlds/lorelles_castle/room_lamps.h"

namespace Vantel::Playset::LorellesCastle {
namespace {

// About 5 of the 255 steps of a colour channel.
constexpr float kNear = 0.02f;

// Compares red, green and blue only; alpha is left out.
void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, kNear);
  EXPECT_NEAR(actual.g, expected.g, kNear);
  EXPECT_NEAR(actual.b, expected.b, kNear);
}

// Counts every start so far, so a test takes the count beforehand and looks at the difference. The
// match is by the end of the path and minds upper and lower case.
int Started(std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(::Engine::Audio::StartedClips(),
                                                [&](const std::string& path) { return path.ends_with(clip); }));
}

// Unlike Started, this sees only what sounds at this moment, which suits loops.
bool Playing(std::string_view clip) {
  return std::ranges::any_of(::Engine::Audio::PlayingClips(),
                             [&](const std::string& path) { return path.ends_with(clip); });
}

/// The tower room as a child finds it, with its flight over.
class LorellesCastleTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("include past_tutorial.steps \n start SCN_MainMenu \n include open_lorelles_castle.steps");
  }

  /// Takes the first sticker of the book to a place, and gives the sticker that has arrived.
  Ref<StickerController> BringSticker(std::string_view to) {
    // The sticker is dragged along x 126 out of the book first and only then to its target. The
    // book is closed again so that the room can be touched.
    Play(fmt::format(R"(tap OpenBook
                        wait 0.5
                        drag 126,820 to 126,600 to {} in 0.3 hold 0.2
                        wait 0.5
                        tap CloseBook
                        wait 0.5)",
                     to));
    // Found by its type alone, so the result is clear only while the room holds a single sticker.
    return FindComponent<StickerController>();
  }

  /// Pans until the prop can be touched, swiping the way given.
  void PanTo(std::string_view prop, std::string_view swipe) {
    // The swipe is repeated until the prop is in reach, so it must lead towards the prop. It is
    // written as two screen points, such as "300,540 to 900,540".
    Play(fmt::format("until touchable {} \n drag {} in 0.4 hold 0.2 \n end", prop, swipe));
  }

  // Squashing and hiding act on the scale of the drawn object, while the sticker's own transform
  // gives its position.
  static float DrawnHeight(const StickerController& sticker) {
    return sticker.RendererObject()->GetTransform()->LocalScale().y;
  }
};

TEST_F(LorellesCastleTest, OneLampAtATimeTintsTheRoomInItsColoursAndTheRoomFadesBackWhenItGoesOut) {
  const auto lamps = FindComponent<ColorLightLorellesRoom>();
  const auto wall = FindObject("TowerWall")->GetComponent<Renderer>();
  PanTo("LampTall", "300,540 to 900,540");
  Play("tap LampTall \n expect sound LorellesCastle/light_on within 0.1 \n wait 3");
  EXPECT_EQ(lamps->CurrentSelection(), 0);
  ExpectColor(lamps->CurrentRoomColor(), *Color::Parse("#ffd3e4"));
  ExpectColor(wall->OwnMaterial()->MainColor(), *Color::Parse("#ffd3e4"));
  ExpectColor(lamps->CurrentLightColor(0), *Color::Parse("#ff9ec0"));
  // The others take the lit lamp's room colour times the light colour.
  ExpectColor(lamps->CurrentLightColor(1), *Color::Parse("#ffd3e4") * *Color::Parse("#e4dcff"));
  // At 2.5 a second the shadow needs 0.4 s to go from 0 to 1, so after 3 s it is full.
  EXPECT_EQ(lamps->FakeShadowT(), 1);

  // Another lamp takes over; tapped again, it goes out and the room fades back to white.
  PanTo("TableLamp", "1700,540 to 900,540");
  Play("tap TableLamp \n expect sound LorellesCastle/light_on within 0.1 \n wait 3");
  // The selection is the lamp's index in the lights list, and -1 when none is lit.
  EXPECT_EQ(lamps->CurrentSelection(), 2);
  ExpectColor(lamps->CurrentRoomColor(), *Color::Parse("#c6ecf4"));
  Play("tap TableLamp \n expect sound LorellesCastle/light_off within 0.1");
  EXPECT_EQ(lamps->CurrentSelection(), -1);
  // The shadow fades at the lamps' rate, 2.5 a second.
  const float shadow = lamps->FakeShadowT();
  // 0.2 s at 2.5 a second is 0.5. The wait must stay well under 0.4 s, or the shadow would reach 0
  // and the difference would no longer show the rate.
  Pass(0.2);
  EXPECT_NEAR(shadow - lamps->FakeShadowT(), 0.5f, 0.05f);
  Pass(3);
  EXPECT_EQ(lamps->FakeShadowT(), 0);
  for (size_t lamp = 0; lamp < 3; ++lamp) ExpectColor(lamps->CurrentLightColor(lamp), kWhite);
  ExpectColor(wall->OwnMaterial()->MainColor(), kWhite);
}

TEST_F(LorellesCastleTest, ALampThatTheSceneGaveNoColourPairShinesWhite) {
  const auto lamps = Make(R"({"name": "ShortLamps", "children": [
      {"name": "LampA", "BoxCollider": {}, "TappableInteractable": {}, "MeshRenderer": {"mesh": "Quad"}},
      {"name": "LampB", "BoxCollider": {}, "TappableInteractable": {}, "MeshRenderer": {"mesh": "Quad"}}],
    "ColorLightLorellesRoom": {"lights": [{"renderer": "LampA", "trigger": "LampA"}, {"renderer": "LampB", "trigger": "LampB"}],
      "lightColors": [{"light": "#ff0000", "room": "#00ff00"}]}})")
                         ->GetComponent<ColorLightLorellesRoom>();
  Frames(2);
  const std::vector<std::string> errors = TakeErrors();
  // The mismatch is reported once for the component, not once for each lamp or frame.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("2 lamps and 1 colour pairs"), std::string::npos);

  // LampB has index 1, while the only colour pair has index 0. It must still be selected, with
  // white in place of the missing colours. The direct call spares bringing this prop into view.
  lamps->TriggerLightEffect(FindObject("LampB"));
  Pass(3);
  EXPECT_EQ(lamps->CurrentSelection(), 1);
  ExpectColor(lamps->CurrentLightColor(1), kWhite);
  ExpectColor(lamps->CurrentLightColor(0), kWhite);
}

TEST_F(LorellesCastleTest, TheCushionBouncesItsStickerOncePerBeatAndTheStickerCanStillBeTakenOff) {
  const auto cushion = FindObject("CushionSlot")->GetComponent<SlotBounceInteractable>();
  // Taken before the sticker arrives, so that the sound of its landing counts as new.
  const int before = Started("lorellescastle/bounce");
  const auto sticker = BringSticker("CushionSlot");
  ASSERT_TRUE(cushion->IsBouncing());
  const int landed = Started("lorellescastle/bounce");
  // At least one, not exactly one: BringSticker waits on after the drop, and a bounce takes only 1
  // / 1.1 = 0.91 s.
  EXPECT_GE(landed, before + 1);

  // 1.1 bounces a second: each rises 1.3 above the seat, stretched at the top and squashed at the bottom.
  float lowest = 1e9f, highest = -1e9f, tallest = 0, shortest = 1e9f;
  // The loop has to last for a whole bounce, or it could miss the top or the bottom.
  for (int frame = 0; frame < 60; ++frame) {
    Frames();
    const float y = sticker->GetTransform()->Position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    tallest = std::max(tallest, DrawnHeight(*sticker));
    shortest = std::min(shortest, DrawnHeight(*sticker));
  }
  EXPECT_NEAR(highest - lowest, 1.3f, 0.1f);
  // A ratio holds for a sticker of any size.
  EXPECT_GT(tallest / shortest, 1.2f);
  Pass(2);
  // At 60 frames a second the loop and the 2 s make 3 s, or 3.3 bounces. Such a stretch holds 3 or
  // 4 beats, depending on where it begins, so changing a wait above can change this number.
  EXPECT_EQ(Started("lorellescastle/bounce") - landed, 3);

  Play("drag Base_Sticker_Prefab to 960,900 in 0.4 hold 0.2 \n wait 0.5");
  EXPECT_FALSE(cushion->IsBouncing());
  EXPECT_FALSE(FindObject("CushionSlot")->GetComponent<DefaultSlotInteractable>()->IsOccupied());

  // One put away while it bounces leaves the cushion free for the next.
  BringSticker("CushionSlot");
  ASSERT_TRUE(cushion->IsBouncing());
  // Here the sticker goes without being dragged off, so the cushion has to notice by itself that
  // it is gone.
  FindComponent<StickerController>()->ThrowAway();
  Pass(0.5);
  EXPECT_FALSE(cushion->IsBouncing());
  EXPECT_TRUE(BringSticker("CushionSlot"));
  EXPECT_TRUE(cushion->IsBouncing());
}

TEST_F(LorellesCastleTest, AFlatBounceCurveLeavesTheStickerItsShape) {
  // Both curve values are 0.4, so the curve has a range of 0. A stretch found by dividing by that
  // range would be infinite or not a number, which the checks at the end look for.
  const auto seat =
      Make(R"({"name": "FlatSeat", "position": [8, 0, 0], "children": [{"name": "FlatSlot", "layer": "Slots",
      "BoxCollider": {"center": [0, 1.4], "size": [3, 4.4, 0.3]}, "DefaultSlotInteractable": {"collisionMesh": "."},
      "SlotBounceInteractable": {"bounceCurve": [0.4, 0.4]}}]})");
  Frames(2);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("flat"), std::string::npos);

  const auto sticker = BringSticker("FlatSlot");
  // The error is only a report: the seat still takes the sticker and bounces it.
  ASSERT_TRUE(FindObject("FlatSlot")->GetComponent<SlotBounceInteractable>()->IsBouncing());
  Pass(0.5);
  const Vec3 scale = sticker->RendererObject()->GetTransform()->LocalScale();
  EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y));
  // A height of 0 would be finite too, yet the sticker could not be seen.
  EXPECT_GT(scale.y, 0);
  EXPECT_TRUE(std::isfinite(sticker->GetTransform()->Position().y));
}

TEST_F(LorellesCastleTest, TheChestTakesAStickerOnlyOpenAndHidesItUnderItsLid) {
  const auto chest = FindObject("Chest")->GetComponent<DoorContainer>();
  const auto slot = FindObject("ChestSlot")->GetComponent<ChestSlot>();
  const auto coins = FindObject("Coins")->GetComponent<ParticleSystem>();

  // Closed, it takes nothing in.
  PanTo("Chest", "300,540 to 700,540");
  // The refused sticker is thrown away so that the next BringSticker does not find it instead of
  // the new one.
  BringSticker("ChestSlot")->ThrowAway();
  EXPECT_FALSE(slot->IsOccupied());

  Play("tap Chest \n expect sound LorellesCastle/chest_open within 0.1");
  EXPECT_TRUE(coins->IsPlaying());
  // The lid passes through Opening first, and the chest takes a sticker only once it is Open.
  Pass(1);
  ASSERT_EQ(chest->CurrentState(), DoorContainer::State::Open);
  const auto sticker = BringSticker("ChestSlot");
  ASSERT_TRUE(slot->IsOccupied());
  // Kept to compare with the height after the lid has closed and opened again.
  const float fullHeight = DrawnHeight(*sticker);
  EXPECT_TRUE(sticker->MeshColliderEnabled());

  Play("tap Lid \n expect sound LorellesCastle/chest_close within 0.1");
  EXPECT_FALSE(coins->IsPlaying());
  // The collider goes off with the tap, not when the lid is down, so the sticker cannot be grabbed
  // while it shrinks.
  EXPECT_FALSE(sticker->MeshColliderEnabled());
  Pass(1);
  EXPECT_EQ(chest->CurrentState(), DoorContainer::State::Closed);
  // The sticker stays in its slot and is hidden only by being drawn with no height.
  EXPECT_NEAR(DrawnHeight(*sticker), 0, 1e-4f);

  // It grows back as the lid opens, and can be taken out once it is fully open.
  Play("tap Chest");
  // Must fall while the lid is still moving: the sticker is then partly grown, between 0.01 and
  // nine tenths of its full height, and cannot be touched yet.
  Pass(0.3);
  EXPECT_EQ(chest->CurrentState(), DoorContainer::State::Opening);
  EXPECT_GT(DrawnHeight(*sticker), 0.01f);
  EXPECT_LT(DrawnHeight(*sticker), fullHeight * 0.9f);
  EXPECT_FALSE(sticker->MeshColliderEnabled());
  Pass(1);
  EXPECT_NEAR(DrawnHeight(*sticker), fullHeight, fullHeight * 0.05f);
  EXPECT_TRUE(sticker->MeshColliderEnabled());
  Play("drag Base_Sticker_Prefab to 960,900 in 0.4 hold 0.2 \n wait 0.5");
  EXPECT_FALSE(slot->IsOccupied());
}

TEST_F(LorellesCastleTest, AStickerLeftInTheClosedChestComesBackHiddenUntilTheLidOpens) {
  PanTo("Chest", "300,540 to 700,540");
  Play("tap Chest \n wait 1");
  BringSticker("ChestSlot");
  // Closes the lid before leaving, then goes home and comes back through the portal, so the closed
  // chest and its sticker have to be restored from what was kept.
  Play(R"(tap Lid
          wait 1
          include go_home.steps
          tap PlaySetsButton
          until touchable playset_portal_lorelles_castle/Portal
            drag 1700,540 to 300,540 in 0.4 hold 0.2
          end
          tap playset_portal_lorelles_castle/Portal
          expect scene SCN_Playset
          wait 3.2)");
  // Looked up only now, because the room has been opened anew and objects found before belong to
  // the one that was left.
  const auto slot = FindObject("ChestSlot")->GetComponent<ChestSlot>();
  const auto sticker = FindComponent<StickerController>();
  ASSERT_TRUE(slot->IsOccupied());
  EXPECT_NEAR(DrawnHeight(*sticker), 0, 1e-4f);
  EXPECT_FALSE(sticker->MeshColliderEnabled());

  PanTo("Chest", "300,540 to 700,540");
  Play("tap Chest \n wait 1");
  // No full height was measured in this test, so a fixed limit shows that the sticker has grown
  // back.
  EXPECT_GT(DrawnHeight(*sticker), 0.5f);
  EXPECT_TRUE(sticker->MeshColliderEnabled());
}

TEST_F(LorellesCastleTest, TheStoveBurnsInItsSecondLookAndSwitchedOffFinishesItsPulseInSilence) {
  const auto stove = FindObject("Stove")->GetComponent<Oven>();
  const auto steam = FindObject("Steam")->GetComponent<ParticleSystem>();
  const auto embers = FindObject("Embers")->GetComponent<ParticleSystem>();
  PanTo("Stove", "1700,540 to 1300,540");
  // FindObject gives nothing for the look that is not shown, so an empty result means hidden.
  EXPECT_FALSE(FindObject("StoveOn"));

  Play("tap Stove \n expect sound LorellesCastle/oven_start within 0.1");
  // The pose is the index of the look: 0 for off, 1 for on.
  EXPECT_EQ(stove->Pose(), 1);
  EXPECT_FALSE(FindObject("StoveOff"));
  EXPECT_TRUE(stove->IsOn());
  EXPECT_TRUE(Playing("lorellescastle/oven_loop"));
  EXPECT_TRUE(steam->IsPlaying() && embers->IsPlaying());
  Pass(1.2);

  Play("tap Stove \n expect sound LorellesCastle/oven_stop within 0.1");
  EXPECT_EQ(stove->Pose(), 0);
  EXPECT_FALSE(Playing("lorellescastle/oven_loop"));
  EXPECT_FALSE(steam->IsPlaying() || embers->IsPlaying());
  // Sound, steam, embers and look change with the tap, but IsOn stays true until the pulse has run
  // out. Code that needs to know whether the stove was switched off must ask IsTurningOff as well.
  EXPECT_TRUE(stove->IsOn() && stove->IsTurningOff());
  Pass(0.8);
  EXPECT_FALSE(stove->IsOn());
  // The pulse has to end at scale 1; stopping it at the tap could leave the stove stretched.
  const Vec3 rest = stove->GetTransform()->LocalScale();
  EXPECT_NEAR(rest.x, 1, 1e-3f);
  EXPECT_NEAR(rest.y, 1, 1e-3f);
}

TEST_F(LorellesCastleTest, APedestalTappedWhileItRocksIgnoresTheTap) {
  const auto pedestal = FindObject("Pedestal")->GetComponent<PedestalTilt>();
  int taps = 0;
  // The listener holds taps by reference, so the pedestal must not be tapped after the test body
  // has ended.
  pedestal->Tapped().AddListener({this, [&taps] { ++taps; }});
  const Vec3 rest = pedestal->GetTransform()->LocalEuler();
  Play("tap Pedestal \n expect sound LorellesCastle/pedestal within 0.1 \n wait 0.4");
  EXPECT_TRUE(pedestal->IsWobbling());
  EXPECT_GT(std::abs(pedestal->GetTransform()->LocalEuler().z - rest.z), 1);
  // A tap during the rocking neither plays the sound nor reaches the listeners, so the count stays
  // at 1.
  Play("tap Pedestal \n expect no sound LorellesCastle/pedestal within 0");
  EXPECT_EQ(taps, 1);
  Pass(1.2);
  EXPECT_FALSE(pedestal->IsWobbling());
  // It must return to its resting angle, or repeated taps would tilt it further and further.
  EXPECT_NEAR(pedestal->GetTransform()->LocalEuler().z, rest.z, 1e-3f);
  Play("tap Pedestal \n expect sound LorellesCastle/pedestal within 0.1");
  // The third touch is the second that counts.
  EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace Vantel::Playset::LorellesCastle
