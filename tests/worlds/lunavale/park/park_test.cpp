/*
 * Plays the park as a child would, through scripted taps and drags, and then reads the outcome
 * from live components, the audio log, Preferences and the save. The scenes are the castle gate,
 * the arch with its fireworks, the carpet parade and the lane where stickers shrink. Open comes
 * before other steps in the park, but preferences that shape the visit must be set ahead of it.
 * PanTo brings a place within reach, and BringSticker then drops a sticker there and hands it back
 * for the checks.
 */
#include <map>

#include "content/data/playset_save_manager.h"
#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/base/strings.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "playset/stickers/sticker_controller.h"
#include "worlds/lunavale/park/park_entrance.h"
#include "worlds/lunavale/park/red_carpet.h"
#include "worlds/lunavale/park/season_controller.h"
#include "worlds/lunavale/park/size_regions.h"

namespace Vantel::Playset::Lunavale {
namespace {

// Leaves for the main menu and comes back through the portal, swiping until it can be touched. It
// stays in the same run, so what was stored during the first visit shapes the second.
constexpr std::string_view kReopen = R"(tap Back
                                         expect scene SCN_MainMenu
                                         until touchable playset_portal_lunavale/Portal
                                           drag 1700,540 to 300,540 in 0.4 hold 0.2
                                         end
                                         tap playset_portal_lunavale/Portal
                                         expect scene SCN_Playset
                                         wait 3.7)";

// Counts the starts so far, those of the opening included, so a test after new ones must subtract
// an earlier count. The name is matched against the end of the path, and only the name is put in
// lower case, so the paths must already be.
int Started(std::string_view clip) {
  return static_cast<int>(std::ranges::count_if(
      ::Engine::Audio::StartedClips(), [&](const std::string& path) { return path.ends_with(ToLower(clip)); }));
}

// Matches like Started but looks at what sounds now, so it turns false again when a clip stops.
bool Playing(std::string_view clip) {
  return std::ranges::any_of(::Engine::Audio::PlayingClips(),
                             [&](const std::string& path) { return path.ends_with(ToLower(clip)); });
}

/// The park on a spring day whose season was seen through before, so that no brush game runs.
class ParkTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Day 100 and the 20th of April, day 110, are both in spring. It has to be written before
    // Open, because the park compares the two days as it loads.
    Preferences::SetInt(SeasonController::LastDayPlayedKey, 100);
  }

  void Open() {
    Play(
        "include past_tutorial.steps \n clock \"2026-04-20 17:30:00\" \n start SCN_MainMenu \n "
        "include open_lunavale.steps");
  }

  /// Pans until the object can be touched, swiping the way given.
  void PanTo(std::string_view object, std::string_view swipe) {
    Play(fmt::format("until touchable {} \n drag {} in 0.3 hold 0.2 \n end", object, swipe));
  }

  /// Takes the first sticker of the book to a place, and gives the sticker that has arrived.
  Ref<StickerController> BringSticker(std::string_view to) {
    // The book gives the same first sticker on each call, so the new one is known by not having
    // been there before. If the drop places nothing the result is null, and callers assert it
    // before going on.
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
    return nullptr;
  }

  static std::vector<std::string> SlotsOfSave() {
    std::vector<std::string> slots;
    for (const auto& unit : Data::PlaysetSaveManager::Instance()->CurrentUnits()) {
      // Stickers that stand freely have no slot and are left out, so the result names occupied
      // places, with repeats if two units claim the same one.
      if (!unit->slotID.empty()) slots.push_back(unit->slotID);
    }
    return slots;
  }
};

TEST_F(ParkTest, TheGateKnocksWhileLockedAndItsKeyOpensItOnceForGood) {
  Open();
  PanTo("GateKey", "1500,540 to 700,540");
  EXPECT_TRUE(Playing("gate_sparkle"));
  Play("tap GateDoors \n expect sound Lunavale/gate_knock within 0.2");

  Play("tap GateKey \n wait 0.2");
  const auto gate = FindComponent<CastleGate>();
  ASSERT_TRUE(gate);
  // A second tap on the key while the gate opens starts nothing more.
  gate->OpenGate();
  Play("wait 0.2");
  EXPECT_EQ(Started("gate_key"), 1);
  EXPECT_FALSE(Playing("gate_sparkle"));
  // The key is written when the gate has finished opening, not when it is tapped: it is absent
  // after 0.4 seconds and there 9.5 seconds later, when the component is gone as well.
  EXPECT_FALSE(Preferences::HasKey(CastleGate::GatesOpenedKey));
  Play("wait 9.5");
  EXPECT_EQ(Preferences::GetInt(CastleGate::GatesOpenedKey), 1);
  EXPECT_FALSE(FindComponent<CastleGate>());

  Play(kReopen);
  EXPECT_FALSE(FindObject("GateKey"));
}

