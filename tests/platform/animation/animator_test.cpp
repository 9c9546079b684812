/*
 * Animators are built from JSON states, run for a known time and compared with values worked out
 * by hand. `Animate` makes an object with a `Tally`, an animator and a child named Door, and keeps
 * references to the newest of them for the test. Tracks are judged by what they do to the Door,
 * and events by the letters they leave in the tally. The last test does the same for the idle
 * motions, which need no animator.
 */
#include "platform/animation/animator.h"

#include "platform/canvas/image.h"
#include "platform/graphics/cutout.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace {

struct Tally final : Component {
  // An event names its method in JSON, so `Note` must be described here to be found.
  static void Describe(Schema<Tally>& schema) { schema.Method("Note", &Tally::Note); }
  void Note(const std::string& mark) { marks += mark; }

  std::string marks;
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The type has to be known before `Animate` names it in a template.
    Types().Add<Tally>();
  }

  void Animate(std::string_view states) {
    // The Door starts away from the neutral pose, so a track that adds to a value or multiplies it
    // can be told from one that replaces it.
    object = Make(fmt::format(R"({{"Tally": {{}}, "Animator": {{"states": {}}},
        "children": [{{"name": "Door", "position": [1, 2, 3], "rotation": 10, "scale": 2, "Cutout": {{}}}}]}})",
                              states));
    animator = object->GetComponent<Animator>();
    door = object->Child(0)->GetTransform();
  }

  Ref<SceneObject> object;
  Ref<Animator> animator;
  Ref<Transform> door;
};

TEST_F(AnimatorTest, TracksDriveTheirPropertiesAndGiveThemBack) {
  Animate(R"({"Rest": {}, "Show": {"length": 2, "tracks": {
      "Door:move.y": [0, 4], "Door:turn": [0, 40], "Door:grow.x": [[0, 1], [1, 3]], "Door:_Glow": [0, 1],
      "Door:color": ["#000000", "#ff0000"], "Door:active": [[0, true], [1.5, false]],
      "Door:sprite": ["Yard/props#door", "Yard/props#lantern", "Yard/props#door"]}}})");
  const auto cutout = door->GetComponent<Cutout>();
  animator->Play("Show");
  Pass(0.5);
  const Shared<Sprite> firstSprite = cutout->sprite;
  // This lands in the middle of the state. The x of 7 must stay, because no track drives it, while
  // y is overwritten in the next frame.
  door->SetLocalPosition({7, 0, 3});
  Pass(0.5);
  EXPECT_THAT(door->LocalPosition(), IsNear(Vec3(7, 4, 3))) << "x is left to others";
  // One second is half of the length. The turn is 20 on top of the Door's 10, the growth in x is 3
  // times its 2, and the move in y is 2 on top of 2.
  EXPECT_THAT(door->LocalEuler(), IsNear(Vec3(0, 0, 30)));
  EXPECT_THAT(door->LocalScale(), IsNear(Vec3(6, 2, 2)));
  EXPECT_NEAR(cutout->Properties().GetFloat("_Glow"), 0.5, 1e-3);
  EXPECT_NEAR(cutout->color.r, 0.5, 1e-3);
  EXPECT_NE(cutout->sprite, firstSprite);
  // The state has now run for 3 seconds of its 2, hence the normalized time of 1.5. The move stays
  // at its last key: 2 + 4 = 6.
  Pass(2);
  EXPECT_FALSE(door->Object()->IsActive());
  EXPECT_NEAR(door->LocalPosition().y, 6, 1e-3) << "it holds its last pose";
  EXPECT_NEAR(animator->NormalizedTime(), 1.5, 1e-3);

  animator->Play("Rest");
  Frames();
  // Only what the tracks drove goes back: y returns to 2, and x keeps the 7 that was set from
  // outside.
  EXPECT_THAT(door->LocalPosition(), IsNear(Vec3(7, 2, 3)));
  EXPECT_TRUE(door->Object()->IsActive());
  EXPECT_EQ(cutout->color, kWhite);
  EXPECT_EQ(cutout->sprite, nullptr);
  // With no track at work any more, a new scale must survive the next frame.
  door->SetLocalScale(Vec3(9));
  Frames();
  EXPECT_EQ(door->LocalScale(), Vec3(9));
}

TEST_F(AnimatorTest, TracksDriveRectangles) {
  const auto panel =
      Make(R"({"size": [100, 50], "Image": {}, "CanvasGroup": {}, "Animator": {"states": {"In": {"tracks":
      {"at.y": [0, 80], "size.x": [100, 300], "alpha": [1, 0], "fill": [0, 0.5]}}}}})",
           Make(R"({"Canvas": {}})"));
  // No state is chosen, so the first one plays by itself, and a second is enough to reach the last
  // keys. The height of 50 has no track and stays.
  Pass(1);
  EXPECT_THAT(Vec3(panel->GetRectTransform()->AnchoredPosition(), 0), IsNear(Vec3(0, 80, 0)));
  EXPECT_THAT(Vec3(panel->GetRectTransform()->Size(), 0), IsNear(Vec3(300, 50, 0)));
  EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->alpha, 0, 1e-3);
  EXPECT_NEAR(panel->GetComponent<Image>()->fillAmount, 0.5, 1e-3);
}

