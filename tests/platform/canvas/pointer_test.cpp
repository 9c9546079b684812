/*
 * Checks which object a pointer reaches and which events it then gets. Fingers or the mouse are
 * fed in, frames carry the events through the event system, and a witness component notes them in
 * order. Emptying the witness after each gesture keeps one gesture from hiding mistakes in the
 * next. Other tests ask the canvas directly what lies at a point, or the event system whether a
 * pointer is over the canvas.
 */
#include "canvas_test.h"
#include "platform/canvas/button.h"
#include "platform/input/input.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace Feed = Input::Feed;

/// Notes what it is told.
class Witness final : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
 public:
  // Leaves the list empty, so the next call returns only what came since.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

 private:
  void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
  void OnPointerUp(const PointerEvent& event) override { heard.emplace_back(event.dragging ? "dragged up" : "up"); }
  void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }

  std::vector<std::string> heard;
};

class PointerTest : public CanvasTest {
 protected:
  Ref<Witness> PutWitness() {
    // The image that is hit is a child, while the witness sits on the parent, so events have to
    // travel up to it.
    return Put(R"({"size": [200, 200], "children": [{"Image": {}}]})")->AddComponent<Witness>();
  }

  void Press(Vec2 point) {
    Feed::PressFinger(1, point);
    Frames();
  }
  void Lift() {
    Feed::LiftFinger(1);
    Frames();
  }
};

TEST_F(PointerTest, ClicksOnceAndOnlyWhenLiftedOverWhatWasPressed) {
  // A second event system beside the fixture's must not deliver events twice.
  Make(R"({"EventSystem": {}})");
  const Ref<Witness> witness = PutWitness();
  // The square reaches 100 from the middle, so 60 each way stays on it and 300 leaves it. Lifting
  // outside still gives "up" but no "click", and a press that began outside gives nothing.
  Drag(middle, middle + 60.0f);
  EXPECT_THAT(witness->Take(), ElementsAre("down", "up", "click"));
  Drag(middle, middle + 300.0f);
  EXPECT_THAT(witness->Take(), ElementsAre("down", "up"));
  Drag(middle + 300.0f, middle);
  EXPECT_THAT(witness->Take(), IsEmpty());

  Press(middle);
  // A cancelled press ends with "up" so that nothing stays pressed, but it is no click.
  Feed::CancelAll();
  Frames();
  EXPECT_THAT(witness->Take(), ElementsAre("down", "up"));
}

TEST_F(PointerTest, SwitchingTheEventSystemOffEndsThePress) {
  const Ref<Witness> witness = PutWitness();
  Press(middle);
  events->SetActive(false);
  // The press ended when the event system went off, so neither this lift nor the tap after it adds
  // an event.
  Lift();
  Tap(middle);
  EXPECT_THAT(witness->Take(), ElementsAre("down", "up"));
}

TEST_F(PointerTest, ScrollingTakesThePressFromARow) {
  Put(R"({"template": "UI/ScrollList", "with": {"Content": {"children": [{"name": "Row", "size": [0, 3000], "Image": {}}]}}})");
  const Ref<Witness> witness = FindObject("Row")->AddComponent<Witness>();
  // Nine pixels still count as a tap. The longer move becomes a scroll, which ends the row's press
  // as dragged and without a click.
  Drag(middle, middle + Vec2(0, 9));
  EXPECT_THAT(witness->Take(), ElementsAre("down", "up", "click"));
  Drag(middle, middle + Vec2(0, 200));
  EXPECT_THAT(witness->Take(), ElementsAre("down", "dragged up"));
}

