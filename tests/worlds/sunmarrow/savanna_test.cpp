/*
 * Plays the whole savanna through scripted touches, from the main menu into the world, and checks
 * what its props do together. Each test pans to a prop, taps, drags or presses it with a short
 * script, waits, and then reads the state of the component and the sounds it started. The waits in
 * the scripts are matched to the props' own timings, so a change in those can call for a change
 * here. Two tests leave for the menu and come back, to see that a placed sticker is restored along
 * with its effect.
 */
#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/transform.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/sunmarrow/cemetery.h"
#include "worlds/sunmarrow/fruit_game.h"
#include "worlds/sunmarrow/hanging_fruit.h"
#include "worlds/sunmarrow/river.h"
#include "worlds/sunmarrow/savanna_props.h"

namespace Vantel::Playset::Sunmarrow {
namespace {

// Counts starts since the log began, whether or not the clip still sounds. The cast to int lets
// the tests compare it with plain numbers.
int Started(std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(::Engine::Audio::StartedClips(),
                                                [&](const std::string& path) { return path.ends_with(clip); }));
}

// Asks about this moment, unlike Started: a clip that has been stopped no longer counts.
bool Playing(std::string_view clip) {
  return std::ranges::any_of(::Engine::Audio::PlayingClips(),
                             [&](const std::string& path) { return path.ends_with(clip); });
}

/// The savanna as a child finds it, with its flight over.
class SavannaTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The world is entered through the menu as in play, so the start-up of the whole scene has run
    // before a test begins.
    Play("include past_tutorial.steps \n start SCN_MainMenu \n include open_sunmarrow.steps");
  }

  /// Takes the first sticker of the book to a place, and gives the sticker that has arrived.
  Ref<StickerController> BringSticker(std::string_view to) {
    Play(
        fmt::format("tap OpenBook \n wait 0.5 \n drag Stickers/*_01 to 126,600 to {} hold 0.2 \n wait 0.5 \n "
                    "tap CloseBook \n wait 0.5",
                    to));
    // Gives the first sticker found in the scene, so it is surely the new one only when no other
    // sticker has been placed.
    return FindComponent<StickerController>();
  }

  // Swipes again and again until the prop can be touched, and not at all if it already can. The
  // swipe has to move the view towards the prop, or the loop cannot come to its end; dragging left
  // moves the view to the right.
  void PanTo(std::string_view prop, std::string_view swipe) {
    Play(fmt::format("until touchable {} \n drag {} in 0.4 hold 0.2 \n end", prop, swipe));
  }
  void PanToGraveyard() {
    PanTo("BonePile1", "1700,540 to 400,540");
    // The first pile can be touched as soon as the edge of the graveyard is in view, so one more
    // swipe goes further in.
    Play("drag 1500,540 to 900,540 in 0.4 hold 0.2");
  }
};

