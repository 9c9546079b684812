/*
 * Drives the ready-made controls as a player would, with taps, drags, keys and typed text, and
 * checks what they report and where their parts end up. Input is fed first and takes effect in the
 * frames that follow, so the helpers feed and then let frames pass. Listeners collect reported
 * values in order, which also shows when a control reports too often. The scroll tests share one
 * row whose content is wider than its view.
 */
#include "canvas_test.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/option_list.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/toggle.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"

namespace {

using testing::ElementsAre;
namespace Feed = Input::Feed;

class ControlsTest : public CanvasTest {
 protected:
  void Type(std::string text) {
    Feed::Type(std::move(text));
    Frames(2);
  }
  // Press and release are fed before any frame passes, so a key that goes down and up within one
  // frame must still count.
  void Hit(Key key) {
    Feed::SetKey(key, true);
    Feed::SetKey(key, false);
    Frames(2);
  }
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Put(R"({"ToggleGroup": {}, "children": [{"template": "UI/Toggle", "Toggle": {"group": ".."}, "copies": [
          {"name": "A", "at": [-200, 0], "Toggle": {"isOn": true}}, {"name": "B", "at": [200, 0]}]}]})");
  std::vector<std::string> changes;
  for (const std::string name : {"A", "B"}) {
    // The name is copied because the loop variable dies with each round, while the list of changes
    // outlives the taps.
    FindObject(name)->GetComponent<Toggle>()->onValueChanged.Add(
        {this, [&, name](bool on) { changes.push_back(name + (on ? " on" : " off")); }});
  }
  Tap(CenterOf("B"));
  // Tapping the toggle that is already on neither turns it off nor reports anything.
  Tap(CenterOf("B"));
  EXPECT_THAT(changes, ElementsAre("A off", "B on"));
  EXPECT_TRUE(FindObject("B")->FindChild("On")->IsActive());
  EXPECT_FALSE(FindObject("A")->FindChild("On")->IsActive());
}

TEST_F(ControlsTest, ASliderOfWholeNumbersStepsAndStopsAtItsEnd) {
  const auto slider = Put<Slider>(R"({"template": "UI/Slider", "Slider": {"maxValue": 4, "wholeNumbers": true}})");
  std::vector<float> values;
  slider->onValueChanged.Add({this, [&](float value) { values.push_back(value); }});
  // The press just right of the middle already picks 2 of 0 to 4. The drag then leaves the slider
  // sideways and upwards, yet each whole number is reported once and the value stops at 4.
  Drag(middle + Vec2(20, 0), middle + Vec2(600, 300));
  EXPECT_THAT(values, ElementsAre(2, 3, 4));
  EXPECT_FLOAT_EQ(AreaOf("Handle").Max().x, AreaOf("Slider").Max().x);
}

TEST_F(ControlsTest, AnOptionListOpensOnScreenAtItsChoice) {
  const auto list = Put<OptionList>(R"({"template": "UI/OptionList", "anchor": "bottom", "at": [0, 100]})");
  std::vector<std::string> hours;
  for (int hour = 0; hour < 24; ++hour) hours.push_back(fmt::format("{}:00", hour));
  list->SetOptions(hours);
  // The listener is added after this, so only choices made by tapping are collected.
  list->SetValue(20);
  std::vector<int> chosen;
  list->onValueChanged.Add({this, [&](int index) { chosen.push_back(index); }});

  Tap(CenterOf("OptionList"));
  // The sheet equals its own overlap with the screen, so no part hangs over the edge although the
  // list sits near the bottom.
  EXPECT_EQ(AreaOf("Sheet").Intersection(Screen::Area()), AreaOf("Sheet"));
  // Hour 19 can be tapped without scrolling because the list opens around its current choice, 20.
  Tap(CenterOf("19:00"));
  EXPECT_EQ(TextOf("Caption"), "19:00");
  EXPECT_EQ(EventSystem::Selected(), list->Object());

  Tap(CenterOf("OptionList"));
  // A tap outside closes the list without choosing, so 19 stays the only report.
  Tap({50, 1000});
  EXPECT_FALSE(list->Object()->FindChild("Popup")->IsActive());
  EXPECT_THAT(chosen, ElementsAre(19));
}

TEST_F(ControlsTest, AnInputFieldEditsAtItsCaretWhileItHasTheKeyboard) {
  const auto field = Put<InputField>(R"({"template": "UI/InputField"})");
  // Nothing has the keyboard yet, so this text must not turn up later.
  Type("lost");
  Tap(middle);
  EXPECT_TRUE(Input::IsTyping());
  Type("a<b>c");
  Hit(Key::Left);
  // Composed text is shown at the caret, before the "c", but is not yet part of the value. The
  // Backspace that follows belongs to the composition and must not remove the ">".
  Feed::Compose("ni");
  Hit(Key::Backspace);
  EXPECT_EQ(TextOf("Value"), "a<b>nic");
  Type("你好");
  // Backspace removes the whole character before the caret, not one of its bytes, and Delete then
  // removes the "c" after it.
  Hit(Key::Backspace);
  Hit(Key::Delete);
  EXPECT_EQ(field->GetText(), "a<b>你");

  // The text is now wider than its window, which must shift to keep the caret visible, and shift
  // back on Home.
  Type(std::string(60, 'w'));
  EXPECT_TRUE(AreaOf("Window").Contains(CenterOf("Caret")));
  Hit(Key::Home);
  EXPECT_FLOAT_EQ(AreaOf("Caret").x, AreaOf("Window").x);

  Tap({50, 50});
  EXPECT_FALSE(Input::IsTyping());
}

