/*
 * Exercises the vegetable garden from planting to harvest, with the watering can, the sprout that
 * turns into a sticker and the garden that waits for its pack. A garden takes its plants from JSON
 * in the preferences when it is made, and writes them back when it is destroyed. So the text has
 * to be stored before the garden is made, and an older garden has to be gone before that. The
 * tests then water or tap, let time pass, and compare the vegetables, the patch's collection, the
 * sounds and the stored text.
 */
#include "content/data/playset_save_manager.h"
#include "core/input/touch_info.h"
#include "core/utils/utils.h"
#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/base/strings.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "playset/interactables/user_drawings.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/lunavale/gardens/vegetable.h"
#include "worlds/lunavale/gardens/vegetable_patch.h"
#include "worlds/lunavale/gardens/watering_can.h"

namespace Vantel::Playset::Lunavale {
namespace {

// The winter garden stores under this same name with a suffix, so the two gardens keep separate
// plants.
constexpr char kKey[] = "Vantel.Playset.Lunavale.VegPatch";
constexpr char kGarden[] = "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Gardens/Garden";
constexpr char kStages[] = "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Gardens/Stages/";
constexpr char kVegetables[] = "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Vegetables/";

// Written through the collection's own ToJson, so a restored garden reads the same form that it
// writes. {"Carrot", 3} becomes an entry with the path kVegetables + "Carrot" and level 3. Levels
// are passed on unchecked, which lets a test store one out of range, such as 9.
std::string Stored(const std::vector<std::pair<std::string, int>>& entries) {
  VegetableCollection collection;
  for (const auto& [name, level] : entries) collection.vegetableInfos.push_back({kVegetables + name, level});
  return collection.ToJson();
}

class GardensTest : public AppTest {
 protected:
  /// The garden, as it is made from what is stored under its key; nothing stored leaves the key unset.
  Ref<VegetablePatch> OpenGarden(const std::string& stored = {}) {
    StartApp();
    Scenes::Load("TEST_Empty");  // Where a garden that is there already stores itself as it goes.
    Frames(2);
    // Has to follow the frames in the empty scene: the save of an outgoing garden would otherwise
    // replace this text, and the new garden would restore the wrong plants.
    if (!stored.empty()) Preferences::SetString(kKey, stored);
    Scenes::Load("TEST_Gardens");
    Frames(3);
    return FindComponent<VegetablePatch>();
  }

  void StartApp() {
    Play("pref Ozzet.Tutorial.State 19");
    Start("TEST_Empty");
    Frames(5);
  }

  // Looks the patch up anew at each call, so it gives whatever stands at the place now. A Ref
  // taken earlier turns false once its vegetable is gone, and the result here is null while a
  // place waits to be replanted.
  static Ref<Vegetable> At(int index) { return FindComponent<VegetablePatch>()->Vegetables()[index]; }

  /// As the can's water does: the garden hears the vegetable's own collider.
  static void Water(int index) { FindComponent<WateringCan>()->OnWaterParticlesCollision(At(index)->Object()); }

  static bool Tappable(const Ref<Vegetable>& vegetable) {
    return vegetable->Object()->FindChild("Tap")->GetComponent<Collider>()->IsEnabled();
  }
};

TEST(VegetableCollectionTest, IsWrittenCompactlyAndReadByName) {
  const VegetableCollection collection{{{"Embedded/a \"b\"", -1}, {"c", 3}}};
  EXPECT_EQ(
      collection.ToJson(),
      R"({"vegetableInfos":[{"prefabPath":"Embedded/a \"b\"","growthLevel":-1},{"prefabPath":"c","growthLevel":3}]})");
  // The two keys stand in the opposite order to the one ToJson writes, so a reader that went by
  // position would fail here.
  const auto read = VegetableCollection::FromJson(R"({"vegetableInfos":[{"growthLevel":2,"prefabPath":"x"}]})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->vegetableInfos[0].prefabPath, "x");
  EXPECT_EQ(read->vegetableInfos[0].growthLevel, 2);
  // A level of any size is read as a whole number within the levels' reach.
  for (const auto& [stored, level] : {std::pair{"1e300", 1000}, {"-1e300", -1}}) {
    // Doubled braces are fmt's escape for single ones. The text for 1e300 is
    // {"vegetableInfos":[{"growthLevel":1e300}]}, which also shows that an entry without a path is
    // still read. Converting such a number straight to int is undefined in C++, so it has to be
    // limited first.
    const auto odd =
        VegetableCollection::FromJson(fmt::format(R"({{"vegetableInfos":[{{"growthLevel":{}}}]}})", stored));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->vegetableInfos[0].growthLevel, level) << stored;
  }
  // A cut-off text, a wrong outer type, a wrong member type and a bare null: each must give no
  // collection at all, not an empty one.
  for (const char* broken : {"{", "[]", R"({"vegetableInfos":3})", "null"}) {
    EXPECT_FALSE(VegetableCollection::FromJson(broken)) << broken;
  }
}

