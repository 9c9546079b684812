#include "platform/graphics/camera.h"
#include "tools/compiler_test.h"

namespace AssetCompiler {
namespace {

using testing::AllOf;
using testing::HasSubstr;

using Checking = CompilerTest;

constexpr std::string_view kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><g id="dot"><circle r="4"/></g></svg>)";

TEST_F(Checking, EveryBadFileIsNamedWithThePlaceInIt) {
  Source("resources/Farm.scene", R"([{"name": "Barn", "children": [{"name": "Door", "Cutout": {"sprit": "x"}}]}])");
  Source("resources/Pig.prefab", R"({"name": "Pig", "Oinker": {}})");
  Source("resources/Mud.material", R"({"shader": "Squelch"})");
  Source("resources/Feed.asset", R"({"type": "Turnips"})");
  Source("resources/Wet.shader", "vec4 Shade() { return puddle; }");
  Source("resources/Scenes/SceneList.json", R"(["Field"])");
  const std::string problems = Build();
  for (const auto& [file, detail] : std::map<std::string, std::string>{{"Farm.scene", "Barn/Door.*sprit"},
                                                                       {"Pig.prefab", "Oinker"},
                                                                       {"Mud.material", "Squelch"},
                                                                       {"Feed.asset", "Turnips"},
                                                                       {"Wet.shader", "puddle"},
                                                                       {"SceneList.json", "Field"}}) {
    EXPECT_THAT(problems, testing::ContainsRegex(file + ": [^\n]*" + detail));
  }
  EXPECT_EQ(Build(), problems);
}

TEST_F(Checking, APackageReachesItsOwnAssetsAndTheEmbeddedOnesOnly) {
  Source("resources/Shared.svg", kDot);
  Source("packages/farm/Own.svg", kDot);
  Source("packages/farm/Farm.scene", R"([{"Cutout": {"sprite": "Own#dot"}}, {"Cutout": {"sprite": "Shared#dot"}}])");
  ASSERT_EQ(Build(), "");

  Source("packages/pond/Pond.prefab", R"({"Cutout": {"sprite": "Own#dot"}})");
  EXPECT_THAT(Build(), AllOf(HasSubstr("packages/pond/Pond.prefab: "), HasSubstr("there is no Sprite \"Own#dot\"")));
}

TEST_F(Checking, FixturesAreCheckedOverTheAppsOwnData) {
  Source("resources/Shared.svg", kDot);
  ASSERT_EQ(Build(), "");
  folders = {
      .sources = root / "fixtures", .output = root / "test-data", .cache = folders.cache, .base = folders.output};
  Source("resources/Fixture.prefab", R"({"Cutout": {"sprite": "Shared#dot"}})");
  EXPECT_EQ(Build(), "");
}

TEST_F(Checking, ARuleSeesInactiveObjectsToo) {
  rules = {[](SceneCheck& check) {
    if (const auto count = check.Components<Camera>().size(); count != 1) check.Report("{} cameras", count);
  }};
  Source("resources/Good.scene", R"([{"Camera": {}}])");
  Source("resources/Bad.scene", R"([{"Camera": {}}, {"active": false, "children": [{"Camera": {}}]}])");
  EXPECT_EQ(Build(), (folders.sources / "resources/Bad.scene").string() + ": 2 cameras");
}

}  // namespace
}  // namespace AssetCompiler
