/*
 * Checks which season the park wears on a given date and the brush game that paints it from one
 * season into the next. OpenPark sets the day of the last visit and the clock, and the two
 * together decide: the same season is put on at once, while a new one or a first visit starts the
 * game. The results are read from the lawn's material, the number of seasonal objects and the
 * stored day. That day is written when the game ends, so the tests look at it before, during and
 * after.
 */
#include "core/console/console_view.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/assets/resources.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "playset/scene/camera_bounds.h"
#include "playset/scene/camera_controller.h"
#include "playset/scene/playset_service.h"
#include "worlds/lunavale/park/season_controller.h"

namespace Vantel::Playset {
namespace {

using Quorrin::Core::ServiceContainer;
using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view kLastDay = SeasonController::LastDayPlayedKey;
constexpr std::string_view kOkButton = "InfoDialogBrushView/Window/Ok";
constexpr char kRabbit[] = "classic_tamberlo.Pack1.Stickers.rabbit_01";

/// The park opened on a day, after a last visit on another (0 for none).
class SeasonTest : public AppTest {
 protected:
  // With 0 no day is stored at all, which is how the park recognises a first visit. The preference
  // and the clock have to be in place before the park loads.
  void OpenPark(std::string_view date, int lastDay) {
    if (lastDay != 0) Preferences::SetInt(kLastDay, lastDay);
    Play(
        fmt::format("include past_tutorial.steps \n clock \"{} 10:00:00\" \n start SCN_MainMenu \n "
                    "include open_lunavale.steps",
                    date));
  }

  static Ref<SeasonController> Seasons() { return FindComponent<SeasonController>(); }

  /// How many seasonal objects stand in the park.
  static int Placed() { return static_cast<int>(FindComponents<SznTemplateTag>().size()); }
  /// How many the season's folder holds.
  static int TemplatesOf(std::string_view season) {
    return static_cast<int>(
        Resources().LoadAll<Template>(fmt::format("{}{}", SeasonController::TemplatesFolder, season)).size());
  }

  /// Whether the lawn wears that season's material.
  static bool LawnIn(std::string_view season) {
    const auto wanted = Resources().Load<Material>(fmt::format("{}{}/lawn", SeasonController::MaterialsFolder, season));
    return FindObject("Lawn")->GetComponent<MeshRenderer>()->SharedMaterial() == wanted;
  }

  /// Closes the instruction and keeps a finger down until the game has painted everything.
  void PlayTheGameThrough() { Play(fmt::format("tap {} \n press 960,200 \n skip 60 \n lift", kOkButton)); }
};

TEST_F(SeasonTest, EachDayOfTheYearHasTheSeasonOfTheTableAndEachSeasonComesAfterTheOneBefore) {
  OpenPark("2026-04-20", 110);
  const auto seasons = Seasons();
  ASSERT_TRUE(seasons);
  // The days sit on both sides of each border: spring runs from 45 to 264, fall from 265 to 346,
  // and winter goes round the end of the year from 347 to 44. Day 366 is there for leap years.
  const std::vector<std::pair<int, std::string>> days = {{1, "Winter"},   {44, "Winter"}, {45, "Spring"},
                                                         {264, "Spring"}, {265, "Fall"},  {346, "Fall"},
                                                         {347, "Winter"}, {366, "Winter"}};
  for (const auto& [day, season] : days) EXPECT_EQ(seasons->getCurrentSeason(day), season) << day;

  EXPECT_EQ(SeasonController::getLastSeason("Winter"), "Fall");
  EXPECT_EQ(SeasonController::getLastSeason("Spring"), "Winter");
  EXPECT_EQ(SeasonController::getLastSeason("Fall"), "Spring");
  // A name outside the table falls back to Winter and logs an error, which is picked up on the
  // next line.
  EXPECT_EQ(SeasonController::getLastSeason("Monsoon"), "Winter");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("use default season 'Winter'")));
}

TEST_F(SeasonTest, AVisitInTheSameSeasonWearsItAtOnceAndStoresTodayEvenAcrossNewYear) {
  // Day 350 and day 10 are both winter. Comparing the seasons and not the numbers keeps the game
  // away although the day has gone down.
  OpenPark("2026-01-10", 350);
  EXPECT_FALSE(Seasons()->IsGameActive());
  EXPECT_EQ(Preferences::GetInt(kLastDay), 10);
  EXPECT_TRUE(LawnIn("Winter"));
  EXPECT_EQ(Placed(), TemplatesOf("Winter"));
  Play("expect no object InfoDialogBrushView within 0");
}

TEST_F(SeasonTest, AFirstVisitPaintsTheParkFromWinterIntoSpringAndStoresTheDayOnlyAtTheEnd) {
  // The 9th of March is day 31 + 28 + 9 = 68, in spring. With no earlier visit the park starts in
  // the season before it, winter.
  OpenPark("2026-03-09", 0);
  ASSERT_TRUE(Seasons()->IsGameActive());
  EXPECT_TRUE(LawnIn("Winter"));
  EXPECT_EQ(Placed(), TemplatesOf("Winter"));
  EXPECT_FALSE(Preferences::HasKey(kLastDay));

  PlayTheGameThrough();
  EXPECT_FALSE(Seasons()->IsGameActive());
  EXPECT_TRUE(LawnIn("Spring"));
  EXPECT_EQ(Placed(), TemplatesOf("Spring"));
  EXPECT_EQ(Preferences::GetInt(kLastDay), 68);
  Play("expect no object SznBrush within 0 \n expect playing Music/lunavale_spring");
  // The camera is back where play goes on, inside its box.
  const Ref<Transform> camera = FindComponent<CameraController>()->GetTransform();
  // The bounds return the nearest point inside the box, so a position that comes back unmoved is
  // inside.
  EXPECT_LT(glm::distance(FindComponent<CameraBounds>()->GetClosestInternalPosition(camera->LocalPosition()),
                          camera->LocalPosition()),
            0.01f);
}