// Goes through the full circle of the guardian: lift, descend and rest. The slot's collider is off
// during the descent, which is what keeps a sticker from being dropped in.
TEST_F(SavannaTest, TheGuardianLiftsAStickerTiltingItAndTakesNoneWhileItsArmsComeDown) {
  const auto guardian = FindComponent<ObutoController>();
  const Ref<SceneObject> slotObject = FindObject("LiftSlot");
  const Ref<Transform> slot = slotObject->GetTransform();
  const Ref<Collider> collider = slotObject->GetComponent<Collider>();
  ASSERT_TRUE(BringSticker("960,200"));
  Play("drag Base_Sticker_Prefab to LiftSlot in 0.5 hold 0.2 \n wait 0.3");
  EXPECT_EQ(guardian->CurrentState(), ObutoController::State::Lift);
  EXPECT_EQ(Started("sunmarrow/guardian_lift"), 1);
  EXPECT_EQ(Started("sunmarrow/birds"), 1);
  // Gives the arms time to finish, since both the tilt and the height are checked at their end
  // values.
  Play("wait 3");
  EXPECT_TRUE(Approximately(slot->LocalRotation(), FromEuler({0, 12, 8}))) << "it turns to the tilt";
  EXPECT_GT(slot->Position().y, 7) << "the arms carry it up";

  Play("drag Base_Sticker_Prefab to 600,200 in 0.5 hold 0.2");
  EXPECT_EQ(guardian->CurrentState(), ObutoController::State::Descend);
  EXPECT_FALSE(collider->IsEnabled());
  // Quick enough to arrive while the arms are still coming down.
  Play("drag Base_Sticker_Prefab to LiftSlot in 0.3 hold 0.1 \n wait 0.1");
  EXPECT_FALSE(slotObject->GetComponent<SlotInteractable>()->IsOccupied()) << "no sticker goes in while it comes down";

  Play("wait 1.5");
  EXPECT_EQ(guardian->CurrentState(), ObutoController::State::Idle);
  EXPECT_TRUE(collider->IsEnabled());
  // The slot has to be exactly back at its starting place and without its tilt, or later lifts
  // would begin from a pose that drifts.
  EXPECT_EQ(slot->LocalPosition(), Vec3());
  EXPECT_TRUE(Approximately(slot->LocalRotation(), Quat()));
}

// Nobody drops the sticker the second time, so the guardian has to start the lift from finding its
// slot filled when the scene loads.
TEST_F(SavannaTest, AStickerLeftWithTheGuardianIsLiftedAgainOnReturn) {
  ASSERT_TRUE(BringSticker("960,200"));
  Play(R"(drag Base_Sticker_Prefab to LiftSlot in 0.5 hold 0.2
          wait 2
          tap Back
          expect scene SCN_MainMenu
          until touchable playset_portal_sunmarrow/Portal
            drag 1700,540 to 300,540 in 0.4 hold 0.2
          end
          tap playset_portal_sunmarrow/Portal
          expect scene SCN_Sunmarrow
          wait 3.2)");
  const Ref<SceneObject> slot = FindObject("LiftSlot");
  EXPECT_TRUE(slot->GetComponent<SlotInteractable>()->IsOccupied());
  EXPECT_EQ(FindComponent<ObutoController>()->CurrentState(), ObutoController::State::Lift);
  EXPECT_GT(slot->GetTransform()->Position().y, 7) << "the arms carry it up";
}

TEST_F(SavannaTest, EachRoundShowsTheWantedFruitOnTheBoardAndInTheSplashAndGrowsAsItGoes) {
  const auto game = FindComponent<FruitGameController>();
  // The wanted kind counts from one and the settings from zero, hence the minus one. The board,
  // the splash and the round itself have to agree on that kind, and no second fruit of it may
  // appear, or a right answer could be taken for a wrong one.
  const auto check = [&] {
    const FruitSetting& wanted = game->Settings().at(game->CurrentFruitWanted() - 1);
    EXPECT_EQ(game->BoardPicture(), wanted.fruitIndicator);
    EXPECT_EQ(game->DropColor(), wanted.waterColor);
    const auto& round = game->FruitsThisTurn();
    EXPECT_EQ(std::ranges::count_if(round,
                                    [&](const Ref<HiddenFruit>& fruit) {
                                      return static_cast<int>(fruit->Setting().fruitType) == game->CurrentFruitWanted();
                                    }),
              1)
        << "exactly one fruit of a round is the wanted kind";
  };
  EXPECT_EQ(game->FruitsThisTurn().size(), 3) << "the first round of a visit has three";
  check();
  std::vector<size_t> sizes;
  // Rounds are called for directly, without playing them. The size climbs from 3 to 6 and then
  // drops to 2, less than the three a visit opens with.
  for (int round = 0; round < 8; ++round) {
    game->CheckForNewRound();
    sizes.push_back(game->FruitsThisTurn().size());
    check();
  }
  EXPECT_EQ(sizes, (std::vector<size_t>{3, 4, 4, 5, 6, 6, 2, 3}));
}

