/*
 * Checks how a playset starts, saves and comes back, in a scene of its own and in a shared one.
 * Stickers put down by BringSticker live only in the open scene until a pause, the timer or an
 * explicit call writes the save, and the next load builds them from it again. So Stickers tells
 * what stands in the scene and SavedStickers what has been written. Further tests cover the trip
 * to colouring, worlds that come in a package and a scene that only restores.
 */
#include "content/data/playset_save_manager.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/player_pref_keys.h"
#include "core/services/service_container.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/user_drawings.h"
#include "playset/playset_test.h"
#include "playset/scene/playset_service.h"

using namespace Vantel::Data;
using namespace Vantel::Playset;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr char kRabbit[] = "classic_tamberlo.Pack1.Stickers.rabbit_01";

class BothControllersTest : public PlaysetTest, public testing::WithParamInterface<Controller> {
 protected:
  // Fills the garden's save without opening a scene. Units go to the playset that is current, so
  // it has to be started before the loop and ended after it, which leaves the rabbits for the next
  // Open.
  void SaveRabbits(int count) {
    StartGarden();
    const auto saves = PlaysetSaveManager::Instance();
    saves->StartPlayset(kGarden);
    for (int index = 0; index < count; ++index) {
      saves->AddStickerToCurrent(kRabbit, false)->position = Vec3(index - 15, 0, 4);
    }
    saves->EndPlayset();
  }
};

