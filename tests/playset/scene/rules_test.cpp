/*
 * Breaks the garden's world in one way at a time and expects CheckPlayset to name the fault.
 */
#include "platform/assets/resources.h"
#include "platform/scene/template.h"
#include "playset/playset_test.h"
#include "playset/scene/playset_rules.h"

namespace {

using PlaysetRulesTest = PlaysetTest;

TEST_F(PlaysetRulesTest, AWorldThatForgetsSomethingIsRefused) {
  // Each change is paired with a part of the message it must cause. A backdrop 20 wide is too
  // narrow for a 20:9 screen, for example, and one only 15 high is too low for 4:3.
  const std::pair<const char*, const char*> cases[] = {
      {R"("with": { "Intro": { "CameraIntroAnimation": null } })", "one CameraIntroAnimation"},
      {R"("children": [{ "template": "Playset/CameraRig" }])", "one CameraBounds, and this has 2"},
      {R"("with": { "CameraRig": { "CameraBounds": { "rectSize": [20, 18] } } })", "at 20:9"},
      {R"("with": { "CameraRig": { "CameraBounds": { "rectSize": [56, 15] } } })", "at 4:3"},
      {R"("with": { "Lawn": { "layer": "Solid" } })", "on the layer Ground"},
      {R"("children": [{ "name": "Stool", "layer": "Slots", "BoxCollider": {} }])", "Stool lies on the layer Slots"},
      {R"("children": [{ "name": "Café", "SlotInteractable": {} }])", "is not ASCII"},
      {R"("children": [{ "name": "Seat", "SlotInteractable": {}, "copies": [{}, {}] }])", "two slots have the id"},
  };
  StartGarden();
  for (int number = 0; const auto& [change, fault] : cases) {
    // A path for each case, World1 to World8, keeps one world from replacing another.
    const std::string path = fmt::format("World{}", ++number);
    AddResource(path + ".prefab", fmt::format(R"({{ "template": "Embedded/Garden/World", {} }})", change));
    const auto scene = Resources().Load<Template>(path)->Build();
    SceneCheck check{.scene = *scene};
    Vantel::Playset::CheckPlayset(check);
    // Other faults may be listed too.
    EXPECT_THAT(check.faults, testing::Contains(testing::HasSubstr(fault)));
  }
}

}  // namespace
