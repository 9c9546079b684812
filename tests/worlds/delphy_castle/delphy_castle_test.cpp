/*
 * Plays the Delphy castle scene as a child would, carrying stickers from the book into slots and
 * tapping props, and checks the state, materials, particles and sounds that follow. The fixture
 * opens the castle by a shared script; tests pan until a prop can be touched, bring stickers by
 * their place in the book, and some leave and return to see what a restored sticker looks like.
 * Many waits are chosen to land in the middle of an animation, so a change to a prop's timing can
 * fail a test whose end state is still right.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/delphy_castle/bedroom_props.h"
#include "worlds/delphy_castle/food_fight.h"
#include "worlds/delphy_castle/magic.h"

namespace Vantel::Playset::DelphyCastle {
namespace {

/// Whether a clip plays, by the end of its path in any case.
bool Playing(std::string clip) {
  // Both sides are put in lower case before they are compared. The unsigned char matters:
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold.
  std::ranges::transform(clip, clip.begin(), [](unsigned char c) { return std::tolower(c); });
  // The path is taken by value, so lowering it changes a copy and not the audio system's list.
  return std::ranges::any_of(::Engine::Audio::PlayingClips(), [&](std::string path) {
    std::ranges::transform(path, path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path.ends_with(clip);
  });
}

/// The castle as a child finds it, with its flight over and the dining hall in view.
class DelphyCastleTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Gravity is read before the castle opens, so the value to restore is free of anything the
    // castle does.
    gravityBefore = Physics::Gravity();
    Play("include open_delphy_castle.steps");
  }

  /// Takes a sticker of the book, by its place in the book, into a slot, and closes the book.
  void BringSticker(int tile, std::string_view slot) {
    // Tiles lie 204 apart from x = 126, so tile 2 is at 126 + 408 = 534. The drag first goes
    // straight up from 820 to 600 at that x, and only then across to the middle of the slot.
    Play(fmt::format(R"(tap OpenBook
                        wait 0.5
                        drag {0},820 to {0},600 to {1}@0.5,0.5 in 0.3 hold 0.2
                        tap CloseBook
                        wait 0.3)",
                     126 + 204 * tile, slot));
  }

  /// Leaves the castle for the chooser and comes back, with the flight over.
  void Reopen() {
    // Ends in a newly opened castle scene, so look up objects and components again after this call
    // and don't use references taken before it.
    Play(R"(tap Back
            expect scene SCN_MainMenu
            until touchable playset_portal_delphy_castle/Portal
              drag 1700,540 to 300,540 in 0.4 hold 0.2
            end
            tap playset_portal_delphy_castle/Portal
            expect scene SCN_DelphyCastle
            wait 3.2)");
  }

  void PanTo(std::string_view prop, std::string_view swipe) {
    // Swipes until the prop can be touched, so the caller must pick a swipe that moves the view
    // towards it.
    Play(fmt::format("until touchable {} \n drag {} in 0.4 hold 0.2 \n end", prop, swipe));
  }

  // Finds the sticker by the slot it reports to sit in, so the result doesn't depend on the order
  // in which stickers were brought.
  static Ref<StickerController> StickerIn(std::string_view slot) {
    const Ref<ISlotInteractable> wanted = FindObject(slot)->GetComponent<ISlotInteractable>();
    for (const Ref<StickerController>& sticker : FindComponents<StickerController>())
      if (sticker->InteractableController().SlotInteractable() == wanted) return sticker;
    // ADD_FAILURE records the failure without ending the test, so the caller then receives null.
    ADD_FAILURE() << "no sticker in " << slot;
    return nullptr;
  }

  Vec3 gravityBefore;
};

TEST_F(DelphyCastleTest, TwoPlatedStickersFightVolleyAfterVolleyEachAimedAcrossTheTable) {
  const auto fight = FindComponent<FoodFightController>();
  const Ref<SceneObject> gobletLeft = FindObject("GobletLeft"), gobletRight = FindObject("GobletRight");
  const Ref<SceneObject> hintLeft = FindObject("PlateHintLeft");
  EXPECT_EQ(gobletLeft->GetTransform()->LocalScale(), Vec3(0));
  BringSticker(0, "PlateSlotLeft");
  // One sticker: its tableware pops up, and no fruit shows yet.
  Play("wait 0.8");
  EXPECT_TRUE(Approximately(gobletLeft->GetTransform()->LocalScale(), Vec3(1)));
  EXPECT_EQ(gobletRight->GetTransform()->LocalScale(), Vec3(0));
  // One sticker has nobody to aim at, so the fight must wait for the second plate.
  EXPECT_FALSE(fight->HoldsFight());
  for (const auto& launcher : fight->Launchers()) EXPECT_FALSE(launcher->Throwable()->FruitObject()->IsActive());
  BringSticker(1, "PlateSlotRight");
  ASSERT_EQ(fight->StickersPlaced(), 2u);
  ASSERT_TRUE(fight->HoldsFight());

  const auto& launchers = fight->Launchers();
  // The order of the launchers is part of the check: index 0 must aim at the right plate's sticker
  // and index 1 at the left one's.
  const Ref<FoodLauncher> left = launchers[0], right = launchers[1];
  // Each side aims one unit above the sticker across the table.
  EXPECT_TRUE(
      Approximately(left->TargetPosition(), StickerIn("PlateSlotRight")->GetTransform()->Position() + Vec3(0, 1, 0)));
  EXPECT_TRUE(
      Approximately(right->TargetPosition(), StickerIn("PlateSlotLeft")->GetTransform()->Position() + Vec3(0, 1, 0)));

  // Both fruits grow in to a tenth, are thrown, hit, and come back; the next volley starts, and throws again.
  Play("until sound DelphyCastle/fruit_launch within 3 \n wait 0.05 \n end");
  // Compared just after the launch, when growing in must be over, so the scale has to equal
  // ShownScale itself.
  EXPECT_EQ(left->Throwable()->FruitObject()->GetTransform()->LocalScale(), Vec3(ThrowableFood::ShownScale));
  // A volley counts as over after two cracks, one for each fruit. Each round then waits for the
  // next launch, so the loop ends with the volley after the second one in the air.
  for (int volley = 0; volley < 2; ++volley) {
    Play(R"(until sound DelphyCastle/fruit_crack within 4
              wait 0.05
            end
            until sound DelphyCastle/fruit_crack within 4
              wait 0.05
            end)");
    Play("until sound DelphyCastle/fruit_launch within 5 \n wait 0.05 \n end");
  }
  // The throws run under a gravity of their own, which is still in force between volleys.
  EXPECT_EQ(Physics::Gravity(), Vec3(0, -18, 0));
  EXPECT_TRUE(fight->HoldsFight());

  // A sticker taken out stops the fight at once; both fruits go home hidden, and that plate's tableware shrinks away.
  Play("drag PlateSlotLeft@0.5,0.5 to 400,160 in 0.3 hold 0.2");
  EXPECT_FALSE(fight->HoldsFight());
  EXPECT_EQ(fight->StickersPlaced(), 1u);
  for (const auto& launcher : launchers) {
    EXPECT_FALSE(launcher->Throwable()->FruitObject()->IsActive());
    // A fruit caught in mid-air must not stay there: its throwable goes back to its launcher's
    // position.
    EXPECT_TRUE(Approximately(launcher->Throwable()->GetTransform()->Position(), launcher->GetTransform()->Position()));
  }
  // The 0.6 s let the goblet finish shrinking and switch off. The 2 s of silence after them show
  // that no throw was still pending.
  Play("wait 0.6 \n expect no sound DelphyCastle/fruit_launch within 2");
  EXPECT_FALSE(gobletLeft->IsActive());
  EXPECT_TRUE(hintLeft->IsActive());
  // The right plate still has its sticker, so its tableware stays though the fight is over.
  EXPECT_TRUE(gobletRight->IsActive());
}

TEST_F(DelphyCastleTest, LeavingTheHallPutsBackTheGravityThatTheThrowsChanged) {
  BringSticker(0, "PlateSlotLeft");
  BringSticker(1, "PlateSlotRight");
  Play("until sound DelphyCastle/fruit_launch within 3 \n wait 0.05 \n end");
  // Without this step the last check would prove little, since it would also pass if the throws
  // had never changed gravity.
  ASSERT_EQ(Physics::Gravity(), Vec3(0, -18, 0));
  Play("tap Back \n expect scene SCN_MainMenu");
  EXPECT_EQ(Physics::Gravity(), gravityBefore);
}

TEST_F(DelphyCastleTest, AWideStickerIsFittedOnThePlateAndStillFitsWhenFoundThereAgain) {
  const auto plate = FindObject("PlateLeft")->GetComponent<DiningTableSlotController>();
  // The modifier is 2 / width with a ceiling of 1: width 4 gives 0.5, width 2 gives 1, and 0.5
  // also gives 1, since a narrow sticker is not enlarged.
  EXPECT_FLOAT_EQ(plate->GetWidthModifier(4), 0.5f);
  EXPECT_FLOAT_EQ(plate->GetWidthModifier(2), 1);
  EXPECT_FLOAT_EQ(plate->GetWidthModifier(0.5f), 1);

  // The sticker's collider keeps its size; what the plate fits is the picture drawn.
  const auto drawn = [] {
    // Its facing shows in the sign.
    return std::abs(FindComponent<StickerController>()->RendererObject()->GetTransform()->WorldScale().x);
  };
  BringSticker(0, "PlateSlotLeft");
  Play("wait 1.2");
  const float placed = drawn(), width = StickerIn("PlateSlotLeft")->GetWidth();
  // The sticker has to be clearly wider than the plate's two units, or the fit would change
  // nothing and the sizes below would agree by themselves.
  ASSERT_GT(width, 2.5f);
  // Off the plate it stands at its own size again, of which the plate showed two units' worth. Breathing makes a
  // sticker a little wider and narrower, so the sizes meet only within it.
  Play("drag PlateSlotLeft@0.5,0.5 to 400,160 in 0.3 hold 0.2 \n wait 1");
  ASSERT_FALSE(FindObject("PlateSlotLeft")->GetComponent<SlotInteractable>()->IsOccupied());
  // At width 4, for example, the picture on the plate must be 2 / 4 = half of the one off it.
  EXPECT_NEAR(placed, drawn() * 2 / width, placed * 0.06f);

  // The sticker is grabbed at 480,330, not at 400,160 where it was let go; the occupied slot below
  // confirms that the grab caught it.
  Play("drag 480,330 to PlateHintLeft in 0.3 hold 0.2 \n wait 1.2");
  ASSERT_TRUE(FindObject("PlateSlotLeft")->GetComponent<SlotInteractable>()->IsOccupied());
  Reopen();
  // The fit must be applied once to a restored sticker. Left out, the picture would be too wide;
  // applied twice, it would shrink by 2 / width again.
  EXPECT_NEAR(drawn(), placed, placed * 0.06f);
}

TEST_F(DelphyCastleTest, EveryArcComesDownOnItsTargetAndOneAboveTheApexStillReachesIt) {
  auto* launcher = FindComponent<FoodLauncher>().Get();
  const Vec3 start = launcher->Throwable()->FruitObject()->GetTransform()->Position();
  for (const Vec3& offset : {Vec3(6, 0, 0), Vec3(-6, -0.25f, 0.3f), Vec3(3, 0.15f, 0), Vec3(4, 2.5f, 0)}) {
    const auto target = SceneObject::Create("Target")->GetTransform();
    // The launcher aims AimAbove over its target, so taking that off here makes the arc end at
    // start + offset.
    target->SetPosition(start + offset - FoodLauncher::AimAbove);
    launcher->SetTarget(target);
    const std::vector<Vec3> arc = launcher->DrawPath();
    // 31 points make 30 steps, with both ends of the arc included.
    ASSERT_EQ(arc.size(), 31u);
    EXPECT_TRUE(Approximately(arc.back(), start + offset)) << offset.x << "," << offset.y;
    EXPECT_GE(launcher->Height(), FoodLauncher::MinHeight);
    // In projectile motion the time of fall takes the square root of the apex height less the
    // target height. A target above the apex makes that negative and the result NaN, which the
    // offset 2.5 up is there to catch.
    for (const Vec3& point : arc) ASSERT_FALSE(std::isnan(point.y));
  }
}

TEST_F(DelphyCastleTest, TheFireCircleOpensTheFloorAroundItsStickerAndClosesItWhenItLeaves) {
  const auto fire = FindComponent<HellFireInteractable>();
  const auto floor = fire->ThroneRoom();
  // The closed floor's material is kept so that the test can tell that opening swaps it and that
  // closing brings back the very same one.
  const Shared<Material> stone = floor->SharedMaterial();
  PanTo("SpinningWheel", "1700,880 to 700,880");
  // The circle lies beyond the wheel, so two more swipes follow once the wheel is in reach.
  Play("drag 1700,880 to 300,880 in 0.4 hold 0.2 \n drag 1700,880 to 700,880 in 0.4 hold 0.2");
  const Ref<SceneObject> hint = FindObject("FireHint");
  BringSticker(0, "FireSlot");
  EXPECT_FALSE(hint->IsActive());
  EXPECT_EQ(fire->State(), HellFireInteractable::HellFireState::Intro);
  EXPECT_TRUE(Playing("DelphyCastle/hellfire_loop"));
  const Ref<SceneObject> ghost = fire->Object()->FindChild("Ghost");
  EXPECT_TRUE(ghost->IsActive());
  Play("wait 1.6");
  EXPECT_EQ(fire->State(), HellFireInteractable::HellFireState::Idle);
  const Shared<Material> opened = floor->SharedMaterial();
  EXPECT_NE(opened, stone);
  // The two shader values must stay reciprocal: a radius of 2.5 goes with an _InvRadius of 0.4.
  EXPECT_NEAR(1 / opened->GetFloat("_InvRadius"), opened->GetFloat("_Radius"), 0.05f);
  EXPECT_GT(opened->GetFloat("_Radius"), 2);
  Play("wait 1");
  EXPECT_FALSE(ghost->IsActive());

  Play("drag FireSlot@0.5,0.5 to 800,160 in 0.3 hold 0.2");
  EXPECT_EQ(fire->State(), HellFireInteractable::HellFireState::None);
  EXPECT_TRUE(hint->IsActive());
  Play("wait 0.12");
  // An _InvRadius above 1 means a radius below 1, down from more than 2, so the floor is seen
  // closing and not just vanishing. `opened` keeps that material readable after the floor drops
  // it.
  EXPECT_GT(opened->GetFloat("_InvRadius"), 1);
  Play("wait 0.2");
  EXPECT_EQ(floor->SharedMaterial(), stone);
  // The sounds change over: the loop belongs to the burning sticker, the mark and the runes to the
  // empty circle.
  EXPECT_TRUE(Playing("DelphyCastle/hellfire_mark"));
  EXPECT_FALSE(Playing("DelphyCastle/hellfire_loop"));
  EXPECT_TRUE(FindObject("Runes")->GetComponent<ParticleSystem>()->IsPlaying());
}

TEST_F(DelphyCastleTest, AStickerFoundInTheFireAgainBurnsSilentlyWithoutTheEmptySlotsMarker) {
  PanTo("SpinningWheel", "1700,880 to 700,880");
  Play("drag 1700,880 to 300,880 in 0.4 hold 0.2 \n drag 1700,880 to 700,880 in 0.4 hold 0.2");
  BringSticker(0, "FireSlot");
  // Lets the intro and its ghost finish, so the castle is left with the fire in its idle state.
  Play("wait 3");
  Reopen();
  const auto fire = FindComponent<HellFireInteractable>();
  // A restored sticker is idle at once. The floor is open and the fire burns, but the burst and
  // ghost of the intro are skipped, and neither sound plays.
  EXPECT_EQ(fire->State(), HellFireInteractable::HellFireState::Idle);
  EXPECT_GT(fire->ThroneRoom()->SharedMaterial()->GetFloat("_Radius"), 2);
  EXPECT_TRUE(FindObject("HellFire")->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_FALSE(FindObject("Runes")->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_FALSE(FindObject("SpawnBurst")->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_FALSE(fire->Object()->FindChild("Ghost")->IsActive());
  EXPECT_FALSE(Playing("DelphyCastle/hellfire_loop"));
  EXPECT_FALSE(Playing("DelphyCastle/hellfire_mark"));
}

TEST_F(DelphyCastleTest, AStickerPutStraightBackIntoTheFireOpensTheFloorAgain) {
  const auto fire = FindComponent<HellFireInteractable>();
  PanTo("SpinningWheel", "1700,880 to 700,880");
  Play("drag 1700,880 to 300,880 in 0.4 hold 0.2 \n drag 1700,880 to 700,880 in 0.4 hold 0.2");
  BringSticker(0, "FireSlot");
  Play("wait 2");
  // Back in the circle before its floor has closed: the floor must not close under it.
  Play("drag FireSlot@0.5,0.5 to 760,500 to FireSlot@0.5,0.5 in 0.08 hold 0 \n wait 2.5");
  // The 2.5 s are far longer than the closing takes, so a close left running from the short lift
  // would have shown by now.
  EXPECT_EQ(fire->State(), HellFireInteractable::HellFireState::Idle);
  EXPECT_TRUE(Playing("DelphyCastle/hellfire_loop"));
  const Shared<Material> floor = fire->ThroneRoom()->SharedMaterial();
  EXPECT_GT(floor->GetFloat("_Radius"), 2);
  EXPECT_NEAR(1 / floor->GetFloat("_InvRadius"), floor->GetFloat("_Radius"), 0.05f);
}

TEST_F(DelphyCastleTest, AnOrbRefusesToShowOrHideOutOfTurnAndATapMidFlightIsIgnored) {
  PanTo("CrystalBall", "300,880 to 1500,880");
  const auto stairs = FindComponent<StairsOrb>();
  Play("tap CrystalBall \n wait 0.5");
  ASSERT_TRUE(stairs->IsFlying());
  EXPECT_EQ(stairs->Orb()->CurrentState(), MagicOrb::State::Starting);
  stairs->Orb()->Show();
  stairs->Orb()->Hide();
  // The two errors must come in the order of the calls and be the only ones; both name Starting,
  // so neither call changed the state.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Called Show in invalid state Starting"),
                                                 testing::HasSubstr("Called Hide in invalid state Starting")));
  // The flight was begun at the crystal ball, but a tap on the lantern is refused as well while it
  // lasts.
  Play("tap StairLantern \n expect no sound DelphyCastle/orb_show within 0");
  // The flight climbs, fades out and lets its last sparkles go before a tap is heard again.
  Play("wait 6");
  EXPECT_FALSE(stairs->IsFlying());
  EXPECT_TRUE(stairs->Orb()->IsIdle());
  Play("tap StairLantern \n expect sound DelphyCastle/orb_show within 0");
}

TEST_F(DelphyCastleTest, ASleeperSinksIntoTheBedBreathesAndSnoresUntilTakenOut) {
  PanTo("Candelabra", "300,880 to 900,880");
  Play("drag 300,880 to 1100,880 in 0.4 hold 0.2");
  const auto bed = FindComponent<DelphysBed>();
  const auto mattress = FindObject("MattressPivot")->GetTransform();
  const auto slot = FindObject("BedSlot")->GetTransform();
  // Both sizes are read before the sticker arrives, for the sinking and the return to be measured
  // against.
  const float depth = mattress->LocalScale().z, height = slot->LocalPosition().y;
  const Ref<SceneObject> hint = FindObject("BedHint");
  BringSticker(2, "BedSlot");
  EXPECT_FALSE(hint->IsActive());
  ASSERT_TRUE(bed->HasSticker());
  // Mattress and slot shrink by the same factor, which keeps the sleeper on the surface: a slot
  // height of 2 would become 1.7.
  EXPECT_NEAR(mattress->LocalScale().z, depth * 0.85f, 1e-4f);
  EXPECT_NEAR(slot->LocalPosition().y, height * 0.85f, 1e-4f);
  EXPECT_TRUE(Playing("DelphyCastle/snoring"));

  Play("drag BedSlot@0.5,0.5 to 900,160 in 0.3 hold 0.2 \n wait 0.3");
  EXPECT_FALSE(bed->HasSticker());
  EXPECT_TRUE(hint->IsActive());
  // Taking the sticker out restores the first values; dividing or scaling again from the sunk ones
  // would drift with each sleeper.
  EXPECT_NEAR(mattress->LocalScale().z, depth, 1e-4f);
  EXPECT_NEAR(slot->LocalPosition().y, height, 1e-4f);
  EXPECT_FALSE(Playing("DelphyCastle/snoring"));
}

TEST_F(DelphyCastleTest, TheWheelSpinsUpToItsTopSpeedThenSlowsAndItsGlowFollows) {
  PanTo("SpinningWheel", "1700,880 to 700,880");
  const auto wheel = FindComponent<SpinningWheel>();
  const auto clack = FindObject("Clack")->GetComponent<AudioSource>();
  Play("repeat 6 \n tap SpinningWheel \n end");
  // The half unit of slack is for the wheel slowing between the taps and this reading.
  EXPECT_NEAR(wheel->RotateSpeed(), 12, 0.5f);
  Play("tap SpinningWheel \n expect sound DelphyCastle/wheel_tap within 0");
  EXPECT_NEAR(clack->pitch, 1.1f, 0.01f);
  // A seventh tap at the top speed must still sound, but may not push the wheel past 12.
  EXPECT_LE(wheel->RotateSpeed(), 12);
  EXPECT_TRUE(FindObject("WheelSparks")->GetComponent<ParticleSystem>()->IsPlaying());
  const Vec3 point = FindObject("WheelPoint")->GetTransform()->LocalScale();
  EXPECT_LE(point.x, 1.0001f);
  EXPECT_GE(point.x, 0);
  Play("wait 5");
  // The slowing has to end at 0 itself and not creep towards it; the sparks and the whirr's volume
  // stop with it.
  EXPECT_EQ(wheel->RotateSpeed(), 0);
  EXPECT_FALSE(FindObject("WheelSparks")->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_EQ(FindObject("Whirr")->GetComponent<AudioSource>()->volume, 0);
}

TEST_F(DelphyCastleTest, TheTorchFadesTheRoomAndItsCrackleUpAndDownTogether) {
  PanTo("Torch", "300,880 to 1000,880");
  const auto torch = FindComponent<TorchLight>();
  const auto wall = FindObject("Wall_Bedroom")->GetComponent<Renderer>();
  const auto crackle = FindObject("FireLoop")->GetComponent<AudioSource>();
  Play("tap Torch \n wait 0.15");
  // 0.15 s after the tap the fade is part way, so the volume is compared with the phase at a
  // moment when neither is 0 or 1.
  EXPECT_GT(torch->LightPhase(), 0.2f);
  EXPECT_LT(torch->LightPhase(), 0.8f);
  EXPECT_FLOAT_EQ(crackle->volume, torch->LightPhase());
  Play("wait 0.3");
  EXPECT_EQ(wall->SharedMaterial()->GetFloat("_LightLevel"), 1);
  EXPECT_TRUE(crackle->IsPlaying());
  Play("tap Torch \n wait 0.15");
  // The crackle fades with the light, so its source may stop only when the phase reaches 0, not at
  // the tap.
  EXPECT_TRUE(crackle->IsPlaying());
  Play("wait 0.3");
  EXPECT_EQ(wall->SharedMaterial()->GetFloat("_LightLevel"), 0);
  EXPECT_FALSE(crackle->IsPlaying());
}

TEST_F(DelphyCastleTest, TheCandlesGoOutAndLightTogetherAndTheFairyBedCyclesItsColours) {
  PanTo("Candelabra", "300,880 to 900,880");
  const auto candles = FindComponent<Candelabra>();
  Play("tap Candelabra");
  // The candles are lit when the scene opens, so the first tap puts them out.
  EXPECT_FALSE(candles->IsActive());
  for (const auto& flame : FindComponents<CandleFlame>()) EXPECT_FALSE(flame->IsPlaying());
  EXPECT_FALSE(FindObject("Halo2")->GetComponent<Renderer>()->IsEnabled());
  Play("tap Candelabra \n expect sound DelphyCastle/candles_on within 0");
  for (const auto& flame : FindComponents<CandleFlame>()) EXPECT_TRUE(flame->IsPlaying());

  const auto bed = FindComponent<FairyBed>();
  const auto cover = FindObject("FairyCover")->GetComponent<Renderer>();
  for (int tap = 1; tap <= 5; ++tap) Play("tap FairyBed \n wait 0.3");
  // With one step a tap the index runs 1, 2, 3, 4 and back to 0, so five taps end on the first of
  // five colours. The material is read too, since the index alone wouldn't show that the cover was
  // recoloured.
  EXPECT_EQ(bed->ColorIndex(), 0);
  EXPECT_EQ(cover->SharedMaterial()->GetColor("_BedColor"), *Color::Parse("#ffb3c1"));
}

}  // namespace
}  // namespace Vantel::Playset::DelphyCastle
