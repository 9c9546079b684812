/*
 * Builds scene objects from JSON texts and checks what the reader makes of them: overrides on
 * placed templates, references by name, bound event calls, error messages, type names, rectangles
 * and changes of parent. The small component types at the top describe their fields and methods to
 * a Schema, and the names given there are the keys that the JSON uses. The fixture registers Tune,
 * Toy and Chime and adds a tune asset and a Chime prefab; types with clashing short names are
 * registered only by the test that needs them, so the other tests do not meet them.
 */
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

// The values neither start at 0 nor follow each other, so a name has to be turned into its value;
// its position in the list would be wrong.
enum class Mood { Sleepy = -1, Merry = 4 };

struct Tune final : DataAsset {
  static void Describe(Schema<Tune>& schema) { schema.Field("notes", &Tune::notes); }
  std::vector<int> notes;
};

// Chime derives from this and lists neither mood nor Hold in its own Describe, yet the prefab sets
// the one and binds the other on a Chime, so described members must be found through the base too.
struct Toy : Component {
  static void Describe(Schema<Toy>& schema) {
    schema.Field("mood", &Toy::mood);
    schema.Method("Hold", &Toy::Hold);
  }
  void Hold(Ref<SceneObject> object) { held = object; }

  Mood mood = Mood::Sleepy;
  // Not described, so no JSON key can set it; it shows which object a bound call handed to Hold.
  Ref<SceneObject> held;
};

struct Chime final : Toy {
  // Neither a component nor registered with Types(): it is read in place, as an element of rods,
  // through its own Describe.
  struct Rod {
    static void Describe(Schema<Rod>& schema) {
      schema.Field("pivot", &Rod::pivot);
      schema.Field("swing", &Rod::swing);
    }
    Ref<Transform> pivot;
    Curve swing;
  };

  static void Describe(Schema<Chime>& schema) {
    schema.Field("rods", &Chime::rods);
    schema.Field("tune", &Chime::tune);
    schema.Field("wind", &Chime::wind);
    schema.Field("volume", &Chime::volume);
    schema.Field("onRing", &Chime::onRing);
    schema.Method("SetVolume", &Chime::SetVolume);
  }
  void SetVolume(float value) { volume = value; }

  std::vector<Rod> rods;
  // In JSON this is either the path of an asset, which is then shared, or an object with fields,
  // which gives this Chime a tune of its own.
  Shared<Tune> tune;
  Ref<SceneObject> wind;
  float volume = 1;
  Event<float> onRing;
};

// Two worlds' types of one short name, and a type whose full name is another's short one.
struct Struck : Component {
  static void Describe(Schema<Struck>& schema) {
    schema.Field("loud", &Struck::loud);
    schema.Field("partner", &Struck::partner);
  }
  float loud = 0;
  Ref<Component> partner;
};
namespace Fair {
struct Gong final : Struck {};
struct Drum final : Component {};
}  // namespace Fair
namespace Sea::Pond {
struct Gong final : Struck {};
}  // namespace Sea::Pond
struct Drum final : Component {};

class SceneFileTest : public EngineTest {
 protected:
  SceneFileTest() {
    Types().Add<Tune, Toy, Chime>();
    AddResource("Tunes/Calm.asset", R"({"type": "Tune", "notes": [1, 2]})");
    // The three bindings of onRing differ: a bare method name takes the event's own float, Hold
    // gets a named object, and Rod:SetActive is called on another object with a fixed false. The
    // tune's path differs from the added resource in case and lacks the extension.
    AddResource("Chime.prefab", R"({"name": "Chime",
      "Chime": {"mood": "Merry", "tune": "tunes/CALM", "rods": [{"pivot": "Rod", "swing": [0, 10, 0]}],
                "onRing": ["SetVolume", {"call": "Hold", "with": "Rod"}, {"call": "Rod:SetActive", "with": false}]},
      "children": [{"name": "Hook", "children": [{"name": "Rod", "position": [0, -1]}]}]})");
  }
};

