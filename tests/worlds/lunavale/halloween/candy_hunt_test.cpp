/*
 * Plays the Halloween candy hunt in a small scene built from JSON, then checks the spider clock,
 * the arrival of the season packs and the hiding places in the real park. A hunt runs in two
 * phases over the same six candies: tapping finds them until all are found, and from then on it
 * drops the asked colour into the cauldron. MakeHunt must come first, then CollectAll, then a wait
 * of four seconds for the pot to rise, and only then the drops. The last drop records a prize in
 * the open save and lowers the pot.
 */
#include "worlds/lunavale/halloween/candy_hunt.h"

#include <fmt/format.h>

#include <set>

#include "content/data/playset_save_manager.h"
#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/canvas/image.h"
#include "platform/math/random.h"
#include "platform/scene/transform.h"
#include "playset/interactables/user_drawings.h"
#include "worlds/lunavale/halloween/halloween_clock.h"
#include "worlds/lunavale/halloween/halloween_pack.h"

namespace Vantel::Playset::Lunavale {
namespace {

using testing::HasSubstr;

// The names become the objects' names, such as candies_blue, and are what Candy searches for.
// MakeHunt gives the counter six pictures, S0 to S5, so a further colour would need another one
// there.
constexpr std::array kColors{"blue", "green", "orange", "purple", "red", "yellow"};
constexpr char kPrize[] = "lunavale.Pack1.Stickers.pumpkin_01";
constexpr Vec3 kPot{2, 1, 3};
constexpr Vec3 kPrizeOffset{0, -2, -1};

// Matches part of a clip's path and counts starts, so a sound that has already ended still counts.
int TimesStarted(std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(Engine::Audio::StartedClips(), [&](const std::string& started) {
    return started.find(clip) != std::string::npos;
  }));
}

/// A hunt of six candies with as many hiding and parking places, a cauldron and a counter, in an empty scene.
class CandyHuntTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
    Make(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 3, -20], "Camera": {}})");
  }

  // The download runs on its own and is given no callback, so the second that passes here is what
  // lets it finish.
  void FetchPack() {
    ServiceContainer::GetService<AssetBundles::IAssetManager>()->DownloadAssetBundleAsync(
        std::string(HalloweenPack::Package), {}, {}, false);
    Pass(1);
  }

  // The prize is a parameter so that a test can ask for a sticker that cannot be built.
  void MakeHunt(std::string_view prize = kPrize) {
    // Each candy object ends with a comma because Places follows it among the children. The other
    // lists put the comma before every element but the first, since JSON allows none at the end.
    std::string candies, entries, hiding, parking, places, parks;
    for (size_t i = 0; i < kColors.size(); ++i) {
      const char* color = kColors[i];
      candies += fmt::format(
          R"({{"name": "candies_{}", "TappableInteractable": {{}}, "BoxCollider": {{"size": [1, 1, 0.2]}}}},)", color);
      // Red runs from 0.1 to 0.6, so each candy has a tint of its own and a counter place shows
      // which candy filled it.
      entries += fmt::format(R"({}{{"tappableInteractable": "candies_{}", "color": [{}, 0, 0, 1]}})", i ? "," : "",
                             color, 0.1f * (i + 1));
      // Hiding places stand 3 apart along x, from 0 to 15, so two candies at the same place can be
      // told by position alone.
      hiding += fmt::format(R"({}{{"name": "Hide{}", "position": [{}, 0, 0]}})", i ? "," : "", i, 3 * i);
      parking += fmt::format(R"({}{{"name": "Park{}", "position": [{}, 5, 0]}})", i ? "," : "", i, i);
      places += fmt::format(R"({}"Hide{}")", i ? "," : "", i);
      parks += fmt::format(R"({}"Park{}")", i ? "," : "", i);
    }
    Make(fmt::format(R"({{"name": "Hunt", "children": [
      {{"name": "Cauldron", "position": [{}, {}, {}], "MeshRenderer": {{"mesh": "Sphere"}}, "children": [
        {{"name": "Lines", "ParticleSystem": {{"autoPlay": false}}}},
        {{"name": "Smoke", "ParticleSystem": {{"autoPlay": false, "loop": false, "burst": 3}}}}]}},
      {{"name": "EndSmoke", "ParticleSystem": {{"autoPlay": false, "loop": false, "burst": 3}}}},
      {{"name": "Bubbling", "AudioSource": {{"clip": "Audio/Lunavale/Halloween/bubbling", "loop": true, "playOnAwake": false}}}},
      {}
      {{"name": "Places", "children": [{}, {}]}},
      {{"name": "Counter", "Canvas": {{}}, "CandyHuntUI": {{"candySprites": ["S0", "S1", "S2", "S3", "S4", "S5"]}},
        "children": [{{"name": "S0", "Image": {{}}}}, {{"name": "S1", "Image": {{}}}}, {{"name": "S2", "Image": {{}}}},
                     {{"name": "S3", "Image": {{}}}}, {{"name": "S4", "Image": {{}}}}, {{"name": "S5", "Image": {{}}}}]}}],
      "CandyHuntController": {{
        "poofFX": "IPs/lunavale_halloween/Pack1/Playsets/lunavale_halloween/Prefabs/FX/fx_poof",
        "endGameSmoke": "EndSmoke", "sfxLoopSource": "Bubbling", "audioSourceAsset": ".",
        "cauldron": {{"cookingSmoke": "Cauldron/Smoke", "stinkyLines": "Cauldron/Lines", "cauldronMesh": "Cauldron",
          "cauldronMat": {{"shader": "Toon"}}, "riseHeight": 4}},
        "Candies": [{}], "spawnPositions": [{}], "acquiredCandyPositions": [{}], "stickerIDs": ["{}"],
        "rewardOffset": [{}, {}, {}]}},
      "AudioSourceAsset": {{"Assets": {{"candy_collected_6": "Audio/Lunavale/Halloween/candy_collected_6",
        "candy_dropped": "Audio/Lunavale/Halloween/candy_dropped", "candy_wrong": "Audio/Lunavale/Halloween/candy_wrong",
        "completed": "Audio/Lunavale/Halloween/completed"}}}}}})",
                     kPot.x, kPot.y, kPot.z, candies, hiding, parking, entries, places, parks, prize, kPrizeOffset.x,
                     kPrizeOffset.y, kPrizeOffset.z));
    Frames(2);
    hunt = FindComponent<CandyHuntController>();
  }

  // The result of the search is used unchecked, so the colour must be one the hunt has; NoColor
  // must not be passed. The record is a copy, but its references lead to the same scene objects.
  HalloweenCandy Candy(std::string_view color) const {
    return *std::ranges::find(hunt->GetCandies(), color, &HalloweenCandy::colorName);
  }
  // Calls the handler directly, without camera or touch, so a candy can be tapped wherever it
  // stands and even while it is hidden.
  void TapCandy(std::string_view color) const { Candy(color).tappableInteractable->OnTapped(); }
  void CollectAll() const {
    for (const char* color : kColors) TapCandy(color);
  }
  /// Drops each asked candy, with the drop's time between.
  void DropAll() {
    // Relies on each drop being over within 0.8 s, when the next colour is asked. Otherwise the
    // same candy would be tapped again.
    while (hunt->NextCauldronColor() != CandyHuntController::NoColor) {
      TapCandy(hunt->NextCauldronColor());
      Pass(0.8);
    }
  }

  Ref<CandyHuntController> hunt;
};