TEST_F(GardensTest, AFirstVisitPlantsSproutsEverywhereAndTheyAreStoredWhenTheGardenGoes) {
  const auto garden = OpenGarden();
  ASSERT_EQ(garden->Collection().vegetableInfos.size(), 5u);
  for (const auto& vegetable : garden->Vegetables()) {
    ASSERT_TRUE(vegetable);
    EXPECT_EQ(vegetable->GrowthLevel(), -1);
    EXPECT_FALSE(Tappable(vegetable));
  }
  EXPECT_FALSE(Preferences::HasKey(kKey));

  // Taken while the garden still exists, since its collection cannot be asked for after Destroy.
  const std::string planted = garden->Collection().ToJson();
  Destroy(garden->Object());
  Frames();
  EXPECT_EQ(Preferences::GetString(kKey), planted);
}

TEST_F(GardensTest, EachWateringGrowsAStageAtMostOnceInSixSecondsWithItsOwnSound) {
  OpenGarden(Stored({{"Carrot", -1}, {"Carrot", -1}, {"Carrot", -1}, {"Carrot", -1}, {"Carrot", -1}}));
  const auto carrot = At(0);
  // Each round waters twice at once and again after 5.9 s, and only the first may count. The
  // further 0.2 s brings the wait to 6.1 s, so the next round's first watering counts again.
  // Levels 0, 1 and 2 sound as grow_1, grow_2 and grow_3, and level 3 as grow_full.
  for (int level = 0; level <= 3; ++level) {
    Water(0);
    Water(0);
    EXPECT_EQ(carrot->GrowthLevel(), level);
    EXPECT_THAT(
        Engine::Audio::StartedClips(),
        testing::Contains(testing::HasSubstr(fmt::format("grow_{}", level < 3 ? std::to_string(level + 1) : "full"))));
    EXPECT_EQ(Tappable(carrot), level == 3);
    Pass(5.9);
    Water(0);
    EXPECT_EQ(carrot->GrowthLevel(), level);
    Pass(0.2);
  }
  // The last round has already waited out the six seconds, so it is the top level that stops this
  // watering and not the pause.
  Water(0);
  EXPECT_EQ(carrot->GrowthLevel(), 3);
  EXPECT_EQ(FindComponent<VegetablePatch>()->Collection().vegetableInfos[0].growthLevel, 3);
}

