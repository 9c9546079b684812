/*
 * Builds small props from JSON, runs the castle's scene check on each and compares the faults it
 * reports with the expected one. The props come in groups, one for each kind of component, where
 * an accepted prop stands beside ones that lack a single thing, so a refusal can be traced to that
 * thing.
 */
#include "worlds/wrennas_castle/castle_rules.h"

#include "journey/app_test.h"
#include "platform/scene/template.h"
#include "support/matchers.h"

namespace Vantel::Playset::WrennasCastle {
namespace {

using WrennasCastleRulesTest = AppTest;

TEST_F(WrennasCastleRulesTest, ACastleWhosePropsCouldNotPlayIsRefused) {
  // Inserted as an argument and not used as a format itself, so its braces stay single, unlike
  // those of the critter below.
  constexpr char kLamp[] = R"({"name": "Lamp", "TappableInteractable": {}})";
  // The two placeholders take the follower and the mode. A path of "." names the prop itself, so
  // giving "." as the follower too points at something that is not one of its children.
  static constexpr char kCritter[] = R"({{"WayPath": {{"points": [[0, 0], [1, 0], [2, 0], [3, 0]]}},
      "PathFollowingCritter": {{"path": ".", "pathFollower": "{}", "mode": "{}", "appearanceTime": {{"maximum": 2}}}},
      "children": [{{"name": "Runner"}}]}})";
  // The second member is a part of the fault's text, or null for a prop that must pass without
  // faults.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"children": [{"name": "Floor", "children": [{"name": "Slot", "DefaultSlotInteractable": {}}]}],
          "Piano": {"stickerSlotContainer": "Floor"}})",
       nullptr},
      {R"({"children": [{"name": "Floor"}], "Piano": {"stickerSlotContainer": "Floor"}})", "needs dance slots"},
      {R"({"Piano": {}})", "needs dance slots"},
      {fmt::format(R"({{"children": [{}], "BallroomChandelierLighting": {{"roomTag": "Ballroom",
          "lights": [{{"trigger": "Lamp"}}], "transitionColor": ["#ffffff", "#000000"]}}}})",
                   kLamp),
       nullptr},
      {fmt::format(R"({{"children": [{}], "BallroomChandelierLighting": {{"roomTag": "Ballroom",
          "lights": [{{"trigger": "Lamp"}}]}}}})",
                   kLamp),
       "its lit and its dark colour"},
      {R"({"BallroomChandelierLighting": {"roomTag": "Ballroom", "lights": [{}], "transitionColor": ["#ffffff", "#000000"]}})",
       "needs a trigger"},
      {fmt::format(R"({{"children": [{}], "DarkenedRoom": {{"roomTag": "Library", "lights": [{{"trigger": "Lamp"}}],
          "defaultRoomColor": "#404040"}}}})",
                   kLamp),
       nullptr},
      {fmt::format(
           R"({{"children": [{}], "DarkenedRoom": {{"lights": [{{"trigger": "Lamp"}}], "defaultRoomColor": "#404040"}}}})",
           kLamp),
       "the tag of the room"},
      {fmt::format(
           R"({{"children": [{}], "DarkenedRoom": {{"roomTag": "Library", "lights": [{{"trigger": "Lamp"}}]}}}})",
           kLamp),
       "dark and lit colours are the same"},
      {R"({"DarkenedRoom": {"roomTag": "Library", "defaultRoomColor": "#404040"}})", "a lamp entry"},
      {R"({"GradientLightFlash": {"roomTag": "Kitchen", "lightGradient": ["#ffffff", "#ff0000"]}})", nullptr},
      {R"({"GradientLightFlash": {"roomTag": "Kitchen"}})", "two colours at least"},
      {R"({"GradientLightFlash": {"lightGradient": ["#ffffff", "#ff0000"]}})", "the tag of its room"},
      {fmt::format(R"({{"children": [{}, {{"name": "Dome"}}],
          "ToggleSceneObjectInteractable": {{"trigger": "Lamp", "togglingObject": "Dome"}}}})",
                   kLamp),
       nullptr},
      {fmt::format(R"({{"children": [{}], "ToggleSceneObjectInteractable": {{"trigger": "Lamp"}}}})", kLamp),
       "the object it shows"},
      {fmt::format(kCritter, "Runner", "Loop"), nullptr},
      {fmt::format(kCritter, ".", "PingPong"), "a follower among its children"},
      {fmt::format(kCritter, "Runner", "Once"), "in Loop or PingPong"},
  };
  Start();
  // Each prop is stored under a number of its own, beginning with 1, so loading one cannot bring
  // back the one before it.
  for (int number = 0; const auto& [prop, fault] : cases) {
    const std::string path = fmt::format("Tests/WrennaProp{}", ++number);
    AddResource(path + ".prefab", prop);
    const auto scene = Resources().Load<Template>(path)->Build();
    // A fresh check for every prop; faults left over from an earlier one would spoil the
    // comparison.
    SceneCheck check{.scene = *scene};
    CheckWrennasCastle(check);
    if (fault) {
      // Demands exactly one fault, so a new prop for this table must break one rule only. The JSON
      // is printed on failure to show which prop it was.
      EXPECT_THAT(check.faults, testing::ElementsAre(testing::HasSubstr(fault))) << prop;
    } else {
      EXPECT_THAT(check.faults, testing::IsEmpty()) << prop;
    }
  }
}

}  // namespace
}  // namespace Vantel::Playset::WrennasCastle
