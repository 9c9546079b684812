/*
 * Tries out stickers in a small yard that has no playset controller. Place adds a unit to the open
 * save, has StickerFactory build its figure and passes that to Adopt, which names it for the
 * scripts and connects its removal. Tests then move it by scripted drags and look at the scene and
 * at its save unit, which follows the figure. Reopen writes the save, loads the yard again and
 * restores the figures, so what a test finds afterwards comes from the file.
 */
#include "content/data/data_service.h"
#include "content/data/user_images.h"
#include "core/input/raycast_services.h"
#include "journey/app_test.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"
#include "playset/interactables/slot_interactable.h"
#include "playset/interactables/sticker_volumes.h"
#include "playset/stickers/playset_interaction.h"
#include "playset/stickers/sticker_controller.h"
#include "playset/stickers/sticker_factory.h"

using namespace Vantel::Data;
using namespace Vantel::Playset;

namespace {

constexpr char kFox[] = "classic_tamberlo.Pack1.Stickers.pipkin_03";

/// A yard with a wall behind it, a seat on a mirrored and enlarged stand, and a bed.
constexpr char kYard[] = R"([
  {"name": "Camera", "tag": "MainCamera", "position": [0, 5, -14], "rotation": [12, 0, 0],
   "Camera": {"fieldOfView": 35, "background": "#8ecdff"}, "RaycastService": {}},
  {"name": "Ground", "layer": 14, "position": [0, -0.5, 0], "scale": [40, 1, 16], "BoxCollider": {},
   "MeshRenderer": {"mesh": "Box", "material": {"shader": "Unlit/Texture", "color": "#ffdf9e"}}},
  {"name": "Wall", "layer": 12, "position": [0, 10, 7], "BoxCollider": {"size": [40, 20, 1]}},
  {"name": "Stand", "position": [5, 2, 2], "scale": [-1.5, 1.5, 1], "children": [
    {"name": "Seat", "layer": 15, "BoxCollider": {"size": 1}, "SlotInteractable": {"highlightSceneObject": "SlotHint"},
     "children": [{"template": "Prefabs/SlotHint"}]}]},
  {"name": "Frame", "position": [-5, 2, 2], "children": [
    {"name": "Bed", "layer": 15, "BoxCollider": {"size": 1.5}, "DefaultSlotInteractable": {},
     "AudioSourceAsset": {"Assets": {"bounce": "boing"}},
     "BedWobbler": {"thisTransform": "Mattress", "curve": [0.5, 1, 0.5], "scaleOffset": 0.2},
     "BedBounceInteractable": {"bouncingObject": ".", "bounceCurve": [0, 1, 0]}, "children": [{"name": "Mattress"}]}]}])";

class StickersTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Preferences::SetInt("Ozzet.Tutorial.State", 19);
    AddResource("Scenes/Yard.scene", kYard);
    Start("Yard");
    Vantel::Core::Vantel_InputRaycastService::Register();
    // The drawn heights of 2 that tests expect come from here.
    StickerFactory::stickerScale = 2;
    saves = PlaysetSaveManager::Instance();
    saves->StartPlayset("yard");
    // Runs through the whole list, so the last prop without a mirror mask is taken.
    for (const auto& record : VantelDataService::Instance()->GetOrderedStickerData(StickerDataOrder::PropFirst)) {
      if (record->type == StickerType::Prop && !record->hasMirrorMask) prop = record->stickerID;
    }
    Paint(kFox);
    Paint(prop);
    Frames();
  }

  // The sticker's own colours, scaled to 256 by 256, are saved as if the user had painted them.
  static void Paint(const std::string& id) {
    const auto colours =
        Resources().Load<Texture>(VantelDataService::Instance()->GetStickerData(id)->EmbeddedColorPath());
    DataServiceExtensions::TrySaveUserImage(colours->Pixels().Scaled({256, 256}), id, StickerImageType::UserComposite);
  }

  Ref<StickerController> Place(const std::string& id, const std::string& name, Vec3 position) {
    // Props are kept apart from stickers in the save, hence the second argument. The position must
    // be set before the figure is built from the unit.
    const auto unit = saves->AddStickerToCurrent(id, id == prop);
    unit->position = position;
    return Adopt(StickerFactory::CreateSticker(unit), name);
  }

  // Figures that come from Reopen have neither this name nor this listener for their removal, so a
  // test must adopt them before it taps them by name or throws them away.
  static Ref<StickerController> Adopt(const Ref<SceneObject>& object, const std::string& name) {
    object->SetName(name);
    const Ref<StickerController> sticker = object->GetComponent<StickerController>();
    sticker->onRemoved.Add(
        [](const std::string& id, Ref<SceneObject> gone) { StickerFactory::RemoveSticker(id, gone); });
    return sticker;
  }

  /// The finger's place for carrying a sticker to a point of the world.
  static std::string Under(const Vec3& point) {
    // A carried sticker is held 100 pixels off the finger in y: to bring it to 500, the finger
    // goes to 400.
    const Vec3 screen = Camera::Main()->WorldToScreen(point);
    return fmt::format("{},{}", screen.x, screen.y - 100);
  }

  /// Saves, clears the yard and builds it again from the file.
  std::vector<Ref<SceneObject>> Reopen() {
    // Figures and slots from before the load are gone after it, so the slots are gathered anew and
    // callers must go on with the returned figures.
    saves->SaveCurrentPlayset();
    Scenes::Load("Yard");
    Frames(2);
    SlotPairs slots;
    for (const auto& slot : FindComponents<SlotBase>()) slots.emplace_back(slot, slot->Object());
    const auto figures = StickerFactory::CreateStickers(saves->StartPlayset("yard"), slots);
    Frames(3);
    return figures;
  }

  // World scale takes in every parent, so a sticker stretched by its seat would show here.
  static float DrawnHeight(const Ref<SceneObject>& figure) { return figure->Child(0)->GetTransform()->WorldScale().y; }

  Ref<PlaysetSaveManager> saves;
  std::string prop;
};