TEST_F(GardensTest, AStoredGardenIsTakenOnlyAsFarAsItFits) {
  const std::string carrot = std::string(kVegetables) + "Carrot";
  struct Case {
    std::string stored;
    std::vector<int> levels;  // what each place shows; -2 for one planted afresh
    bool warned = false;
  };
  // In turn: text that cannot be parsed, fewer entries than places, more entries than places, and
  // paths that give no vegetable. In the third, level 9 is lowered to 3 and the sixth and seventh
  // entries are dropped. In the fourth, only the first two places are planted afresh, and the
  // failure is logged.
  const std::vector<Case> cases = {
      {"{\"vegetableInfos\":[", {-2, -2, -2, -2, -2}},
      {Stored({{"Carrot", 0}, {"Carrot", 1}, {"Carrot", 2}}), {0, 1, 2, -2, -2}},
      {Stored(
           {{"Carrot", 9}, {"Carrot", 1}, {"Carrot", 2}, {"Carrot", 0}, {"Carrot", -1}, {"Carrot", 2}, {"Carrot", 1}}),
       {3, 1, 2, 0, -1}},
      {Stored(
           {{"../../../Prefabs/Base_Sticker_Prefab", 2}, {"Nothing", 2}, {"Carrot", 2}, {"Carrot", 2}, {"Carrot", 2}}),
       {-2, -2, 2, 2, 2},
       true},
  };
  StartApp();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.stored);
    Preferences::SetString(kKey, test.stored);
    // Made straight from its template, so that all cases can run one after another in the same
    // started app.
    const Ref<SceneObject> made = Instantiate(Resources().Require<Template>(kGarden));
    Frames(2);
    const auto garden = made->GetComponent<VegetablePatch>();
    const auto& infos = garden->Collection().vegetableInfos;
    ASSERT_EQ(infos.size(), 5u);
    for (int index = 0; index < 5; ++index) {
      const Ref<Vegetable> vegetable = garden->Vegetables()[index];
      ASSERT_TRUE(vegetable);
      // A fresh plant also shows level -1, so -2 is needed to tell it from a restored sprout. For
      // -2 the path is left unchecked, because the test does not fix what gets planted.
      const int expected = test.levels[index] == -2 ? -1 : test.levels[index];
      EXPECT_EQ(vegetable->GrowthLevel(), expected) << index;
      EXPECT_EQ(infos[index].growthLevel, expected) << index;
      if (test.levels[index] != -2) {
        EXPECT_EQ(infos[index].prefabPath, carrot) << index;
      }
      EXPECT_EQ(Tappable(vegetable), expected == vegetable->FullGrowth()) << index;
    }
    EXPECT_EQ(WasLogged("Failed to load vegetable::"), test.warned);
    // Without this, a warning from one case would still be found by the next. The frames after
    // Destroy let the old garden store itself before the next case writes the key.
    logged.clear();
    Destroy(made);
    Frames();
  }
  // Restoring is quiet.
  EXPECT_THAT(Engine::Audio::StartedClips(), testing::Not(testing::Contains(testing::HasSubstr("gardens/grow"))));
}

TEST_F(GardensTest, AGrownVegetableFliesIntoTheCartOnceAndANewOneSprouts) {
  OpenGarden(Stored({{"Carrot", 3}, {"Radish", 3}, {"Carrot", 3}, {"Carrot", 3}, {"Carrot", 3}}));
  const Ref<Vegetable> radish = At(1);
  const Ref<SceneObject> view = radish->View();
  const Vec3 from = view->GetTransform()->Position();
  Pass(1);
  // Plots are named from one and indexed from zero, so Plot2 is At(1), the radish.
  Play("tap Plot2/Tap\n wait 0.35");
  EXPECT_GT(view->GetTransform()->Position().y, from.y + 4);  // high over the bed, on its way
  // This tap comes while the radish is in the air. The single collect sound and the five
  // vegetables counted below show that it was not harvested twice.
  Play("tap Plot2/Tap");
  ASSERT_TRUE(PassUntil([&] { return !radish; }, 1));
  Frames(3);
  EXPECT_EQ(std::ranges::count(Engine::Audio::StartedClips(), "audio/lunavale/gardens/collect"), 1);
  EXPECT_NE(FindObject("Cart")->FindChild("Body")->GetTransform()->LocalScale(), Vec3(1));

  const Ref<Vegetable> sprout = At(1);
  ASSERT_TRUE(sprout);
  EXPECT_EQ(sprout->GrowthLevel(), -1);
  EXPECT_EQ(FindComponent<VegetablePatch>()->Collection().vegetableInfos[1].growthLevel, -1);
  EXPECT_EQ(FindComponents<Vegetable>().size(), 5u);
}