TEST_F(CandyHuntTest, CandiesHideApartAndEachFoundOneFillsTheNextPlaceOfTheCounterInItsColour) {
  MakeHunt();
  // A set needs an order and Vec3 has none of its own. Comparing only x and z makes two candies
  // above the same spot count as one, even at different heights.
  std::set<Vec3, decltype([](const Vec3& a, const Vec3& b) { return std::tie(a.x, a.z) < std::tie(b.x, b.z); })> hidden;
  for (const HalloweenCandy& candy : hunt->GetCandies()) {
    EXPECT_TRUE(candy.obj()->IsActive());
    hidden.insert(candy.transform()->Position());
  }
  EXPECT_EQ(hidden.size(), 6u);

  // Without the pack's pictures the places take the colours; the order is the order of finding.
  const std::vector<std::string> order{"red", "blue", "yellow", "green", "purple", "orange"};
  for (size_t found = 0; found < order.size(); ++found) {
    EXPECT_FALSE(hunt->IsGameActive());
    TapCandy(order[found]);
    TapCandy(order[found]);  // already found: nothing more
    // The sixth find is left out because it starts the game, which needs the candies again.
    if (found + 1 < order.size()) {
      EXPECT_FALSE(Candy(order[found]).obj()->IsActive());
    }
    // Red is found first and so fills S0, although it is fifth in kColors.
    EXPECT_EQ(FindObject(fmt::format("S{}", found))->GetComponent<Image>()->color, Candy(order[found]).color);
  }
  EXPECT_TRUE(hunt->IsGameActive());
  EXPECT_EQ(TimesStarted("candy_collected_6"), 1);
  std::set<int> parked;
  for (const HalloweenCandy& candy : hunt->GetCandies()) parked.insert(candy.foundPos);
  // Six different numbers from 0 to 5 mean that no two candies share a parking place.
  EXPECT_EQ(parked, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(CandyHuntTest, EveryOrderOfTheColoursCanBeAsked) {
  std::set<std::vector<std::string>> orders;
  // Six colours have 6! = 720 orders, so 20000 fair shuffles give each about 28 chances, and
  // missing even one is very unlikely. A shuffle that could only make full cycles would reach just
  // 5! = 120.
  for (int game = 0; game < 20000; ++game) {
    std::vector<std::string> colors(kColors.begin(), kColors.end());
    CandyHuntController::Shuffle(colors);
    orders.insert(colors);
  }
  EXPECT_EQ(orders.size(), 720u);
}

TEST_F(CandyHuntTest, AWrongCandyShakesAndTheAskedOneDropsInOnceHoweverOftenItIsTapped) {
  FetchPack();
  MakeHunt();
  CollectAll();
  Pass(4);
  const std::string asked = hunt->NextCauldronColor();
  // The second colour in the asking order is certainly wrong now, and it is also the one to be
  // asked after the first drop.
  const std::string wrong = hunt->CandyColors()[1];
  TapCandy(wrong);
  EXPECT_EQ(TimesStarted("candy_wrong"), 1);
  EXPECT_EQ(hunt->NextCauldronColor(), asked);

  // A second tap while it falls would give it twice, and skip a colour.
  TapCandy(asked);
  Pass(0.3);
  TapCandy(asked);
  Pass(0.6);
  EXPECT_EQ(hunt->CandySortIndex(), 1);
  EXPECT_EQ(hunt->NextCauldronColor(), wrong);
  EXPECT_EQ(TimesStarted("candy_dropped"), 1);
  EXPECT_FALSE(Candy(asked).obj()->IsActive());
}

TEST_F(CandyHuntTest, TheLastDropLeavesACustomisablePrizeBeforeTheRaisedPotAndThePotComesDown) {
  FetchPack();
  // The prize is recorded as a unit of the open playset, so the save has to be open before the
  // last drop.
  Data::PlaysetSaveManager::Instance()->StartPlayset("lunavale.Pack1.Playsets.lunavale");
  MakeHunt();
  CollectAll();
  Pass(4);
  const Ref<Transform> pot = hunt->GetCauldron().transform();
  // The rise height of 4 is where the pot ends up and not how far it moves: from y 1 it goes to 4,
  // not to 5.
  EXPECT_NEAR(pot->Position().y, 4, 1e-3f);
  DropAll();

  const auto units = Data::PlaysetSaveManager::Instance()->CurrentUnits();
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0]->instanceID.stickerID, kPrize);
  // The offset counts from the raised pot: (2, 4, 3) plus (0, -2, -1) gives (2, 2, 2). Measured
  // from the resting pot, the prize would be at y -1.
  EXPECT_NEAR(glm::distance(*units[0]->position, Vec3(kPot.x, 4, kPot.z) + kPrizeOffset), 0, 1e-3f);
  EXPECT_TRUE(Data::PlaysetSaveManager::Instance()
                  ->GetSceneObject(units[0]->instanceID)
                  ->GetComponent<CustomizablePlaysetSticker>());
  EXPECT_EQ(TimesStarted("completed"), 1);
  Pass(2.1);
  EXPECT_NEAR(glm::distance(pot->Position(), kPot), 0, 1e-3f);
  EXPECT_FALSE(FindObject("Bubbling")->GetComponent<AudioSource>()->IsPlaying());
}