TEST_F(StickersTest, ASlowFingerCarriesItAndASwiftOneTurnsIt) {
  const auto fox = Place(kFox, "Fox", {0, 0, 0});
  fox->FlipController().SetFacingDirection(StickerFacing::Left);
  Play(fmt::format("drag Fox to {} in 4", Under({1, 0, -1})));
  EXPECT_LT(glm::distance(*fox->SaveData()->position, Vec3(1, 0, -1)), 0.05f);
  EXPECT_EQ(fox->SaveData()->facingDirection, StickerFacing::Left);

  Play(fmt::format("drag Fox to {} \n expect sound sticker_place \n wait 1 \n shot sticker_placed", Under({4, 0, -1})));
  EXPECT_EQ(fox->SaveData()->facingDirection, StickerFacing::Right);
  EXPECT_EQ(PlaysetInteraction::Type, InteractionType::NONE);
  const float facing = fox->GetTransform()->WorldScale().x;
  EXPECT_EQ(Reopen()[0]->GetTransform()->WorldScale().x, facing);
}

TEST_F(StickersTest, LetGoOnAWallItFallsAndSavesWhereItLands) {
  const auto fox = Place(kFox, "Fox", {0, 0, 0});
  // The wall's middle is at z 7 and it is 1 thick, so 6.5 is its front face. The ground's top is
  // at -0.5 + 0.5 = 0, which is where the fall must end.
  Play(fmt::format("drag Fox to {}", Under({0, 4, 6.5f})));
  ASSERT_TRUE(fox->TransformController().Lerping());
  // A press and release in mid-air must not leave it held.
  Tap(Camera::Main()->WorldToScreen(fox->GetTransform()->Position() + kUp));
  Play("expect sound sticker_land \n wait 1");
  EXPECT_NEAR(fox->SaveData()->position->y, 0, 0.001f);
  EXPECT_LT(fox->SaveData()->position->z, 6.5f);
  EXPECT_EQ(PlaysetInteraction::Type, InteractionType::NONE);
  Play("tap Fox \n expect sound sticker_tap within 0");
}

TEST_F(StickersTest, OneLetGoOverAnotherStandsInFrontOfItAndOneApartKeepsItsPlace) {
  // At one depth the outline of the one behind would show through the face of the other, in stripes.
  const auto fox = Place(kFox, "Fox", {0, 0, 0});
  const auto second = Place(kFox, "Second", {4, 0, 0});
  const auto depth = [](const Ref<StickerController>& sticker) { return sticker->GetTransform()->Position().z; };
  Play(fmt::format("drag Second to {} \n wait 0.5", Under({0.3f, 0, 0})));
  // The camera stands at z -14, so the smaller z is in front.
  EXPECT_LT(depth(second), depth(fox) - 0.09f);
  EXPECT_FLOAT_EQ(second->SaveData()->position->z, depth(second));

  Play(fmt::format("drag Fox to {} \n wait 0.5", Under({-0.3f, 0, depth(second)})));
  EXPECT_LT(depth(fox), depth(second) - 0.09f);
  EXPECT_GT(depth(fox), depth(second) - 0.25f);

  Play(fmt::format("drag Second to {} \n wait 0.5", Under({5, 0, depth(fox)})));
  EXPECT_NEAR(depth(second), depth(fox), 0.05f);
}