TEST_F(GardensTest, AMagicSproutGrownFullBecomesTheCarrotStickerWhereItStood) {
  // Level 2 is one stage short of full, so a single watering completes the sprout.
  OpenGarden(Stored({{"MagicCarrot", 2}, {"Carrot", 0}, {"Carrot", 0}, {"Carrot", 0}, {"Carrot", 0}}));
  const Ref<Vegetable> magic = At(0);
  const Vec3 place = magic->GetTransform()->Position();
  Pass(6.1);
  Water(0);
  Frames();
  EXPECT_FALSE(magic);

  const auto stickers = FindComponents<StickerController>();
  ASSERT_EQ(stickers.size(), 1u);
  EXPECT_EQ(stickers[0]->StickerData()->stickerID, "lunavale.Pack1.Stickers.carrot_01");
  // A missing position falls back to a far point, so the check fails plainly instead of reading an
  // empty optional.
  EXPECT_LT(glm::distance(stickers[0]->SaveData()->position.value_or(Vec3(99)), place), 0.01f);
  EXPECT_TRUE(stickers[0]->GetComponent<CustomizablePlaysetSticker>());
  EXPECT_EQ(Data::PlaysetSaveManager::Instance()->CurrentUnits().size(), 1u);
  // Given once: the place is a sprout's at once, for a garden that is made again before it plants anew.
  EXPECT_THAT(Preferences::GetString(kKey), testing::HasSubstr("MagicCarrot\",\"growthLevel\":-1"));
  Play("expect sound Lunavale/Gardens/completed");

  // The place stays empty for about two seconds: nothing stands there after 1.9 s, and a new
  // sprout does after 2.1 s.
  Pass(1.9);
  EXPECT_FALSE(At(0));
  Pass(0.2);
  ASSERT_TRUE(At(0));
  EXPECT_EQ(At(0)->GrowthLevel(), -1);
}

TEST_F(GardensTest, ASproutThatCannotBecomeAStickerLeavesNoUnitAndIsPlantedAnew) {
  for (const bool saveOpen : {false, true}) {
    SCOPED_TRACE(saveOpen ? "a page without a record" : "no open save");
    // A magic sprout whose page is not in the catalogue.
    StartApp();
    // Lost grows like other vegetables, but its sticker id is made up for this test. It serves the
    // round with an open save, so there the missing page is the only cause of failure.
    AddResource(ToLower(std::string(kVegetables) + "Lost.prefab"),
                fmt::format(R"({{ "name": "Lost", "SphereCollider": {{}},
        "Vegetable": {{ "growthStagePrefabs": ["{0}Shoot", "{0}Tuft", "{0}MagicSprout"], "stickerID": "lunavale.Pack1.Stickers.lost_01" }} }})",
                            kStages));
    OpenGarden(
        Stored({{saveOpen ? "Lost" : "MagicCarrot", 2}, {"Carrot", 0}, {"Carrot", 0}, {"Carrot", 0}, {"Carrot", 0}}));
    // Closed only after the garden has opened. This round uses MagicCarrot, whose sticker can be
    // made when a save is open, so the closed save alone is what fails.
    if (!saveOpen) Data::PlaysetSaveManager::Instance()->DropCurrentPlayset();
    Pass(6.1);
    Water(0);
    Frames();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("could not grow the sticker")));
    EXPECT_TRUE(FindComponents<StickerController>().empty());
    EXPECT_TRUE(Data::PlaysetSaveManager::Instance()->CurrentUnits().empty());
    EXPECT_FALSE(At(0));
    Pass(2.1);
    ASSERT_TRUE(At(0));
    EXPECT_EQ(At(0)->GrowthLevel(), -1);
  }
}