/// A prize that cannot be built leaves no unit behind, and the game still ends.
TEST_F(CandyHuntTest, APrizeThatCannotBeBuiltLeavesNoUnitAndTheGameStillEnds) {
  struct Case {
    bool saveOpen;
    std::string prize, error;
  };
  // The case without a save must come first, because the second one opens a save and nothing here
  // closes it.
  for (const Case& test : {Case{false, kPrize, "no save is open"},
                           Case{true, "lunavale.Pack1.Stickers.nobody_01", "could not be built"}}) {
    SCOPED_TRACE(test.prize);
    if (test.saveOpen) Data::PlaysetSaveManager::Instance()->StartPlayset("lunavale.Pack1.Playsets.lunavale");
    MakeHunt(test.prize);
    CollectAll();
    Pass(4);
    // Shows that the loop was running, so that its silence after the last drop means it was
    // stopped.
    EXPECT_TRUE(FindObject("Bubbling")->GetComponent<AudioSource>()->IsPlaying());
    DropAll();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(test.error)));
    EXPECT_TRUE(Data::PlaysetSaveManager::Instance()->CurrentUnits().empty());
    EXPECT_FALSE(FindObject("Bubbling")->GetComponent<AudioSource>()->IsPlaying());
    Pass(2.1);
    EXPECT_NEAR(glm::distance(hunt->GetCauldron().transform()->Position(), kPot), 0, 1e-3f);
    // The next round finds its hunt, pot and sounds by name or type, so the old ones must be gone
    // by then.
    Destroy(FindObject("Hunt"));
    Frames(1);
  }
}