TEST_F(ControlsTest, AnInputFieldFiltersLimitsAndMasks) {
  const auto field =
      Put<InputField>(R"({"template": "UI/InputField", "InputField": {"content": "Digits", "maxLength": 3}})");
  Tap(middle);
  // The letter and the space are dropped before the limit counts, so 1, 2 and 3 fit and 4 is
  // refused.
  Type("1a2 34");
  field->content = InputContent::Password;
  Frames();
  EXPECT_EQ(field->GetText(), "123");
  EXPECT_EQ(TextOf("Value"), "•••");
}

class ScrollTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    view = Put<ScrollView>(R"({"template": "UI/ScrollRow", "size": [1000, 300],
                               "with": {"Content": {"children": [{"name": "Tile", "size": [5000, 200]}]}}})");
  }

  // The distance from the content's left edge to the view's: zero at the start, negative when
  // pulled past it. The view is 1000 wide and the content 5000, so the end is at 4000.
  float Scrolled() const { return AreaOf("ScrollRow").x - AreaOf("Content").x; }
  // The offset is from the middle, not from the last position. The constant 40 upwards shows that
  // the row ignores movement across its direction.
  void MoveFinger(float x) {
    Feed::MoveFinger(1, middle + Vec2(x, 40));
    Frames();
  }

  Ref<ScrollView> view;
};

TEST_F(ScrollTest, CoastsAfterAFlickUntilItIsPressed) {
  Drag(middle, middle - Vec2(300, 0));
  Pass(0.3);
  // The drag itself accounts for 300; the rest is coasting.
  EXPECT_GT(Scrolled(), 450);
  Tap(middle);
  const float stopped = Scrolled();
  Pass(0.3);
  EXPECT_EQ(Scrolled(), stopped);
}

TEST_F(ScrollTest, GivesWayAtItsEndAndSpringsBack) {
  Feed::PressFinger(1, middle);
  Frames();
  MoveFinger(300);
  // A finger 300 past the start moves the content by much less, since the view resists there.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Feed::LiftFinger(1);
  Pass(1);
  EXPECT_NEAR(Scrolled(), 0, 0.2);
}

TEST_F(ScrollTest, ADragGoesOnFromAPositionThatWasSet) {
  Feed::PressFinger(1, middle);
  Frames();
  MoveFinger(-100);
  view->SetNormalizedPosition(0.5f, 0);
  MoveFinger(-200);
  // Half of 4000 is 2000, and the finger has moved 100 more since. Measuring from the press would
  // give 200 instead.
  EXPECT_FLOAT_EQ(Scrolled(), 2100);
  EXPECT_FLOAT_EQ(CenterOf("Content").y, middle.y);
}

TEST_F(ScrollTest, AChildCanPassItsDragsOnAndVanishInTheMiddleOfOne) {
  // Passes on the beginning and the moves of a drag but no end, so the view must find out by
  // itself that the drag is over.
  struct Tile final : Component, IDragHandler {
    void OnBeginDrag(const PointerEvent& event) override {
      Owner().GetComponentInParent<ScrollView>()->OnBeginDrag(event);
    }
    void OnDrag(const PointerEvent& event) override { Owner().GetComponentInParent<ScrollView>()->OnDrag(event); }
  };
  const Ref<SceneObject> tile = Make(R"({"Image": {}})", FindObject("Tile"));
  tile->AddComponent<Tile>();
  Feed::PressFinger(1, middle);
  Frames();
  MoveFinger(-100);
  EXPECT_FLOAT_EQ(Scrolled(), 100);
  Destroy(tile);
  Feed::LiftFinger(1);
  Frames(2);
  EXPECT_FALSE(view->IsDragging());
}

TEST_F(ScrollTest, FollowsTheWheelAndContentThatHasJustGrown) {
  Vec2 reported;
  view->onValueChanged.Add({this, [&](Vec2 position) { reported = position; }});
  Feed::MoveMouse(middle);
  // Far more than the row can scroll, so the reported position is held at the end, 1.
  Feed::TurnWheel(-100);
  Frames();
  EXPECT_EQ(reported, Vec2(1, 0));

  FindObject("Tile")->GetRectTransform()->SetSize({9000, 200});
  // No frame passes after the resize, so the view must lay out the content before using its width:
  // 9000 - 1000 = 8000.
  view->SetNormalizedPosition({1, 0});
  EXPECT_FLOAT_EQ(Scrolled(), 8000);
}

}  // namespace