TEST_F(AnimatorTest, ParametersLeadThroughTransitions) {
  Animate(R"({"Shut": {"next": [{"to": "Open", "when": ["Opened", "Force > 2"], "blend": 1}]},
              "Open": {"length": 4, "speed": 2, "tracks": {"Door:position.x": 5}, "next": {"to": "Shut", "when": "!Opened", "exit": 1}},
              "Knock": {"length": 0.5, "enter": "Knock", "next": "Shut"}})");
  animator->SetTrigger("Knock");
  // Knock lasts 0.5 seconds, so the checks at 0.4 and 0.8 lie on either side of its end.
  Pass(0.4);
  EXPECT_EQ(animator->CurrentState(), "Knock");
  animator->SetBool("Opened", true);
  Pass(0.4);
  EXPECT_EQ(animator->CurrentState(), "Shut") << "the trigger is used up, and one condition is not enough";

  animator->SetFloat("Force", 3);
  // Both conditions hold now. Halfway through the blend of 1 second, x lies halfway between 1 and
  // 5.
  Pass(0.5);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_NEAR(door->LocalPosition().x, 3, 1e-3);
  animator->SetBool("Opened", false);
  // At double speed the length of 4 takes 2 seconds, and the exit at 1 holds the transition back
  // until then. After 0.5 + 1.4 = 1.9 seconds the state is still Open, and 0.2 later it is left.
  Pass(1.4);
  EXPECT_EQ(animator->CurrentState(), "Open");
  EXPECT_EQ(animator->StateLength(), 2);
  Pass(0.2);
  EXPECT_EQ(animator->CurrentState(), "Shut");

  animator->Play("Open");
  animator->SetBool("Opened", true);
  // Switching the object off and on starts the animator afresh, in the first state and with its
  // parameters cleared.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Shut");
  EXPECT_FALSE(animator->GetBool("Opened"));

  // Neither an unknown state nor a parameter in the wrong case throws. Each logs one error.
  animator->Play("Ajar");
  animator->SetBool("opened", true);
  EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(AnimatorTest, EachEventComesOnceARoundAtAnySpeed) {
  for (const float speed : {1.0f, 0.7f, 150.0f}) {
    Animate(
        R"({"Round": {"loop": true, "events": [[1, {"call": "Note", "with": "c"}], [0, {"call": "Note", "with": "a"}],
                                                  [0.5, {"call": "Note", "with": "b"}]]}})");
    animator->speed = speed;
    ASSERT_TRUE(PassUntil([&] { return animator->NormalizedTime() > 2.4f; }));
    // Two full rounds give "abcabc". The third has brought "a" at 2.0 when the loop stops just
    // past 2.4, and "b" at 2.5 only if the last frame reached that far. The events are listed out
    // of order in the file, yet come by their time.
    EXPECT_THAT(object->GetComponent<Tally>()->marks, testing::MatchesRegex("abcabcab?")) << speed;
  }

  Animate(R"({"Once": {"events": [[0.3, {"call": "Note", "with": "end"}]], "next": "Done"}, "Done": {}})");
  Pass(1);
  EXPECT_EQ(object->GetComponent<Tally>()->marks, "end");
}

TEST_F(AnimatorTest, ACopyDrivesItsOwnPartsAndOutlivesThem) {
  Animate(R"({"Go": {"tracks": {"Door:position.x": 9}, "events": [[0, {"call": "Note", "with": "x"}]]}})");
  const auto copy = Instantiate(object);
  // With the original switched off, whatever moves now is the work of the copy. Its track must
  // have found the copy's own Door, as the original one stays at 1.
  animator->SetEnabled(false);
  Frames();
  EXPECT_EQ(copy->Child(0)->GetTransform()->LocalPosition().x, 9);
  EXPECT_EQ(copy->GetComponent<Tally>()->marks, "x");
  EXPECT_EQ(door->LocalPosition().x, 1);
  // The animator goes on for two frames after the object of its track is gone.
  Destroy(copy->Child(0));
  Frames(2);
}

TEST_F(AnimatorTest, MistakesInAFileAreRefused) {
  // In turn: an unknown child, a position without an axis, an unknown property, a colour on an
  // object with nothing to colour, a key at 2 in a length of 1, a missing method, an unknown next
  // state, an operator that conditions lack and a misspelt field. Building the object must already
  // throw, before anything plays.
  for (const char* state :
       {R"({"tracks": {"Dor:scale": 1}})", R"({"tracks": {"Door:position": 1}})", R"({"tracks": {"Door:wobble": 1}})",
        R"({"tracks": {"color": "#ffffff"}})", R"({"length": 1, "tracks": {"scale": [[2, 1]]}})",
        R"({"events": [[0, "Missing"]]})", R"({"next": "Nowhere"})", R"({"enter": "A >= 1"})", R"({"lop": true})"}) {
    EXPECT_ANY_THROW(Animate(fmt::format(R"({{"A": {}}})", state))) << state;
  }
}

TEST_F(AnimatorTest, IdleMotionsAddToOtherMovement) {
  const auto place = Make(R"({"Bob": {"distance": 2, "period": 4, "phase": 0}, "Spin": {"speed": 10},
      "Sway": {"angle": 5, "period": 4, "phase": 0}, "Breathe": {"amount": 0.5, "period": 4, "phase": 0}})")
                         ->GetTransform();
  // One second is a quarter of the period of 4, where a sine that starts at phase 0 peaks. So the
  // bob gives its full 2 and the scale 1 + 0.5, and the angle is 10 of spin plus 5 of sway.
  Pass(1);
  EXPECT_THAT(place->LocalPosition(), IsNear(Vec3(0, 2, 0)));
  EXPECT_THAT(place->LocalEuler(), IsNear(Vec3(0, 0, 15), 0.01f));
  EXPECT_THAT(place->LocalScale(), IsNear(Vec3(1.5f)));
  place->SetLocalPosition({3, 12, 0});
  place->Object()->SetActive(false);
  // Switching off takes back the bob's own share of 2 and nothing else: 12 becomes 10, and the x
  // set from outside stays.
  EXPECT_THAT(place->LocalPosition(), IsNear(Vec3(3, 10, 0)));
}

}  // namespace