TEST_F(ParkTest, EveryStickerOnTheArchsStarLaunchesTheFireworksEachWithItsBangAfterIt) {
  Open();
  Play("skip 8");  // past the fireworks of the opening
  Play("repeat 4 \n drag 500,540 to 1400,540 in 0.3 hold 0.2 \n end");
  // Taken before the sticker is brought, since the launch comes with the drop and the first bangs
  // may sound while the book is still being closed.
  const int before = Started("Lunavale/firework");
  const auto sticker = BringSticker("ArchHint");
  ASSERT_TRUE(sticker);
  ASSERT_TRUE(FindObject("ArchSlot")->GetComponent<SlotInteractable>()->IsOccupied());
  // Each of the five fireworks bangs 1.25 s after its own start, which is at most 1.25 s after the launch.
  Play("wait 2.9");
  // The latest bang comes 1.25 + 1.25 = 2.5 seconds after the launch, so 2.9 seconds cover the
  // five of them.
  EXPECT_EQ(Started("Lunavale/firework") - before, 5);
  Play("wait 3");
  EXPECT_GE(Started("Lunavale/arch_arc"), 2);
}

TEST_F(ParkTest, AStarParadesDownTheCarpetToItsSongAndSettlesOnTheFirstFreeCheerSpot) {
  Open();
  PanTo("LanternRight", "500,540 to 1400,540");
  const auto carpet = FindComponent<RedCarpet>();
  const auto star = BringSticker("StartHint");
  ASSERT_TRUE(star);
  EXPECT_EQ(carpet->State, RedCarpet::ParadeState::ON);
  Play("expect playing Music/lunavale_parade within 2 \n expect object Ropes within 0");
  // A flat star walks with its face to the child, never edge-on.
  Play("wait 0.5");
  // The value is the cosine of the turn away from the z axis: 0.9 allows about 25 degrees, and an
  // edge-on star would give 0.
  EXPECT_GT((star->GetTransform()->Rotation() * kForward).z, 0.9f);
  Play("skip 30");
  EXPECT_EQ(carpet->State, RedCarpet::ParadeState::OFF);
  EXPECT_EQ(FindObject("Cheer1")->GetComponent<CheerSpot>()->GetSticker(), star);
  // A slot is saved as its path from the child upwards. The list holds a single entry, so the star
  // no longer counts as standing on the start spot.
  EXPECT_EQ(SlotsOfSave(), std::vector<std::string>{"CheerSlot>Cheer1>Carpet>Props"});
  Play("expect no playing Music/lunavale_parade within 2 \n expect no object Ropes within 0");
}

TEST_F(ParkTest, AStickerDroppedOnTheChosenCheerSpotDuringTheWalkSendsTheStarToTheNextOne) {
  Open();
  PanTo("LanternRight", "500,540 to 1400,540");
  const auto star = BringSticker("StartHint");
  ASSERT_TRUE(star);
  // The first cheer spot is free when the star leaves the carpet for it, and taken before it arrives.
  const auto spot = FindComponent<CarpetSpot>();
  // The end spot is chosen during the walk, so the test looks every 0.1 seconds, for 40 seconds at
  // most. Dropping the guest before the choice would only show that a taken spot is passed over.
  for (int tries = 0; tries < 400 && !spot->GetEndSpot(); ++tries) Play("wait 0.1");
  ASSERT_EQ(spot->GetEndSpot(), FindObject("Cheer1")->GetComponent<CheerSpot>());
  const auto guest = BringSticker("Cheer1/CheerHint");
  ASSERT_TRUE(guest);
  Play("skip 30");
  EXPECT_EQ(FindObject("Cheer1")->GetComponent<CheerSpot>()->GetSticker(), guest);
  EXPECT_EQ(FindObject("Cheer2")->GetComponent<CheerSpot>()->GetSticker(), star);
  std::map<std::string, int> perSlot;
  for (const std::string& slot : SlotsOfSave()) ++perSlot[slot];
  // Two units with one slot would put two stickers in the same place at the next load, so the save
  // is checked too and not just the scene.
  for (const auto& [slot, count] : perSlot) EXPECT_EQ(count, 1) << slot;
}

TEST_F(ParkTest, AStickerShrinksInTheCastleLaneGrowsAgainOutsideAndIsGoneFromItAtTheNextVisit) {
  // Stored before Open so that the park loads with the gate already gone and the lane can be
  // reached.
  Preferences::SetInt(CastleGate::GatesOpenedKey, 1);
  Open();
  Play("repeat 3 \n drag 1500,540 to 700,540 in 0.3 hold 0.2 \n end");
  const auto sticker = BringSticker("LaneTreesNear@0.5,0.05");
  ASSERT_TRUE(sticker);
  const auto manager = FindComponent<StickerSizeManager>();
  EXPECT_TRUE(manager->Inside(sticker->GetTransform()->Position()));
  EXPECT_LT(glm::distance(sticker->GetTransform()->LocalScale(), manager->shrunkSize()), 0.01f);

  Play("drag Base_Sticker_Prefab to 960,250 in 0.4 hold 0.3 \n wait 0.5");
  EXPECT_FALSE(manager->Inside(sticker->GetTransform()->Position()));
  // Outside the lane a sticker has the scale (2, 2, 1). The change has to work in both directions,
  // or a sticker carried out would stay small.
  EXPECT_LT(glm::distance(sticker->GetTransform()->LocalScale(), Vec3(2, 2, 1)), 0.01f);

  Play("drag Base_Sticker_Prefab to LaneTreesNear@0.5,0.05 in 0.4 hold 0.3 \n wait 0.5");
  EXPECT_TRUE(manager->Inside(sticker->GetTransform()->Position()));
  // The sticker is put back into the lane first, because the empty park after the return is the
  // rule for stickers left inside it.
  Play(kReopen);
  EXPECT_TRUE(FindComponents<StickerController>().empty());
}

}  // namespace
}  // namespace Vantel::Playset::Lunavale