TEST_F(PointerTest, IsOverCanvasFromPressToLiftEvenIfTheClickHidesTheButton) {
  Put(R"({"size": [200, 200], "Button": {"onClick": {"call": "SetActive", "with": false}}})");
  Feed::PressFinger(1, middle);
  Feed::PressFinger(2, {10, 10});
  Frames();
  // Finger 1 is pointer 0 and finger 2 is pointer 1, which lies away from the button.
  EXPECT_TRUE(EventSystem::IsPointerOverCanvas(0));
  EXPECT_FALSE(EventSystem::IsPointerOverCanvas(1));
  Lift();
  EXPECT_FALSE(Canvas::HitAt(middle));
  // The click has just hidden the button, but the pointer counts as over the canvas for the frame
  // of the lift, so game code does not take that lift for its own. It ends one frame later.
  EXPECT_TRUE(EventSystem::IsPointerOverCanvas(0));
  Frames();
  EXPECT_FALSE(EventSystem::IsPointerOverCanvas(0));
}

TEST_F(PointerTest, HitsTheFrontMostThingThatTakesPointers) {
  Put(R"({"name": "Back", "Image": {}})");
  // A fully transparent image still takes pointers, while plain text lets them through. The turned
  // bar passes about 141 from the middle although its bounding box covers it, so the test must use
  // the true shape. The clipped child would reach the middle, but its clip spans only x = 75 to
  // 125. A nested canvas of order 1 lies above a later sibling.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "Front", "Image": {"color": "#00000000"}})", "Front"},
      {R"({"Image": {"blocksPointer": false}})", "Back"},
      {R"({"Text": {"text": "Label"}})", "Back"},
      {R"({"Image": {}, "scale": 0})", "Back"},
      {R"({"Image": {}, "size": [600, 20], "at": [100, 100], "rotation": -45})", "Back"},
      {R"({"CanvasGroup": {"blocksPointer": false}, "children": [{"Image": {}}]})", "Back"},
      {R"({"ClipRect": {}, "size": [50, 50], "at": [100, 0], "children": [{"Image": {}, "size": [900, 900]}]})",
       "Back"},
      {R"({"Image": {"sprite": "UI/panels#ring", "alphaHitThreshold": 0.5}, "size": [120, 120]})", "Back"},
      {R"({"name": "Rim", "Image": {"sprite": "UI/panels#ring", "alphaHitThreshold": 1}, "size": [120, 120],
           "at": [52, 0]})",
       "Rim"},
      {R"({"Canvas": {"order": -1}, "Image": {}})", "Back"},
      {R"({"anchor": "fill", "children": [{"name": "Lifted", "Canvas": {"order": 1}, "Image": {}}, {"Image": {}}]})",
       "Lifted"},
  };
  for (const auto& [json, hit] : cases) {
    const Ref<SceneObject> object = Put(json);
    EXPECT_EQ(Canvas::HitAt(middle)->Name(), hit) << json;
    // Hidden so that it does not lie in front of the next case.
    object->SetActive(false);
  }
}

TEST_F(PointerTest, AButtonThatIsNotInteractableSwallowsTheClick) {
  const Ref<Witness> behind = PutWitness();
  const auto button = Put<Button>(R"({"CanvasGroup": {}, "children": [
      {"template": "UI/RoundButton", "Button": {"pressSound": "Audio/SFX/ui_button_press"}}]})");
  int clicks = 0, sounds = 0;
  // This event is shared by all controls rather than belonging to one button.
  Control::PressSounded().Add({this, [&](const Shared<AudioClip>&) { ++sounds; }});
  button->onClick.Add({this, [&] { ++clicks; }});

  Feed::MoveMouse(middle);
  Feed::SetButton(MouseButton::Left, true);
  // Press and release within one frame must still make a click.
  Feed::SetButton(MouseButton::Left, false);
  Frames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::Selected(), button->Object());

  button->SetInteractable(false);
  Tap(middle);
  // Switched on again so that the second tap is refused by the group alone.
  button->SetInteractable(true);
  canvas->GetComponentInChildren<CanvasGroup>()->interactable = false;
  Tap(middle);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, 1);
  // The refused taps make no click or sound and clear the selection, yet the button still covers
  // what is behind it, so the witness hears nothing.
  EXPECT_FALSE(EventSystem::Selected());
  EXPECT_THAT(behind->Take(), IsEmpty());
}

}  // namespace
