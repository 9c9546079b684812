/*
 * Builds small props from JSON, runs CheckLorellesCastle over each and compares the faults it
 * collects. A prop that can play must give none, and a broken one exactly one with the expected
 * words in it. The valid variants show that the check does not simply refuse everything.
 */
#include "worlds/lorelles_castle/castle_rules.h"

#include "journey/app_test.h"
#include "platform/scene/template.h"
#include "support/matchers.h"

namespace Vantel::Playset::LorellesCastle {
namespace {

using CastleRulesTest = AppTest;

TEST_F(CastleRulesTest, ARoomWhosePropsCouldNotPlayIsRefused) {
  constexpr char kLamps[] = R"({"children": [{"name": "Lamp", "TappableInteractable": {}}],
    "ColorLightLorellesRoom": {"lights": [{"trigger": "Lamp"}], "lightColors": %s}})";
  // The first gap takes a whole member with its trailing comma, so an empty part leaves the slot
  // out and the JSON stays valid.
  constexpr char kCushion[] = R"({"Wobbler": {}, %s
    "SlotBounceInteractable": {"bouncingObject": ".", "bounceCurve": %s}})";
  constexpr char kStove[] = R"({"children": [{"name": "Off"}, {"name": "On"}], "Oven": {"sceneObjects": %s}})";
  // Fills the gaps from left to right, since each replacement removes the first "%s" still there.
  // Give exactly one part for each gap: one too many makes replace throw, as find returns npos,
  // and one too few leaves "%s" in the JSON.
  const auto with = [](const char* text, std::initializer_list<const char*> parts) {
    std::string out = text;
    for (const char* part : parts) out.replace(out.find("%s"), 2, part);
    return out;
  };
  // The second value is a piece of the expected fault, or nullptr for a prop that must pass.
  const std::pair<std::string, const char*> cases[] = {
      {with(kLamps, {R"([{"light": "#ff0000", "room": "#00ff00"}])"}), nullptr},
      {with(kLamps, {"[]"}), "1 lamps and 0 colour pairs"},
      {with(kLamps, {R"([{"light": "#ff0000"}, {"light": "#00ff00"}])"}), "1 lamps and 2 colour pairs"},
      {with(kCushion, {R"("DefaultSlotInteractable": {},)", "[0, 1, 0]"}), nullptr},
      {with(kCushion, {R"("DefaultSlotInteractable": {},)", "[0.5, 0.5]"}), "needs two different values"},
      {with(kCushion, {R"("DefaultSlotInteractable": {},)", "[]"}), "needs two different values"},
      {with(kCushion, {"", "[0, 1, 0]"}), "a slot on its own object"},
      {with(kStove, {R"(["Off", "On"])"}), nullptr},
      {with(kStove, {R"(["On"])"}), "two looks at least"},
      {R"({"children": [{"name": "Lid", "TappableInteractable": {}}], "DoorContainer": {"triggers": ["Lid"]},
          "ChestSlot": {"doorContainer": "."}})",
       nullptr},
      {R"({"ChestSlot": {}})", "the lid that hides it"},
  };
  Start();
  for (int number = 0; const auto& [prop, fault] : cases) {
    // Each case gets a path of its own, CastleProp1, CastleProp2 and so on, so that none can be
    // given the template of an earlier one.
    const std::string path = fmt::format("Tests/CastleProp{}", ++number);
    AddResource(path + ".prefab", prop);
    const auto scene = Resources().Load<Template>(path)->Build();
    SceneCheck check{.scene = *scene};
    CheckLorellesCastle(check);
    if (fault) {
      // ElementsAre with one matcher also fails on a second fault.
      EXPECT_THAT(check.faults, testing::ElementsAre(testing::HasSubstr(fault))) << prop;
    } else {
      EXPECT_THAT(check.faults, testing::IsEmpty()) << prop;
    }
  }
}

}  // namespace
}  // namespace Vantel::Playset::LorellesCastle