TEST_F(SceneFileTest, PlacedTemplatesTakeOverridesAndKeepTheirOwnReferences) {
  // Overrides lie in layers: the prefab, then the keys beside "template", then those of each entry
  // in "copies". Right thus keeps the mood of the prefab and the wind of the middle layer, but has
  // a tune of its own.
  const auto porch = Make(R"({"name": "Porch", "children": [
    {"template": "Chime", "Chime": {"wind": "Wind"}, "copies": [
      {"name": "Left"},
      {"name": "Right", "position": [3, 0], "Chime": {"tune": {"notes": [7]}}, "with": {"Rod": {"position": [0, -2]}}}]},
    {"name": "Wind"}]})");
  const auto chimes = porch->GetComponentsInChildren<Chime>();
  ASSERT_EQ(chimes.size(), 2);
  EXPECT_EQ(chimes[0]->rods[0].pivot->Position(), Vec3(0, -1, 0));
  // "with" replaces the rod's (0, -1) by (0, -2), and Right itself stands at (3, 0), which makes
  // (3, -2). Left's rod, checked above, is untouched by this.
  EXPECT_EQ(chimes[1]->rods[0].pivot->Position(), Vec3(3, -2, 0));
  // The very same object is expected, not an equal one: a tune named by its path is shared with
  // whoever else loads it.
  EXPECT_EQ(chimes[0]->tune, Resources().Load<Tune>("Tunes/Calm"));
  EXPECT_EQ(chimes[1]->tune->notes, std::vector{7});
  EXPECT_EQ(chimes[1]->mood, Mood::Merry);
  EXPECT_EQ(chimes[1]->wind, porch->FindChild("Wind"));
  // The three values of the curve stand at times 0, 0.5 and 1, so 0.25 is halfway between 0 and
  // 10.
  EXPECT_FLOAT_EQ(chimes[1]->rods[0].swing.Evaluate(0.25f), 5);
}

TEST_F(SceneFileTest, ACopyLeadsItsInnerReferencesAndBoundCallsIntoItself) {
  const auto original = Make(R"({"template": "Chime"})")->GetComponent<Chime>();
  // This object lies outside the tree that is copied, unlike the rod, so the copy must go on
  // pointing at the same one.
  original->wind = SceneObject::Create("Wind");
  const auto copy = Instantiate(original->Object(), {5, 0, 0}, {})->GetComponent<Chime>();
  copy->onRing.Raise(0.25f);

  // Raise has already switched the rod off through the bound SetActive, so this also needs
  // FindChild to find inactive objects.
  const auto rod = copy->Object()->FindChild("Hook/Rod");
  EXPECT_EQ(copy->rods[0].pivot, rod->GetTransform());
  EXPECT_EQ(rod->GetTransform()->Position(), Vec3(5, -1, 0));
  EXPECT_EQ(copy->wind, original->wind);
  EXPECT_EQ(copy->held, rod);
  EXPECT_FALSE(rod->IsActive());
  EXPECT_EQ(copy->volume, 0.25f);
  // Had the copied event still been bound to the original, the 0.25 would have arrived here.
  EXPECT_EQ(original->volume, 1);
}