TEST_F(GardensTest, TheCanIsCarriedWithinItsHeightsAndStopsPouringWhenLetGo) {
  OpenGarden();
  const auto can = FindComponent<WateringCan>();
  const Vec3 home = can->GetTransform()->Position();
  const auto water = FindObject("Water")->GetComponent<ParticleSystem>();
  const Vec3 spot = FindObject("CameraSpot")->GetTransform()->Position();

  // Near the top of the screen the can is held 6 above its rest, and further down, at y 10, it
  // stays 2 above it. A carried can therefore does not sink back to its resting height.
  Play("press WateringCan/Handle\n move 1000,1070 in 0.3\n wait 1.5");
  EXPECT_LT(glm::distance(Camera::Main()->GetTransform()->Position(), spot), 0.01f);
  EXPECT_NEAR(can->GetTransform()->Position().y, home.y + 6, 0.05);
  EXPECT_TRUE(water->IsPlaying());
  EXPECT_THAT(Engine::Audio::PlayingClips(), testing::Contains("audio/lunavale/gardens/pouring"));
  Play("move 1000,10 in 0.3\n wait 1.5");
  EXPECT_NEAR(can->GetTransform()->Position().y, home.y + 2, 0.05);
  // A finger as high on the screen as the can rests keeps it as far along the finger's ray as it rests from the eye.
  const Ref<Camera> eye = Camera::Main();
  // Scripted moves count a height of 1080 whatever the real screen is. On a screen 720 pixels
  // high, pixel 240 becomes 360.
  const float restingHeight = eye->WorldToScreen(home).y / static_cast<float>(Screen::Height()) * 1080;
  Play(fmt::format("move 600,{:.0f} in 0.3\n wait 1.5", restingHeight));
  // Read from the live touch, so the ray belongs to the finger's real position; it has to come
  // before the lift.
  const Ray ray = eye->ScreenRay(Utils::TryGetTouch(0)->currentPosition);
  const Vec3 along = ray.At(glm::distance(ray.origin, home));
  // Height is left out, because the lower limit keeps the can above the point on the ray.
  EXPECT_NEAR(can->GetTransform()->Position().x, along.x, 0.05);
  EXPECT_NEAR(can->GetTransform()->Position().z, along.z, 0.05);

  Play("lift");
  EXPECT_EQ(can->CurrentState(), WateringCan::State::Idle);
  EXPECT_FALSE(water->IsPlaying());
  EXPECT_THAT(Engine::Audio::PlayingClips(), testing::Not(testing::Contains("audio/lunavale/gardens/pouring")));
  Pass(4);
  EXPECT_LT(glm::distance(can->GetTransform()->Position(), home), 0.05f);
}

TEST_F(GardensTest, APackGardenPlantsOnceItsPackHasComeAndStoresNothingBefore) {
  StartApp();
  const auto winter = [] {
    return Instantiate(Resources().Require<Template>(
        "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Seasonal/Winter/Lunavale_WinterGarden"));
  };
  // Without its pack the garden has planted nothing, so saving as it goes would replace stored
  // plants with an empty garden.
  const Ref<SceneObject> early = winter();
  EXPECT_TRUE(WasLogged("The garden waits for its pack playset_lunavale_winter_wonderland"));
  Destroy(early);
  Frames();
  EXPECT_FALSE(Preferences::HasKey("Vantel.Playset.Lunavale.VegPatch_winter_wonderland"));

  // The park fetches it as it opens; here nothing else does.
  Make(R"({"PackageOnDevice": {"package": "playset_lunavale_winter_wonderland"}})");
  const auto garden = winter()->GetComponent<WWVegetablePatch>();
  // The size is tested first, so the fifth place is read only once it exists.
  ASSERT_TRUE(PassUntil([&] { return garden->Vegetables().size() == 5 && garden->Vegetables()[4]; }));
  for (const VegetableInfo& info : garden->Collection().vegetableInfos) {
    EXPECT_THAT(info.prefabPath, testing::StartsWith("Assets/Vantel_Main/Resources/IPs/lunavale_winter_wonderland/"));
  }
  // Made again once the pack is there, it plants at once, from what it stored.
  Destroy(garden->Object());
  Frames();
  const auto again = winter()->GetComponent<WWVegetablePatch>();
  // No frame passes between making the garden and this check, so planting has to happen within
  // Instantiate.
  EXPECT_EQ(again->Collection().ToJson(), Preferences::GetString("Vantel.Playset.Lunavale.VegPatch_winter_wonderland"));
  EXPECT_EQ(FindComponents<Vegetable>().size(), 5u);
}

}  // namespace
}  // namespace Vantel::Playset::Lunavale
