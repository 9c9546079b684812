/*
 * Feeds small JSON prefabs to CheckDelphyCastle and compares the faults it reports with the
 * expected ones. Each case is registered as a resource under its own path, built into a scene and
 * checked; good cases must give no fault, and bad ones a single fault holding a given text.
 */
#include "worlds/delphy_castle/castle_rules.h"

#include "journey/app_test.h"
#include "platform/scene/template.h"

namespace Vantel::Playset::DelphyCastle {
namespace {

using DelphyCastleRulesTest = AppTest;

TEST_F(DelphyCastleRulesTest, ACastleWhosePropsCouldNotPlayIsRefused) {
  constexpr char kStairs[] = R"({"StairsOrb": {"orbSpeed": %s}, "children": [
    {"name": "Path", "WayPath": {"points": [[0, 0, 0], [%s, 0, 0]]}},
    {"name": "Orb", "MagicOrb": {}}]})";
  constexpr char kFireplace[] = R"({"SittingRoomMagicOrbEffect": {"orbTravelTime": %s}, "children": [
    {"name": "Path", "WayPath": {}}, {"name": "Orb", "MagicOrb": {}},
    {"name": "Wall", "Cutout": {}, "FireplaceBackWall": {"effectMaterial": {"shader": "Unlit/Texture"}}}]})";
  // Each part replaces the leftmost %s still left, so the parts go in the order of the text. There
  // must not be more parts than marks: find would return npos and replace would throw.
  const auto with = [](const char* text, std::initializer_list<const char*> parts) {
    std::string out = text;
    for (const char* part : parts) out.replace(out.find("%s"), 2, part);
    return out;
  };
  // The second stairs part closes and opens brackets to add points: "1, 0, 0], [2, 0, 0], [3"
  // makes the path run through x = 0, 1, 2 and 3. At speed 0.1 those 3 units take 30 frames, too
  // few for the 90 of the fade-in.
  const std::pair<std::string, const char*> cases[] = {
      // 3 units at 0.02 a frame take 150 frames, more than the 90 of the fade-in; 1.5 units take 75.
      {with(kStairs, {"0.02", "1, 0, 0], [2, 0, 0], [3"}), nullptr},
      {with(kStairs, {"0.02", "0.5, 0, 0], [1, 0, 0], [1.5"}), "could never hide"},
      {with(kStairs, {"0.1", "1, 0, 0], [2, 0, 0], [3"}), "could never hide"},
      {with(kStairs, {"0", "1, 0, 0], [2, 0, 0], [3"}), "a speed above 0"},
      {with(kFireplace, {"1.5"}), nullptr},
      {with(kFireplace, {"1.2"}), "travels 1.2 s"},
      {R"({"SittingRoomMagicOrbEffect": {}, "children": [{"name": "Orb", "MagicOrb": {}}]})", "a back wall and a path"},
      {R"({"DelphysBed": {}, "SlotInteractable": {}})", nullptr},
      {R"({"DelphysBed": {}})", "a slot on its own object"},
      {R"({"DelphyCastle.FairyBed": {"bedColors": ["#ffb3c1"]}})", nullptr},
      {R"({"DelphyCastle.FairyBed": {}})", "one colour at least"},
  };
  Start();
  for (int number = 0; const auto& [prop, fault] : cases) {
    const std::string path = fmt::format("Tests/DelphyProp{}", ++number);
    AddResource(path + ".prefab", prop);
    const auto scene = Resources().Load<Template>(path)->Build();
    SceneCheck check{.scene = *scene};
    CheckDelphyCastle(check);
    if (fault) {
      // One matcher means one fault: a case that trips a second rule fails here as well.
      EXPECT_THAT(check.faults, testing::ElementsAre(testing::HasSubstr(fault))) << prop;
    } else {
      EXPECT_THAT(check.faults, testing::IsEmpty()) << prop;
    }
  }
}

TEST_F(DelphyCastleRulesTest, AFireCircleNeedsExactlyOneThroneRoomFloorInItsScene) {
  constexpr char kCircle[] = R"({"name": "Circle", "HellFireInteractable": {}})";
  constexpr char kFloor[] =
      R"({"name": "Floor", "tag": "delphy_castle_1_throne_room", "MeshRenderer": {"mesh": "Floor"}})";
  // The number is how many floors the prefab holds. Doubled braces are fmt's escape for a single
  // one; kCircle and kFloor are arguments, so their own braces stay as written.
  const std::pair<std::string, int> cases[] = {
      {fmt::format(R"({{"children": [{}, {}]}})", kCircle, kFloor), 1},
      {fmt::format(R"({{"children": [{}]}})", kCircle), 0},
      {fmt::format(R"({{"children": [{}, {}, {}]}})", kCircle, kFloor, kFloor), 2}};
  Start();
  for (int number = 0; const auto& [objects, floors] : cases) {
    const std::string path = fmt::format("Tests/DelphyHall{}", ++number);
    AddResource(path + ".prefab", objects);
    const auto scene = Resources().Load<Template>(path)->Build();
    // This check also gets a path ending in ".scene", which the prop cases above do without.
    SceneCheck check{.scene = *scene, .path = path + ".scene"};
    CheckDelphyCastle(check);
    if (floors == 1) {
      EXPECT_THAT(check.faults, testing::IsEmpty()) << objects;
    } else {
      // The fault has to name the count it found, "the scene has 0" or "the scene has 2", so a
      // missing floor and a doubled one are told apart.
      EXPECT_THAT(check.faults, testing::ElementsAre(testing::HasSubstr(fmt::format("the scene has {}", floors))));
    }
  }
}

}  // namespace
}  // namespace Vantel::Playset::DelphyCastle