TEST_F(StickersTest, OnlyTwoQuickTapsThrowItAway) {
  const auto fox = Place(kFox, "Fox", {0, 0, 0});
  // None of these taps makes a pair: a pause or a drag lies between them.
  Play("tap Fox \n wait 0.5 \n tap Fox \n wait 0.5 \n drag Fox to 1100,400 in 0.1 \n tap Fox \n wait 0.5");
  ASSERT_TRUE(fox);
  Play("tap Fox \n tap Fox \n expect no object Fox within 0");
  EXPECT_EQ(saves->GetSavedCount(), 0);
}

TEST_F(StickersTest, ASlotTakesItAtItsOwnSizeAndFacingAlsoAfterReopening) {
  const auto fox = Place(kFox, "Fox", {0, 0, 0});
  const auto seat = FindComponent<SlotInteractable>();
  Play(fmt::format("shot sticker_slot_hint \n drag Fox to {} \n wait 1", Under({5, 2, 2})));
  ASSERT_TRUE(seat->IsOccupied());
  EXPECT_EQ(fox->SaveData()->slotID, "Seat>Stand");
  // The stand enlarges by 1.5, so without a correction the sticker would be drawn 2 * 1.5 = 3
  // high.
  EXPECT_NEAR(DrawnHeight(fox->Object()), 2, 0.05f);
  const float facing = fox->GetTransform()->WorldScale().x;

  const auto restored = Adopt(Reopen()[0], "Fox");
  EXPECT_TRUE(FindComponent<SlotInteractable>()->IsOccupied());
  EXPECT_NEAR(DrawnHeight(restored->Object()), 2, 0.05f);
  // The stand's x scale is negative and mirrors what sits on it, so the facing too must survive
  // the reload.
  EXPECT_FLOAT_EQ(restored->GetTransform()->WorldScale().x, facing);

  Play(fmt::format("drag Fox to {}", Under({0, 0, 0})));
  EXPECT_FALSE(FindComponent<SlotInteractable>()->IsOccupied());
  EXPECT_EQ(restored->SaveData()->slotID, "");
  EXPECT_NEAR(DrawnHeight(restored->Object()), 2, 0.1f);
}

TEST_F(StickersTest, ABedBouncesItsStickerAlsoAfterReopening) {
  Place(kFox, "Fox", {0, 0, 0});
  Play(fmt::format("drag Fox to {} \n expect sound boing", Under({-5, 2, 2})));
  const Ref<SceneObject> fox = Reopen()[0];
  Pass(0.45);
  // The bounce starts again by itself after the reload. At the curve's peak of 1 the sticker is at
  // 2 + 1 = 3.
  EXPECT_NEAR(fox->GetTransform()->Position().y, 3, 0.1f);
}

TEST_F(StickersTest, APropRidesOnAStickerAndGoesWithIt) {
  Place(kFox, "Fox", {0, 0, 0});
  const auto hat = Place(prop, "Hat", {-3, 0, -1});
  Play(fmt::format("drag Hat to {} \n expect sound sticker_prop_place \n shot sticker_stacked", Under({0, 1.4f, 0})));
  ASSERT_EQ(hat->SaveData()->parentInstanceID, (StickerInstanceID{kFox, 0}));
  const Vec3 place = hat->GetTransform()->Position();

  const auto figures = Reopen();
  Adopt(figures[0], "Fox");
  Adopt(figures[1], "Hat");
  Play("tap Hat \n wait 1");
  EXPECT_EQ(figures[1]->Parent(), figures[0]);
  EXPECT_LT(glm::distance(figures[1]->GetTransform()->Position(), place), 0.01f);
  EXPECT_NEAR(DrawnHeight(figures[1]), 2, 0.1f);

  // The point after the @ keeps the taps on the fox and off the hat.
  Play("tap Fox@0.5,0.3 \n tap Fox@0.5,0.3 \n expect no object Hat");
  EXPECT_EQ(saves->GetSavedCount(), 0);
}

TEST_F(StickersTest, APropThatMovesFromAStickerToASlotForgetsThatSticker) {
  const auto fox = Place(kFox, "Fox", {0, 0, 0});
  const auto hat = Place(prop, "Hat", {-3, 0, -1});
  EXPECT_LT(std::max(hat->GetWidth(), hat->GetHeight()), 0.6f * fox->GetHeight()) << "small enough to be held";
  Play(fmt::format("drag Hat to {} \n wait 0.5", Under({0, 1.4f, 0})));
  ASSERT_TRUE(hat->SaveData()->parentInstanceID);
  Play(fmt::format("drag Hat to {}", Under({5, 2, 2})));
  EXPECT_FALSE(hat->SaveData()->parentInstanceID);
  const auto figures = Reopen();
  EXPECT_EQ(figures.at(1)->Parent(), FindObject("Seat"));
}

