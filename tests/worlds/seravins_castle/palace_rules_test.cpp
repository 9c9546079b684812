/*
 * Builds one small prefab after another from JSON text, runs CheckSeravinsCastle over the built
 * scene and compares the faults it gathers with what the case expects. A case pairs the prefab
 * with a fragment of its fault text, or with nullptr when the prefab has to pass. A faulty case
 * must yield exactly one fault, so a new case should break one rule and keep the others.
 */
#include "worlds/seravins_castle/palace_rules.h"

#include "journey/app_test.h"
#include "platform/scene/template.h"

namespace Vantel::Playset::SeravinCastle {
namespace {

using PalaceRulesTest = AppTest;

TEST_F(PalaceRulesTest, APalaceWhosePropsCouldNotPlayIsRefused) {
  constexpr char kHoles[] =
      R"({"children": [{"name": "A", "TappableInteractable": {}}, {"name": "B", "TappableInteractable": {}},
    {"name": "Mouse", "NavigationAgent": {}}],
    "MouseInteractable": {"mouseAgent": "Mouse", "navMeshData": {"points": [[0, 0, 0]]}, %s}})";
  constexpr char kTorch[] = R"({"TorchInteractable": {%s}, "AudioSourceAsset": {"Assets": {%s}}})";
  // Each part takes the place of the first %s still left, so parts are given from left to right.
  // With more parts than places, find returns npos and replace throws.
  const auto with = [](const char* text, std::initializer_list<const char*> parts) {
    std::string out = text;
    for (const char* part : parts) out.replace(out.find("%s"), 2, part);
    return out;
  };
  constexpr char kToggle[] = R"("sfx_moldric_torch": {"Toggle": ["boing", "pop", "pop"]})";
  // Mouse holes count from zero: with two of them, an initialMouseHole of 2 is the first value out
  // of range.
  const std::pair<std::string, const char*> cases[] = {
      {with(kHoles, {R"("mouseHoles": [{"hitBox": "A"}, {"hitBox": "B"}])"}), nullptr},
      {with(kHoles, {R"("mouseHoles": [{"hitBox": "A"}])"}), "two holes at least"},
      {with(kHoles, {R"("mouseHoles": [{"hitBox": "A"}, {"hitBox": "B"}], "initialMouseHole": 2)"}),
       "starts in hole 2, of 2"},
      {with(kHoles, {R"("mouseHoles": [{"hitBox": "A"}, {}])"}), "its tap area"},
      {R"({"DungeonSecretDoor": {"keyFrames": [{"timeValue": 0}, {"timeValue": 1}]}})", nullptr},
      {R"({"DungeonSecretDoor": {}})", "one key frame at least"},
      {R"({"DungeonSecretDoor": {"keyFrames": [{"timeValue": 1}, {"timeValue": 0}]}})", "key frame 1 comes before"},
      {with(kTorch, {R"("roomTag": "Lair")", kToggle}), nullptr},
      {with(kTorch, {R"("roomTag": "")", kToggle}), "the tag of its room"},
      {with(kTorch, {R"("roomTag": "Lair")", R"("sfx_moldric_torch": "boing")"}), "its three clips"},
      {with(kTorch, {R"("roomTag": "Lair")", R"("sfx_moldric_torch": {"Toggle": ["boing", "pop"]})"}),
       "its three clips"},
      {R"({"Curtains": {}})", "the tag of its room"},
      {R"({"SinkTapInteractable": {}})", "\"sfx_kitchen_sink\" needs a switched sound"},
  };
  Start();
  for (int number = 0; const auto& [prop, fault] : cases) {
    // A number in the path gives each case a resource of its own, so no two prefabs share a name.
    const std::string path = fmt::format("Tests/PalaceProp{}", ++number);
    AddResource(path + ".prefab", prop);
    const auto scene = Resources().Load<Template>(path)->Build();
    SceneCheck check{.scene = *scene};
    CheckSeravinsCastle(check);
    if (fault) {
      // ElementsAre with a single matcher also fails on a second, unexpected fault, which a plain
      // search through the list would let by.
      EXPECT_THAT(check.faults, testing::ElementsAre(testing::HasSubstr(fault))) << prop;
    } else {
      EXPECT_THAT(check.faults, testing::IsEmpty()) << prop;
    }
  }
}

}  // namespace
}  // namespace Vantel::Playset::SeravinCastle