TEST_F(SeasonTest, LeavingDuringTheGameStoresNothingSoTheNextVisitPlaysItAgain) {
  OpenPark("2026-10-01", 100);
  ASSERT_TRUE(Seasons()->IsGameActive());
  Play(fmt::format("tap {} \n press 960,200 \n wait 3 \n lift \n tap Back \n expect scene SCN_MainMenu", kOkButton));
  // October 1st is day 274, in fall, and the stored 100 is in spring. Storing 274 on leaving would
  // make the next visit see the same season and skip the game.
  EXPECT_EQ(Preferences::GetInt(kLastDay), 100);
}

TEST_F(SeasonTest, BackFromColouringWithTheGameDueItsDialogShowsAtOnceAndTheGameEnds) {
  OpenPark("2026-03-09", 0);
  Play(fmt::format("tap {}", kOkButton));
  // The game has already been started by the tap on Ok, so it is broken off here. On the way back
  // it begins again from its dialog, which is why that has to be tapped a second time.
  ServiceContainer::GetService<PlaysetService>()->OpenColouring(kRabbit, UI::Common::MenuState::PlaysetMenu);
  Play(fmt::format("expect scene SCN_Painting \n tap Back \n expect scene SCN_Playset \n expect touchable {} within 2",
                   kOkButton));
  PlayTheGameThrough();
  EXPECT_EQ(Preferences::GetInt(kLastDay), 68);
}

TEST_F(SeasonTest, ThingsThatLostTheirRenderersAreSkippedAndTheGameGoesOnToItsEnd) {
  OpenPark("2026-03-09", 0);
  for (const Ref<SznMeshRenderers>& group : FindComponents<SznMeshRenderers>()) {
    // The whole object goes, not just its renderer, so the game meets entries whose target is
    // missing. It must pass over them, or it would never reach the end where the day is stored.
    for (const objsToSwitchMat& entry : group->MaterialSwitches) Destroy(entry.renderer->Object());
  }
  PlayTheGameThrough();
  EXPECT_FALSE(Seasons()->IsGameActive());
  // The lawn is not asked here, as LawnIn reads a renderer and this test has been removing them.
  EXPECT_EQ(Placed(), TemplatesOf("Spring"));
  EXPECT_EQ(Preferences::GetInt(kLastDay), 68);
}

TEST_F(SeasonTest, TheConsoleSwitchesTheSeasonAtOnceWithoutStoringTheDay) {
  OpenPark("2026-04-20", 110);
  using Quorrin::UI::ConsoleView;
  ConsoleView::ExecuteCommand("goFall", {});
  Play("wait 0.2");
  EXPECT_TRUE(LawnIn("Fall"));
  EXPECT_EQ(Placed(), TemplatesOf("Fall"));
  ConsoleView::ExecuteCommand("goWinter", {});
  // Going on from fall without a reload shows that a switch also clears what the previous one had
  // placed.
  Play("wait 0.2 \n expect playing Music/lunavale_winter within 3");
  EXPECT_TRUE(LawnIn("Winter"));
  EXPECT_EQ(Placed(), TemplatesOf("Winter"));
  ConsoleView::ExecuteCommand("printObjs", {});
  Play("expect log \"TreePlaza: tree\" within 0");
  EXPECT_EQ(Preferences::GetInt(kLastDay), 110);
}

TEST_F(SeasonTest, EveryPlaceThatTheGameTakesTheCameraToLiesInsideTheCameraBox) {
  OpenPark("2026-03-09", 0);
  const auto bounds = FindComponent<CameraBounds>();
  const Ref<Transform> rig = bounds->GetTransform();
  // The box is measured in the space of the object that carries the bounds, so a world position is
  // converted first. The 0.01 leaves room for rounding.
  const auto inside = [&](const Vec3& world) {
    const Vec3 local = rig->InverseTransformPoint(world);
    return glm::distance(bounds->GetClosestInternalPosition(local), local) < 0.01f;
  };
  for (const Ref<SznMeshRenderers>& group : FindComponents<SznMeshRenderers>()) {
    for (const objsToSwitchMat& entry : group->MaterialSwitches) {
      // An entry that reuses the last camera position or has an override is left out, and its
      // camTarget is not held to the box.
      if (!entry.useLastCamPos && !entry.gameCameraOverride) {
        EXPECT_TRUE(inside(entry.camTarget)) << entry.SznMatID;
      }
    }
  }
  // The open park holds the objects of one season, so the templates are built straight from their
  // folders to reach the camera positions of all three.
  for (const std::string season : {"Winter", "Spring", "Fall"}) {
    for (const auto& original :
         Resources().LoadAll<Template>(fmt::format("{}{}", SeasonController::TemplatesFolder, season))) {
      const auto workshop = original->Build();
      const auto tag = workshop->OwnedRoots().front()->GetComponent<SznTemplateTag>();
      // Must be an ASSERT, since the next line reads through the tag.
      ASSERT_TRUE(tag) << original->Name() << " has no season tag";
      EXPECT_TRUE(inside(tag->CameraPosition)) << original->Name();
    }
  }
}

}  // namespace
}  // namespace Vantel::Playset