TEST_F(CandyHuntTest, TheClockShowsItsSpiderForSixSecondsWithAScreenBeforeTheCamera) {
  FetchPack();
  Make(R"({"name": "Clock", "AudioSourceAsset": {"Assets": {"disco_scratch": "Audio/Lunavale/Halloween/disco_scratch",
      "disco_loop": {"Loop": "Audio/Music/lunavale_halloween_disco"}}},
    "HalloweenClock": {"clockDoor": "Door", "spider": "Spider", "discoBall": "Ball", "trigger": "Case", "camera": "Lights",
      "collider": "IPs/lunavale_halloween/Pack1/Playsets/lunavale_halloween/Prefabs/ClockScreen"},
    "children": [{"name": "Case", "TappableInteractable": {}, "BoxCollider": {}}, {"name": "Door"}, {"name": "Spider"},
      {"name": "Ball"}, {"name": "Lights", "active": false}]})");
  Frames(2);
  const auto clock = FindComponent<HalloweenClock>();
  const Ref<Transform> door = FindObject("Door")->GetTransform();
  const Ref<SceneObject> lights = FindObject("Clock")->FindChild("Lights");
  FindObject("Case")->GetComponent<TappableInteractable>()->OnTapped();
  EXPECT_TRUE(lights->IsActive());
  EXPECT_TRUE(FindObject("ClockScreen"));

  Pass(1.1);
  // The remainder brings an angle into the range from -180 to 180, so 240 and -120 compare as the
  // same door position.
  EXPECT_NEAR(std::remainder(door->LocalEuler().y, 360.0f), -120, 0.5f);
  EXPECT_THAT(Engine::Audio::PlayingClips(), testing::Contains(HasSubstr("lunavale_halloween_disco")));
  // At 6.1 s the music and the screen are gone while the lights stay on; they go out only once the
  // door has closed, by 7.1 s.
  Pass(5);
  EXPECT_THAT(Engine::Audio::PlayingClips(), testing::Not(testing::Contains(HasSubstr("lunavale_halloween_disco"))));
  EXPECT_FALSE(FindObject("ClockScreen"));
  EXPECT_TRUE(lights->IsActive());
  Pass(1);
  EXPECT_NEAR(std::remainder(door->LocalEuler().y, 360.0f), 0, 0.5f);
  EXPECT_FALSE(lights->IsActive());
  EXPECT_EQ(clock->ShowsRunning(), 0);
}

/// Each season's props load from the two packs, so both come whenever the park opens, even in a season that uses
/// neither, and with no network.
class LunavalePacksTest : public AppTest {};

TEST_F(LunavalePacksTest, ThePackOfEverySeasonComesAsTheParkOpensOfflineInSpring) {
  // The date lies in neither pack's season and the network is off, so the packs can only come from
  // what the device already has.
  Play(R"(include past_tutorial.steps
          device network None
          clock "2026-05-10 10:00:00"
          pref Vantel.Playset.Lunavale.LastDayPlayed 130
          start SCN_MainMenu
          include open_lunavale.steps)");
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  for (const char* package : {"playset_lunavale_halloween", "playset_lunavale_winter_wonderland"}) {
    SCOPED_TRACE(package);
    EXPECT_TRUE(PassUntil([&] { return assets->IsAssetBundleAvailable(package); }, 2));
  }
}

/// The fall park on the widest screen, where the camera reaches least far to the sides.
class FallParkTest : public AppTest {
 protected:
  // Set in the constructor because that runs before SetUp, which starts the app.
  FallParkTest() { options.windowSize = {2400, 1080}; }

  void SetUp() override {
    AppTest::SetUp();
    Play(R"(include past_tutorial.steps
            clock "2026-10-20 17:30:00"
            pref Vantel.Playset.Lunavale.LastDayPlayed 290
            start SCN_MainMenu
            include open_lunavale.steps)");
  }
};

TEST_F(FallParkTest, ACandyCanBeFoundInEveryHidingPlace) {
  const auto hunt = FindComponent<CandyHuntController>();
  // One candy is carried through all the places, so the test does not depend on where the hunt
  // happened to hide it.
  const Ref<Transform> candy = hunt->GetCandies().front().transform();
  for (const Ref<Transform>& place : hunt->SpawnPositions()) {
    SCOPED_TRACE(place->Object()->Name());
    candy->SetPosition(place->Position());
    // Five long drags first bring the view to one end, so every place starts from the same side.
    // Shorter drags the other way then search the park, and the step fails if the candy cannot be
    // touched within the limit.
    Play(fmt::format(R"(repeat 5
                          drag 300,540 to 1700,540 in 0.3 hold 0.2
                        end
                        until touchable {} within 30
                          drag 1400,540 to 600,540 in 0.4 hold 0.2
                          wait 0.6
                        end)",
                     candy->Object()->Name()));
  }
}

}  // namespace
}  // namespace Vantel::Playset::Lunavale
