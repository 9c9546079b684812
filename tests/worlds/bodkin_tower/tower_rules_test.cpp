/*
 * Checks that the tower's scene rules accept props that can work and name the fault in those that
 * cannot, by building each prop as a small template and running CheckBodkinTower over it.
 */
#include "journey/app_test.h"
#include "platform/scene/template.h"
#include "worlds/bodkin_tower/bodkin_tower_rules.h"

namespace Vantel::Playset::BodkinTower {
namespace {

using TowerRulesTest = AppTest;

TEST_F(TowerRulesTest, ATowerWhosePropsCouldNotPlayIsRefused) {
  // Each prop is paired with a part of the expected fault, or with nullptr if it must pass. Many
  // faulty props differ from a good one in a single point, such as a lift angle of -20 instead of
  // 20, so that the fault can have no other cause.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"layer": 12, "BrickPile": {}})", nullptr},
      {R"({"layer": 0, "BrickPile": {}})", "must lie on layer 12"},
      {R"({"children": [{"name": "Bucket"}], "DiggerTruckBucket": {"bucket": "Bucket", "maxLiftAngle": 20}})", nullptr},
      {R"({"children": [{"name": "Bucket"}], "DiggerTruckBucket": {"bucket": "Bucket", "maxLiftAngle": -20}})",
       "lift angle must be above 0"},
      {R"({"DiggerTruckBucket": {}})", "the bucket that it moves"},
      {R"({"DiscoLighting": {"discoColors": ["#ff0000"]}})", nullptr},
      {R"({"DiscoLighting": {"discoColors": []}})", "needs a colour"},
      {R"({"children": [{"name": "Picture"}], "Balloon": {"thisTransform": "."},
          "WobbleOnTapInteractable": {"thisTransform": "Picture"}})",
       nullptr},
      {R"({"Balloon": {"thisTransform": "."}, "WobbleOnTapInteractable": {}})", "a wobble with the picture"},
      {R"({"children": [{"name": "Picture"}], "Balloon": {}, "WobbleOnTapInteractable": {"thisTransform": "Picture"}})",
       "the balloon that it moves"},
      {R"({"TrainController": {}})", "the train that it moves"},
      {R"({"DiggerTruck": {}})", "the body that it moves"},
  };
  Start();
  for (int number = 0; const auto& [prop, fault] : cases) {
    // The counter gives each prop a path of its own, from TowerProp1 onwards.
    const std::string path = fmt::format("Tests/TowerProp{}", ++number);
    AddResource(path + ".prefab", prop);
    const auto scene = Resources().Load<Template>(path)->Build();
    // A new check for each prop keeps faults from adding up across cases.
    SceneCheck check{.scene = *scene};
    CheckBodkinTower(check);
    if (fault) {
      // Exactly one fault is allowed, so a rule that also complains about something else fails
      // here.
      EXPECT_THAT(check.faults, testing::ElementsAre(testing::HasSubstr(fault))) << prop;
    } else {
      EXPECT_THAT(check.faults, testing::IsEmpty()) << prop;
    }
  }
}

}  // namespace
}  // namespace Vantel::Playset::BodkinTower