TEST_F(SceneFileTest, MistakesAreRefusedWithTheirPlace) {
  // The template contains itself, so building it would never end. Adding it is accepted; the
  // refusal comes when it is used.
  AddResource("Ring.prefab", R"({"children": [{"template": "Ring"}]})");
  // Each first text becomes further keys of the object B under A, hence the places that begin with
  // A/B. "Hold" alone is refused because the event carries a float and Hold takes an object.
  const std::pair<const char*, const char*> cases[] = {
      {R"("Bell": {})", "test.prefab: A/B: there is no type \"Bell\""},
      {R"("postion": [0, 0])", "A/B: an object has no key \"postion\""},
      {R"("Chime": {"loudness": 1})", "A/B: Chime: there is no field \"loudness\""},
      {R"("Chime": {"mood": "Cross"})", "mood: Mood has no value \"Cross\""},
      {R"("Chime": {"rods": [{"pivot": "Nowhere"}]})", "rods: 0: pivot: there is no object \"Nowhere\""},
      {R"("Chime": {"wind": "C"}, "children": [{"name": "C"}, {"name": "C"}])", "\"C\" may be"},
      {R"("Chime": {"tune": "Tunes/Wild"})", "there is no DataAsset \"Tunes/Wild\""},
      {R"("Chime": {"onRing": "A:Fly"})", "\"A\" has no method \"Fly\""},
      {R"("Chime": {"onRing": "Hold"})", "\"Hold\" needs an argument"},
      {R"("Chime": {}, "Chime": {})", "stands twice"},
      {R"("template": "Chime", "with": {"Nail": {}})", "there is no object \"Nail\""},
      {R"("template": "Ring")", "in a ring"},
  };
  for (const auto& [keys, message] : cases) {
    const std::string json = fmt::format(R"({{"name": "A", "children": [{{"name": "B", {}}}]}})", keys);
    EXPECT_THAT([&] { Make(json); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
  // A refused text must leave nothing behind, not even the outer object, whose own keys were fine.
  EXPECT_FALSE(FindObject("A"));
}

TEST_F(SceneFileTest, TypesThatShareAShortNameAreNamedByTheirNamespaces) {
  Types().Add<Struck, Fair::Gong, Sea::Pond::Gong, Fair::Drum, Drum>();
  // Drum passes although Fair.Drum ends in it too, because it is the full name of one type. Gong
  // is nobody's full name and fits two types, so it is the one refused.
  EXPECT_THAT([&] { Make(R"({"name": "A", "children": [{"name": "B", "Drum": {}, "Gong": {}}]})"); },
              testing::ThrowsMessage<std::runtime_error>(
                  HasSubstr("test.prefab: A/B: \"Gong\" may be Fair.Gong or Sea.Pond.Gong: name it in full")));

  AddResource("Gongs.prefab", R"({"name": "Gongs", "Sea.Pond.Gong": {"loud": 1}, "Fair.Gong": {"loud": 2}})");
  const auto gongs = Make(R"({"template": "Gongs", "Drum": {}, "Pond.Gong": {"loud": 3, "partner": ".@Fair.Gong"}})");
  ASSERT_EQ(gongs->GetComponents<Sea::Pond::Gong>().size(), 1);
  EXPECT_EQ(gongs->GetComponent<Sea::Pond::Gong>()->loud, 3);
  EXPECT_EQ(gongs->GetComponent<Sea::Pond::Gong>()->partner, gongs->GetComponent<Fair::Gong>());
  EXPECT_EQ(gongs->GetComponent<Fair::Gong>()->loud, 2);
  EXPECT_TRUE(gongs->GetComponent<Drum>() && !gongs->GetComponent<Fair::Drum>());

  // A null takes away a component that the template brought.
  const auto fair = Make(R"({"template": "Gongs", "Pond.Gong": null, "Fair.Drum": {}})");
  EXPECT_FALSE(fair->GetComponent<Sea::Pond::Gong>());
  EXPECT_TRUE(fair->GetComponent<Fair::Drum>() && !fair->GetComponent<Drum>());
}

TEST_F(SceneFileTest, RectanglesFollowTheirParent) {
  const auto panel = Make(R"({"size": [400, 200], "children": [
    {"name": "Corner", "anchor": "top-right", "at": [-30, -20], "size": [40, 20]},
    {"name": "Inner", "margin": [10, 20, 30, 40]}]})");
  // The panel now spans -300 to 300 and -200 to 200. Corner's middle is (300 - 30, 200 - 20) =
  // (270, 180), so its rectangle starts at (250, 170). Inner's margins count left, bottom, right,
  // top: -300 + 10, -200 + 20, 300 - 30, 200 - 40.
  panel->GetRectTransform()->SetSize({600, 400});
  EXPECT_EQ(panel->FindChild("Corner")->GetRectTransform()->WorldRect(), (Rect{250, 170, 40, 20}));
  EXPECT_EQ(panel->FindChild("Inner")->GetRectTransform()->WorldRect(), Rect::Between({-290, -180}, {270, 160}));
}

TEST_F(SceneFileTest, ChangingTheParentKeepsTheLookAlsoUnderAMirrorAndNeverMakesANaN) {
  const auto figure = Make(R"({"position": [1, 2, 3], "rotation": [10, 20, 30], "scale": [2, 3, 2]})");
  const Transform& transform = *figure->GetTransform();
  const Mat4 before = transform.LocalToWorld();
  // The parent's scale is equally large on each axis and only mirrored, so no shear arises and a
  // position, rotation and scale can still reproduce the old matrix.
  figure->SetParent(Make(R"({"position": [5, 0, 1], "rotation": [0, 40, 15], "scale": [-2, 2, 2]})"));
  for (int column = 0; column < 4; ++column)
    EXPECT_LT(glm::distance(transform.LocalToWorld()[column], before[column]), 1e-4);

  // A scale of zero has no inverse, so the old look cannot be kept here; only finite numbers are
  // asked for.
  figure->SetParent(Make(R"({"scale": 0})"));
  EXPECT_TRUE(std::isfinite(glm::length(transform.LocalPosition() + transform.LocalScale())));
}

}  // namespace