// Covers a whole round: a wrong fruit bursts where it hangs, the right one flies into the shell,
// the water takes its colour, and a new round begins.
TEST_F(SavannaTest, TheWantedFruitFliesOnceIntoTheShellWhichTakesItsColourAndThenClears) {
  const auto game = FindComponent<FruitGameController>();
  // Kept from before any tap, as the water must return to exactly this colour at the end.
  const Color start = game->WaterColor();
  PanTo("FruitGame/Fruit1/Touch", "600,540 to 1000,540");
  PanTo("FruitGame/Fruit2/Touch", "600,540 to 800,540");
  const Color wanted = game->Settings().at(game->CurrentFruitWanted() - 1).waterColor;
  const Ref<HiddenFruit> other = FindObject("FruitGame/Fruit2")->GetComponent<HiddenFruit>();
  Play("tap FruitGame/Fruit2/Touch \n wait 0.1");
  EXPECT_EQ(other->FruitState, HiddenFruit::State::ExplodeInPlace);
  EXPECT_FALSE(other->Touch()->Object()->IsActive());

  const Ref<HiddenFruit> fruit = FindObject("FruitGame/Fruit1")->GetComponent<HiddenFruit>();
  Play("tap FruitGame/Fruit1/Touch");
  // Sent straight to the touch area, as a scripted tap would have to hit a fruit that is already
  // moving.
  fruit->Touch()->OnTapped();
  EXPECT_EQ(fruit->FruitState, HiddenFruit::State::Falling) << "the second tap finds it flying";
  Play("wait 1.8");
  EXPECT_EQ(fruit->FruitState, HiddenFruit::State::ReadyForRecover);
  const Color tinted = game->WaterColor();
  // Close is enough here: the colour is read at one moment of a change that later runs back to the
  // start.
  EXPECT_NEAR(tinted.r, wanted.r, 0.15f);
  EXPECT_NEAR(tinted.g, wanted.g, 0.15f);
  EXPECT_NEAR(tinted.b, wanted.b, 0.15f);
  Play("wait 3");
  EXPECT_EQ(game->WaterColor(), start);
  // One new round means one spawn sound, which also shows that the double tap did not end the
  // round twice.
  EXPECT_EQ(Started("sunmarrow/fruit_spawn"), 1);
  EXPECT_EQ(game->FruitsThisTurn().size(), 3);
}

// A new round is begun by hand so that the fruit is caught while still growing. It then flies to
// the shell without being taken in, and the round must stay playable.
TEST_F(SavannaTest, TheWantedFruitTappedAsItGrowsInRestsByTheShellUntilAnotherTapSendsItIn) {
  const auto game = FindComponent<FruitGameController>();
  PanTo("FruitGame/Fruit1/Touch", "600,540 to 1000,540");
  PanTo("FruitGame/Fruit2/Touch", "600,540 to 800,540");
  game->CheckForNewRound();
  const Ref<HiddenFruit> fruit = FindObject("FruitGame/Fruit1")->GetComponent<HiddenFruit>();
  ASSERT_EQ(static_cast<int>(fruit->Setting().fruitType), game->CurrentFruitWanted());
  // Short enough that the fruit is still growing in when it is tapped.
  Play("wait 0.2");
  fruit->Touch()->OnTapped();
  EXPECT_EQ(fruit->FruitState, HiddenFruit::State::Falling);

  // The end of the grow-in sets it back to rest on its way, so the shell lets it by.
  Play("wait 1.5");
  EXPECT_EQ(fruit->FruitState, HiddenFruit::State::Idle);
  EXPECT_TRUE(fruit->Touch()->Object()->IsActive()) << "it is still there to be found";
  EXPECT_FALSE(game->IsClearing());

  // The fruit already rests by the shell, so 0.2 s is enough for it to be taken in, against the
  // 1.8 s allowed for a full flight.
  Play("tap FruitGame/Fruit1/Touch \n wait 0.2");
  EXPECT_EQ(fruit->FruitState, HiddenFruit::State::ReadyForRecover);
  EXPECT_TRUE(game->IsClearing()) << "the round goes on to its end";
}