INSTANTIATE_TEST_SUITE_P(, BothControllersTest, testing::Values(Controller::OwnScene, Controller::SharedScene),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(BothControllersTest, StickersAreFoundAgainOnTheGroundAndInBothKindsOfSlot) {
  Open(GetParam());
  // The ground comes last, so that sticker has index 2, before and after the reload.
  for (const char* target : {"Swing", "Bench", "960,300"}) BringSticker(target);
  ASSERT_EQ(Stickers().size(), 3);
  const Vec3 onGround = Stickers()[2]->GetTransform()->Position();
  Play("pause on\n pause off");

  Open(GetParam());
  ASSERT_EQ(Stickers().size(), 3);
  EXPECT_TRUE(FindComponent<SlotInteractable>()->IsOccupied());
  EXPECT_TRUE(FindComponent<DefaultSlotInteractable>()->IsOccupied());
  EXPECT_LT(glm::distance(Stickers()[2]->GetTransform()->Position(), onGround), 0.01f);
}

TEST_P(BothControllersTest, TheThirtyFirstStickerIsRefusedUntilOneIsThrownAway) {
  // 29 from the save and one brought by hand make 30, the most a playset takes.
  SaveRabbits(29);
  Open(GetParam());
  BringSticker("960,250");
  Play(R"(tap OpenBook
          wait 0.5
          drag Stickers/*_01 to 126,500
          expect sound vo_max_stickers
          key Escape
          tap CloseBook
          wait 0.5)");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("It is very full")));
  EXPECT_EQ(Stickers().size(), 30);

  Play(
      "tap 960,300\n tap 960,300\n expect object Sticker_Remove_Particles\n expect no object Sticker_Remove_Particles");
  EXPECT_EQ(Stickers().size(), 29);
  BringSticker("960,250");
  EXPECT_EQ(Stickers().size(), 30);
}

TEST_P(BothControllersTest, ItSavesByItselfEveryThreeMinutes) {
  Open(GetParam());
  BringSticker("960,300");
  // 170 seconds are short of the three minutes, and 10 more reach them.
  Play("skip 170");
  EXPECT_EQ(SavedStickers().size(), 0);
  Play("skip 10");
  EXPECT_EQ(SavedStickers().size(), 1);
}

TEST_P(BothControllersTest, OnlyASceneOfItsOwnIsEmptiedForTheTutorial) {
  SaveRabbits(2);
  Preferences::SetInt(PlayerPrefKeys::TutotialState, 13);
  Open(GetParam());
  // In the middle of the tutorial a scene of its own drops both rabbits, from the save as well.
  const size_t kept = GetParam() == Controller::OwnScene ? 0 : 2;
  EXPECT_EQ(Stickers().size(), kept);
  EXPECT_EQ(PlaysetSaveManager::Instance()->GetSavedCount(), kept);
}

TEST_P(BothControllersTest, AFailedStartLeavesAWayOutAndTheLastPlaysetAlone) {
  Open(GetParam());
  BringSticker("960,300");
  StartGarden().playsetID = "renamed";
  Open(GetParam());
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr(kGarden)));
  // 200 seconds pass the autosave's 180, so a timer left running would have written the sticker by
  // now.
  Play("expect touchable Back\n skip 200");
  EXPECT_EQ(SavedStickers().size(), 0);
}

using ColouringTripTest = PlaysetTest;

TEST_F(ColouringTripTest, TheSharedSceneComesBackToItsViewWithTheBookAsItWasLeft) {
  Open(Controller::SharedScene);
  BringSticker("960,300");
  Play("drag 1500,600 to 700,600 hold 0.1\n tap OpenBook\n wait 0.5\n tap Tabs/brambel");
  const Vec3 view = CameraPosition();
  // Two quick taps on a tile open the painting. The wait at the end gives the camera time to
  // stray, so the exact comparison also shows that nothing moves it after the return.
  Play(R"(tap *duck_01
          tap *duck_01
          expect scene SCN_Painting
          expect playing Audio/Music
          tap Back
          expect scene SCN_Playset
          expect object brambel/Selected
          wait 1.5)");
  EXPECT_EQ(CameraPosition(), view);
  EXPECT_EQ(Stickers().size(), 1);
}

TEST_F(ColouringTripTest, TheTutorialGoesOnAfterIt) {
  Preferences::SetInt(PlayerPrefKeys::TutotialState, 13);
  Open(Controller::SharedScene);
  ServiceContainer::GetService<PlaysetService>()->OpenColouring(kRabbit, Vantel::UI::Common::MenuState::PlaysetMenu);
  Play("expect scene SCN_Painting\n tap Back\n expect object Step13\n expect no object IntroBlocker within 0");
}

class PackagedWorldTest : public PlaysetTest {
 protected:
  // The message names the playset for the shared scene and must be queued before the load that
  // reads it.
  void OpenFar() {
    Vantel::UI::Common::PlaysetNavigationBroadcast message;
    message.prefabId = kFar;
    Vantel::UI::Common::MessagingManagerHelper::Queue(message);
    Load("SCN_Playset");
  }

  void DownloadFar() {
    ServiceContainer::GetService<AssetBundles::IAssetManager>()->DownloadAssetBundleAsync("playset_far", {}, {}, false);
    Pass(1);
  }
};

TEST_F(PackagedWorldTest, TheSharedSceneBuildsItFromItsPackageOrOffersTheWayBack) {
  StartGarden();
  OpenFar();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("lacks [World]")));
  Play("expect touchable Back");

  DownloadFar();
  OpenFar();
  BringSticker("960,300");
  EXPECT_EQ(Stickers().size(), 1);
}

TEST_F(PackagedWorldTest, AMonkeyPlaysInItAndTheWayHomeStaysOpen) {
  StartGarden();
  DownloadFar();
  OpenFar();
  BringSticker("960,300");
  ASSERT_EQ(Stickers().size(), 1);

  Play("allow errors\n monkey 600\n include go_home.steps");
  // Sets aside what was logged so far, so that the check below doesn't count it.
  TakeErrors();
  const Status checked = CheckErrors();
  EXPECT_TRUE(checked) << checked.Error();
}

TEST_F(PackagedWorldTest, AWorldThatIsStillMissingStartsOnceItHasArrived) {
  Load("TEST_Far");
  // The load begins without the world, and the lawn appears once the package has come while the
  // script waits.
  Play("expect object Lawn\n wait 1.2");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Loading Additive Scene from bundle failed")));
  BringSticker("Swing");
  Play("pause on\n pause off");

  Load("TEST_Far");
  TakeErrors();  // Its other package is still not there.
  Play("expect object Lawn\n expect touchable Back");
  EXPECT_TRUE(FindComponent<SlotInteractable>()->IsOccupied());
  // Exactly one: the start must not restore the sticker a second time.
  EXPECT_EQ(FindComponents<CustomizablePlaysetSticker>().size(), 1);
}

using SharedSceneTest = PlaysetTest;

TEST_F(SharedSceneTest, WhatItsPropsAddToTheSaveAsTheWorldIsBuiltGoesIntoItsOwnSave) {
  // Keeps a unit of its own, as a garden bed keeps what grows in it.
  struct Bed final : Component {
    // Runs while the world is being built, so the unit lands in whichever playset is current at
    // that moment; true files it among the props.
    void OnCreated() override { unit = PlaysetSaveManager::Instance()->AddStickerToCurrent("test.bed", true); }
    std::shared_ptr<PlaysetSaveUnit> unit;
  };
  Types().Add<Bed>();
  AddResource("Embedded/Garden/Bed.prefab", R"({"name": "Bed", "Bed": {}})");
  const auto saves = PlaysetSaveManager::Instance();
  saves->StartPlayset(kFar);  // the one before, still open
  // The world is now nothing but the bed, whose unit must go to the garden, though the other
  // playset is still open when the scene loads.
  StartGarden().baseTemplate = "Garden/Bed";

  Open(Controller::SharedScene);
  ASSERT_TRUE(FindComponent<Bed>()->unit);
  EXPECT_TRUE(saves->SaveCurrentPlayset());
  const SaveUnits props = PlaysetSave::LoadPlayset(kGarden).props;
  ASSERT_EQ(props.size(), 1);
  EXPECT_EQ(props[0]->instanceID.stickerID, "test.bed");
  EXPECT_THAT(PlaysetSave::LoadPlayset(kFar).props, testing::IsEmpty());
}

using ManualPlaysetTest = PlaysetTest;

TEST_F(ManualPlaysetTest, ItOnlyPutsTheStickersBack) {
  // Takes the scene controller out of the template and puts in a PlaysetController that is given
  // its playset's id by hand.
  AddResource("Scenes/Manual.scene", R"([{"template": "Embedded/Garden/World"},
    {"template": "Playset/Controller", "PlaysetSceneController": null, "PlaysetController": {
      "manualPrefabID": "test.Pack1.Playsets.garden", "uiCanvasController": "Overlay", "stickerSelectMenu": "StickerBook"}}])");
  Open();
  BringSticker("960,300");
  Play("pause on\n pause off");
  Load("Manual");
  EXPECT_EQ(Stickers().size(), 1);
  Play("expect no object Back within 0");
}

}  // namespace
