/*
 * Checks that the compiler refuses assets that name something unknown or out of their reach, and
 * that the message leads to the file. Each test writes scenes, prefabs or pictures as sources and
 * compares the text that Build gives, which is empty when all is accepted. Several tests first
 * build a good tree and then add the bad files, so that a new problem can come only from those.
 * The folders and the rules are members of the fixture, and a change to them counts from the next
 * Build.
 */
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
    // The part that excludes line breaks ties the detail to the file's own line, so that the
    // message of another file can't satisfy it.
    EXPECT_THAT(problems, testing::ContainsRegex(file + ": [^\n]*" + detail));
  }
  // Nothing has changed, yet the second build has to repeat the problems; a failed check must not
  // be remembered as done.
  EXPECT_EQ(Build(), problems);
}

TEST_F(Checking, APackageReachesItsOwnAssetsAndTheEmbeddedOnesOnly) {
  Source("resources/Shared.svg", kDot);
  Source("packages/farm/Own.svg", kDot);
  Source("packages/farm/Farm.scene", R"([{"Cutout": {"sprite": "Own#dot"}}, {"Cutout": {"sprite": "Shared#dot"}}])");
  ASSERT_EQ(Build(), "");

  // Own.svg belongs to the farm package, so the name that worked there is unknown in the pond
  // package.
  Source("packages/pond/Pond.prefab", R"({"Cutout": {"sprite": "Own#dot"}})");
  EXPECT_THAT(Build(), AllOf(HasSubstr("packages/pond/Pond.prefab: "), HasSubstr("there is no Sprite \"Own#dot\"")));
}

TEST_F(Checking, FixturesAreCheckedOverTheAppsOwnData) {
  Source("resources/Shared.svg", kDot);
  ASSERT_EQ(Build(), "");
  // The app's output becomes the base of a second build with other sources. The new value is
  // complete before it is assigned, so `folders.output` on the right is still the app's.
  // Shared.svg is not among the fixtures and can be found only through the base.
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
  // The second camera sits under an inactive object. If the rule saw active objects only, it would
  // count 1 and stay silent.
  Source("resources/Bad.scene", R"([{"Camera": {}}, {"active": false, "children": [{"Camera": {}}]}])");
  // The rule reports just the count, and the path of the scene is put in front of it. Equality
  // also shows that Good.scene gives no problem.
  EXPECT_EQ(Build(), (folders.sources / "resources/Bad.scene").string() + ": 2 cameras");
}

TEST_F(Checking, AWorldNamesOnlyItsOwnAssetsAndTheSharedOnes) {
  Source("catalogue.json", "{}");
  // These entries make Farm and Pond the folders of two worlds, so what lies in them belongs to a
  // world and the rest is shared.
  Source("playsets.json", R"([{"id": "farm.Pack1.Playsets.farm", "template": "Farm/World", "image": "Farm/Art#dot"},
                               {"id": "pond.Pack1.Playsets.pond", "template": "Pond/World", "image": "Pond/Art#dot"}])");
  for (const char* art : {"resources/Shared.svg", "resources/Farm/Art.svg", "resources/Pond/Art.svg"})
    Source(art, kDot);
  Source("resources/Farm/World.prefab", R"({"Cutout": {"sprite": "Farm/Art#dot"}, "children": [
    {"Cutout": {"sprite": "Shared#dot"}}, {"template": "Farm/Duck"}]})");
  // The name is in lower case on purpose: it has to find Farm/Art.svg and count as an asset of the
  // same world.
  Source("resources/Farm/Duck.prefab", R"({"Cutout": {"sprite": "farm/art#dot"}})");
  Source("resources/Pond/World.prefab", R"({"Cutout": {"sprite": "Pond/Art#dot"}})");
  Source("resources/Scenes/Farm.scene", R"([{"template": "Farm/World"}, {"Cutout": {"sprite": "Shared#dot"}}])");
  // A file outside the worlds and the kit, such as this menu, may name the assets of both worlds.
  Source("resources/Menu/Chooser.prefab", R"({"children": [{"Cutout": {"sprite": "Farm/Art#dot"}},
                                                            {"Cutout": {"sprite": "Pond/Art#dot"}}]})");
  ASSERT_EQ(Build(), "");

  // Each entry holds a file, its text and the message expected after its path. The last one lies
  // in a package, where the folder Pond marks the world just as it does among the resources.
  const std::tuple<const char*, const char*, const char*> refused[] = {
      {"resources/Farm/Pen.prefab", R"({"children": [{"template": "Pond/World"}]})",
       "a file of the world \"farm\" names \"Pond/World\" of the world \"pond\""},
      {"resources/Playset/Kit/Puff.prefab", R"({"Cutout": {"sprite": "Farm/Art#dot"}})",
       "the kit names \"Farm/Art#dot\" of the world \"farm\""},
      {"resources/Scenes/Both.scene", R"([{"template": "Farm/World"}, {"template": "Pond/World"}])",
       "a scene names the assets of two worlds, \"Farm/World\" and \"Pond/World\""},
      {"packages/playset_pond/Pond/Reeds.prefab", R"({"Cutout": {"sprite": "Farm/Art#dot"}})",
       "a file of the world \"pond\" names \"Farm/Art#dot\" of the world \"farm\""},
  };
  for (const auto& [file, text, message] : refused) Source(file, text);
  const std::string problems = Build();
  for (const auto& [file, text, message] : refused) {
    EXPECT_THAT(problems, HasSubstr((folders.sources / file).string() + ": " + message)) << file;
  }
  // Four problems joined by line breaks hold three breaks. A fourth break would mean that one of
  // the files accepted above is now refused.
  EXPECT_EQ(std::ranges::count(problems, '\n'), 3) << problems;
}

}  // namespace
}  // namespace AssetCompiler
