/*
 * Builds widgets from short JSON descriptions on an otherwise plain screen, then moves them by
 * scripted drags, passing time or changes of the screen. The results are read from the components
 * themselves, from touch checks or from stored preferences. Positions and insets are worked out
 * for a window of 1440 by 1080.
 */
#include "journey/app_test.h"
#include "platform/canvas/canvas_component.h"
#include "platform/canvas/layout_group.h"
#include "platform/graphics/screen.h"
#include "platform/storage/preferences.h"
#include "ui/navigation/panel_group_controller.h"
#include "ui/widgets/animations.h"
#include "ui/widgets/wheel_pickers.h"

using testing::ElementsAre;

namespace {

class WidgetsTest : public AppTest {
 protected:
  // Set in the constructor because SetUp already starts the app with these options.
  WidgetsTest() { options.windowSize = {1440, 1080}; }

  void SetUp() override {
    AppTest::SetUp();
    AddResource("Scenes/Empty.scene",
                R"([{"name": "Screen", "Canvas": {}, "children": [{"template": "UI/Backdrop"}]}])");
    Start("Empty");
  }

  // Places the object under the canvas named Screen and lets two frames pass, so that layout has
  // run before a test looks at it.
  Ref<SceneObject> Show(std::string_view json) {
    const Ref<SceneObject> object = Make(json, FindObject("Screen"));
    Frames(2);
    return object;
  }
};

TEST_F(WidgetsTest, InsetsGoToTheirOwnSidesAndGoAwayAgain) {
  const auto list =
      Show(R"({"VerticalLayout": {"padding": 20}, "SafeAreaScrollPadding": {}})")->GetComponent<LayoutGroup>();
  const auto sides = [&] {
    return Vec4(list->padding.left, list->padding.bottom, list->padding.right, list->padding.top);
  };
  // In a window of 1440 by 1080 this leaves 90 on the left, 30 at the bottom, 0 on the right and
  // 10 at the top. Added to the padding of 20, that makes 110, 50, 20 and 30.
  Screen::SetSafeArea(Rect::Between({90, 30}, {1440, 1070}));
  Frames();
  EXPECT_EQ(sides(), Vec4(110, 50, 20, 30));
  Screen::SetSafeArea(Screen::Area());
  Frames();
  // Back to 20 exactly: insets are worked out from the original padding and do not pile up.
  EXPECT_EQ(sides(), Vec4(20));
}

TEST_F(WidgetsTest, AMaskLeavesOnlyItsHoleOpenAlsoOnASquarerScreen) {
  Preferences::SetInt("Ozzet.Tutorial.State", 5);
  // The other buttons sit 170 to the left, to the right and below the wanted one, so a hole that
  // is too large or out of place would uncover one of them.
  Show(R"({"anchor": "fill", "children": [
    {"template": "UI/RoundButton", "name": "Wanted", "anchor": "top-left", "at": [300, -200]},
    {"template": "UI/RoundButton", "name": "Other", "anchor": "top-left", "copies": [
      {"at": [130, -200]}, {"at": [470, -200]}, {"at": [300, -370]}]},
    {"template": "UI/TutorialMask", "anchor": "fill", "active": true, "TutorialMask": {"target": "Wanted"}}]})");
  Play(R"(expect sound TutorialState_6
          shot tutorial_mask
          expect touchable Wanted@0.2,0.2 within 0
          expect touchable Wanted@0.8,0.8 within 0
          expect no touchable Other within 0)");

  // Halving the height moves the layout, and the hole has to follow its target.
  Screen::SetSize({1440, 540});
  Play("wait 0.1 \n expect touchable Wanted within 0 \n expect no touchable Other within 0");
}

TEST_F(WidgetsTest, AMaskThatIsAlignedUpMovesItsHoleByTheBottomInsetWhileThereIsOne) {
  Preferences::SetInt("Ozzet.Tutorial.State", 8);
  Screen::SetSafeArea(Rect::Between({0, 30}, {1440, 1070}));
  const auto mask = Show(R"({"template": "UI/TutorialMask", "anchor": "fill", "active": true,
                             "TutorialMask": {"safeAreaAligned": "Vertical_Up"}})");
  EXPECT_EQ(mask->FindChild("Hole")->GetRectTransform()->AnchoredPosition(), Vec2(0, 30));
  // The resize alone has to take the inset away; the hole then returns from 30 to 0.
  Screen::SetSize({1440, 540});
  Frames(3);
  EXPECT_EQ(mask->FindChild("Hole")->GetRectTransform()->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(WidgetsTest, APanelGroupThatChangesItsMindEndsOnTheLastChoice) {
  const auto group = Show(R"({"PanelGroupController": {"panels": ["First", "Second"]},
    "children": [{"CanvasGroup": {}, "copies": [{"name": "First"}, {"name": "Second"}]}]})");
  const auto panels = group->GetComponent<Vantel::UI::Common::PanelGroupController>();
  // The second choice comes after 0.1 s, while the first change may still be fading. Afterwards
  // the panel chosen last must be fully visible and usable, and the other inactive, with nothing
  // left from the broken-off change.
  panels->SetActivePanel(1);
  Pass(0.1);
  panels->SetActivePanel(0);
  Pass(0.5);
  const auto first = group->FindChild("First")->GetComponent<CanvasGroup>();
  EXPECT_TRUE(first->IsActiveAndEnabled() && first->interactable && first->alpha == 1);
  EXPECT_FALSE(group->FindChild("Second")->IsActive());
}