TEST_F(SavannaTest, TheGeyserHoldsItsSoundWhileHeldAndLetsItGoWithinAFrameOrTwo) {
  PanToGraveyard();
  PanTo("Geyser", "1700,540 to 1300,540");
  const auto geyser = FindComponent<CemetaryGeyser>();
  // Five seconds bring the sound through its rise to the steady part, where the volume is held at
  // 0.7 and the squash has settled near 0.93.
  Play("press Geyser \n wait 5");
  EXPECT_EQ(geyser->State(), CemetaryGeyser::AudioState::Sustain);
  EXPECT_FLOAT_EQ(geyser->Volume(), 0.7f);
  EXPECT_TRUE(Playing("sunmarrow/geyser"));
  EXPECT_NEAR(geyser->CurrentSquash(), 0.93f, 0.005f);
  // At 0.05 s this leaves no room for a slow fade: the volume must be 0 and the clip stopped, not
  // just quiet.
  Play("lift \n wait 0.05");
  EXPECT_EQ(geyser->State(), CemetaryGeyser::AudioState::Idle);
  EXPECT_EQ(geyser->Volume(), 0);
  EXPECT_FALSE(Playing("sunmarrow/geyser"));
  // A new press a moment later rises again from silence.
  Play("press Geyser \n wait 0.05");
  EXPECT_EQ(geyser->State(), CemetaryGeyser::AudioState::Attack);
  // Strictly between 0 and 0.7 shows a rise under way, neither still silent nor jumping back to
  // the level held before.
  EXPECT_GT(geyser->Volume(), 0);
  EXPECT_LT(geyser->Volume(), 0.7f);
  Play("lift");
}

// The layer is heard when its stone is up and the graveyard music is playing, and either one alone
// leaves it silent. The test takes away first the stone's rise and then the music.
TEST_F(SavannaTest, AStoneRisesUnderItsStickerAndItsLayerFollowsBothTheRiseAndTheMusic) {
  PanToGraveyard();
  const auto stone = FindObject("Stone1")->GetComponent<CemetaryMusicSlot>();
  BringSticker("Stone1");
  Play("wait 1.5");
  EXPECT_EQ(stone->ActionT(), 1);
  EXPECT_FLOAT_EQ(stone->LoopVolume(), 1);
  EXPECT_TRUE(Playing("sunmarrow/pillar_layer_1"));

  // Taken off half way down, it comes back up from where it is.
  Play("drag Stone1/Base_Sticker_Prefab to 600,200 in 0.4 hold 0.1 \n wait 0.2");
  // Strictly between the two ends, which shows that the stone sinks gradually and does not drop at
  // once.
  const float halfway = stone->ActionT();
  EXPECT_GT(halfway, 0.1f);
  EXPECT_LT(halfway, 1);
  EXPECT_EQ(Started("sunmarrow/pillar_fall"), 1);

  Play("wait 1");
  EXPECT_EQ(stone->ActionT(), 0);
  EXPECT_EQ(stone->LoopVolume(), 0);

  BringSticker("Stone1");
  Play("wait 1.5");
  // Out in the grasslands, the risen stone is silent.
  PanTo("HangingFruits/Hanging4/Touch", "300,540 to 1700,540");
  Play("wait 1.5");
  // The stone is still fully up, so the silence can only come from having left the graveyard.
  EXPECT_EQ(stone->ActionT(), 1);
  EXPECT_EQ(stone->LoopVolume(), 0);
}

TEST_F(SavannaTest, ARestoredStickerFindsItsStoneUpOnTheFirstFrame) {
  PanToGraveyard();
  BringSticker("Stone2");
  Play(R"(wait 1.5
          tap Back
          expect scene SCN_MainMenu
          until touchable playset_portal_sunmarrow/Portal
            drag 1700,540 to 300,540 in 0.4 hold 0.2
          end
          tap playset_portal_sunmarrow/Portal
          expect scene SCN_Sunmarrow
          wait 0.1)");
  // The stone gets 1.5 s to rise when a sticker is dropped on it, but about 0.1 s here. A full
  // value therefore means it was placed up there at load and did not rise again.
  EXPECT_EQ(FindObject("Stone2")->GetComponent<CemetaryMusicSlot>()->ActionT(), 1);
}