TEST_F(StickersTest, UnloadingUnderTheFingerKeepsItInTheSave) {
  Place(kFox, "Fox", {30, 3, 0});  // It has never stood on ground, so putting it down would throw it away.
  // The ground reaches only to x 20, so the camera follows the fox out to 30.
  Camera::Main()->GetTransform()->SetPosition({30, 7, -14});
  Play("press Fox \n wait 0.1");
  Scenes::Load("Yard");
  // The finger is lifted only after the load, when the fox it held is gone; the shared interaction
  // type must still be reset.
  Play("wait 0.1 \n lift");
  EXPECT_EQ(saves->GetSavedCount(), 1);
  EXPECT_EQ(PlaysetInteraction::Type, InteractionType::NONE);
}

TEST_F(StickersTest, VolumesReportItWhileItIsInside) {
  struct Counter final : Component, IStickerDetectorListener {
    void StickerDetected(const Ref<StickerController>& sticker) override { ++frames; }
    int frames = 0;
  };
  Types().Add<Counter>();
  // The box spans x 2 to 4, so the fox waits outside at -2 and is carried in to 3.
  const auto puddle = Make(R"({"position": [3, 0, 0], "Counter": {},
    "BoxCollider": {"size": [2, 0.6, 2], "isTrigger": true}, "TriggerableInteractable": {},
    "StickerDetectionBox": {"stickerDetectionListener": "."}})");
  std::string events;
  puddle->GetComponent<TriggerableInteractable>()->onStickerTriggerBegin.AddListener({this, [&] { events += "in "; }});
  puddle->GetComponent<TriggerableInteractable>()->onStickerTriggerEnd.AddListener({this, [&] { events += "out"; }});
  int& frames = puddle->GetComponent<Counter>()->frames;

  Place(kFox, "Fox", {-2, 0, 0});
  Frames(3);
  EXPECT_EQ(frames, 0);
  Play(fmt::format("drag Fox to {} \n wait 0.5", Under({3, 0, 0})));
  // The count starts afresh because the fox has already spent some frames inside; from here on
  // there is one call a frame.
  frames = 0;
  Frames(3);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(events, "in ");
  Play(fmt::format("drag Fox to {} \n wait 0.5", Under({-2, 0, 0})));
  EXPECT_EQ(events, "in out");
}

TEST_F(StickersTest, RestoringKeepsWhatCannotBeBuiltYetAndDropsOnlyWhatStandsOnNothing) {
  // Instance numbers count from 0 for each id, so the prop added first has number 0 and the fourth
  // has 3.
  const auto addProp = [&](std::optional<StickerInstanceID> parent) {
    const auto unit = saves->AddStickerToCurrent(prop, true);
    unit->position = Vec3(0, 0.5f, 0);
    unit->parentInstanceID = parent;
  };
  addProp(StickerInstanceID{prop, 1});  // on one that is listed later
  addProp({});
  addProp(StickerInstanceID{"thrown.away_01", 0});
  addProp(StickerInstanceID{prop, 3});  // on itself
  addProp(StickerInstanceID{"not.here.yet_01", 0});
  saves->AddStickerToCurrent("not.here.yet_01", false)->position = Vec3();

  const auto figures = Reopen();
  ASSERT_EQ(figures.size(), 2);
  // The first prop is listed before the one it stands on, yet it is built after it.
  EXPECT_EQ(figures[1]->Parent(), figures[0]);
  // Six units went in. The prop on a sticker that the save doesn't hold and the one on itself are
  // dropped; the two figures stay, and so do the sticker that can't be built yet and the prop that
  // stands on it.
  EXPECT_EQ(saves->GetSavedCount(), 4);
  EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(StickersTest, AStickerWhosePackageIsMissingLeavesNoUnit) {
  const StickerList all = VantelDataService::Instance()->GetOrderedStickerData(StickerDataOrder::StickerFirst);
  // Given an id alone, CreateSticker makes the unit itself, so on failure it has to leave none
  // behind.
  EXPECT_FALSE(StickerFactory::CreateSticker((*std::ranges::find_if(all, &StickerData::IsAssetBundle))->stickerID));
  EXPECT_EQ(saves->GetSavedCount(), 0);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is not downloaded")));
}

}  // namespace