TEST_F(WidgetsTest, AStoppedPulseFinishesItsCycleAndRestsAtFullSize) {
  const auto button = Show(R"({"ButtonAnimation": {"animationType": "ANIMATION_TYPE_PULSE"}})");
  const auto pulse = button->GetComponent<Vantel::UI::Common::ButtonAnimation>();
  pulse->StartAnimation();
  Pass(0.25);
  // Stopping does not freeze or reset the scale: half a second later it is still near 0.8, and it
  // comes to rest at exactly 1 within another half second.
  pulse->StopAnimation();
  Pass(0.5);
  EXPECT_NEAR(button->GetTransform()->LocalScale().x, 0.8, 0.01);
  Pass(0.5);
  EXPECT_EQ(button->GetTransform()->LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, ADatePickerKeepsToDaysThatExistAndYearsThatItOffers) {
  const auto picker = Show(R"({"anchor": "fill",
    "WheelDatePicker": {"minYear": 2015, "maxYear": 2027, "day": "Day", "month": "Month", "year": "Year"},
    "children": [{"template": "UI/Wheel", "copies": [
      {"name": "Day", "at": [-260, 0]}, {"name": "Month"}, {"name": "Year", "at": [260, 0]}]}]})")
                          ->GetComponent<WheelDatePicker>();
  int changes = 0;
  picker->ValueChange.Add({this, [&] { ++changes; }});
  picker->SetDate({2024, 2, 29});
  // Setting day, month and year together counts as one change, not one for each wheel.
  EXPECT_EQ(changes, 1);

  // The drag turns the year wheel by one, from 2024 to 2025. 29 February does not exist there, so
  // the day drops to 28.
  Play("drag Year@0.5,0.3 to Year@0.5,0.65 in 1 hold 0.5 \n wait 2 \n shot wheels");
  EXPECT_EQ(picker->date(), DateTime(2025, 2, 28));
  // 1990 lies below minYear, so the year is raised to 2015 while day and month stay.
  picker->SetDate({1990, 3, 31});
  EXPECT_EQ(picker->date(), DateTime(2015, 3, 31));
}

TEST_F(WidgetsTest, AFiniteWheelStopsAtItsLastChoice) {
  // The null takes the endless wheel out of the template, so that the finite one can take its
  // place.
  const auto wheel = Show(R"({"template": "UI/Wheel", "EndlessWheel": null,
                              "FiniteWheel": {"wheelItemTemplate": "UI/WheelItem", "content": "Rows"}})")
                         ->GetComponent<FiniteWheel>();
  wheel->Init({"a", "b", "c"});
  // A quick fling, then enough time for the wheel to run out and settle.
  Play("drag Wheel to 960,1070 in 0.1 \n wait 5");
  EXPECT_EQ(wheel->CurrentValue(), "c");
  std::vector<int> shown;
  for (const auto& row : wheel->Object()->GetComponentsInChildren<WheelItem>()) shown.push_back(row->ItemIndex);
  // Five rows are kept for three choices; the two rows beyond the last choice are blank and do not
  // wrap round to the first.
  EXPECT_THAT(shown, testing::UnorderedElementsAre(0, 1, 2, WheelItem::kBlank, WheelItem::kBlank));
}

TEST_F(WidgetsTest, ASliderStoresDecibelsOnlyOnceItIsMoved) {
  Show(R"({"anchor": "fill", "AudioMixerController": {"audioMixer": "Audio/MainMixer", "masterSlider": "Master",
                                                      "musicSlider": "Music", "sfxSlider": "Effects"},
    "children": [{"template": "UI/Slider", "copies": [
      {"name": "Master", "at": [0, 200]}, {"name": "Music"}, {"name": "Effects", "at": [0, -200]}]}]})");
  // The left end of the slider is stored as -80. The master slider was not touched, so no value
  // may be written for it merely because the screen was opened.
  Play("drag Music to 0,540");
  EXPECT_EQ(Preferences::GetFloat("Vantel.Settings.AudioMusicVolume"), -80);
  EXPECT_FALSE(Preferences::HasKey("Vantel.Settings.AudioMasterVolume"));
}

}  // namespace