TEST_F(SavannaTest, AStickerInTheRiverHasARingSizedToItThatIsBuiltOnceAndGoesWithIt) {
  const auto river = FindComponent<RiverStickerOutlineManager>();
  // Hidden outlines may stay in the manager's list, so the ones that show are counted, not the
  // length of the list.
  const auto shown = [&] {
    return std::ranges::count_if(river->Outlines(), [](const auto& outline) { return outline->IsShown(); });
  };
  EXPECT_EQ(shown(), 0);
  const auto sticker = BringSticker("River");
  Play("wait 0.5");
  ASSERT_EQ(shown(), 1);
  const auto& ring = river->Outlines().front();
  // The depth is the same fixed value for any sticker; the width is what follows the sticker.
  EXPECT_FLOAT_EQ(ring->Extents().y, RiverStickerOutline::meshDepth);
  EXPECT_GT(ring->Extents().x, 0.3f);
  // Compared again a second later: building the mesh anew each frame would look the same but raise
  // this count.
  const int built = ring->Rebuilds();
  Play("wait 1");
  EXPECT_EQ(ring->Rebuilds(), built) << "a sticker that stays keeps its ring";

  Play("drag Base_Sticker_Prefab to 1800,200 in 0.4 hold 0.1 \n wait 0.3");
  EXPECT_EQ(shown(), 0);
}

// The second tap comes 0.2 s into the morph and must be ignored. If it turned the painting back,
// the amount would not reach 1 and the adult clip would have started.
TEST_F(SavannaTest, ThePaintingMorphsOnceForTwoQuickTapsAndBackAtTheNext) {
  const auto painting = FindComponent<TavuroPainting>();
  Play("tap Easel \n wait 0.2 \n tap Easel \n wait 1.2");
  EXPECT_FLOAT_EQ(painting->SwapAmount(), 1);
  EXPECT_EQ(Started("sunmarrow/painting_child"), 1);
  EXPECT_EQ(Started("sunmarrow/painting_adult"), 0);
  Play("tap Easel \n wait 1.2");
  EXPECT_FLOAT_EQ(painting->SwapAmount(), 0);
  EXPECT_EQ(Started("sunmarrow/painting_adult"), 1);
}

TEST_F(SavannaTest, AFruitPokedFromTheSideSwingsIntoItsNeighbourAndBurstsIt) {
  PanTo("HangingFruits/Hanging1/Touch", "300,540 to 1100,540");
  // One more swipe brings the neighbour into view along with the fruit that is to be poked.
  Play("drag 300,540 to 900,540 in 0.4 hold 0.2");
  const Ref<HangingFruit> second = FindObject("HangingFruits/Hanging2")->GetComponent<HangingFruit>();
  // The numbers after the @ place the tap within the touch area, here near its side and half way
  // up, so the fruit is pushed sideways towards its neighbour.
  Play("tap HangingFruits/Hanging1/Touch@0.05,0.5 \n wait 0.6");
  EXPECT_EQ(second->Fruit()->FruitState, HiddenFruit::State::ExplodeInPlace);
  EXPECT_GE(Started("sunmarrow/fruit_explode"), 1) << "a knock may pass on along the row";
  // Leaves time for the 2.5 s the fruit stays away and for growing back after that.
  Play("wait 3.2");
  EXPECT_EQ(second->Fruit()->FruitState, HiddenFruit::State::Idle) << "it has grown back";
  EXPECT_TRUE(second->Fruit()->Touch()->Object()->IsActive());
}

}  // namespace
}  // namespace Vantel::Playset::Sunmarrow
