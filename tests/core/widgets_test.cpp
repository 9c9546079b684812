/*
 * Tries the digit pad with the fixture's own settings and again under staging, judging it by the
 * tutorial state it leaves in the preferences, and tries a panel and its button built from JSON.
 */
#include "core/services_fixture.h"
#include "core/widgets/ozzet_widgets.h"
#include "platform/canvas/canvas.h"
#include "platform/graphics/screen.h"
#include "platform/storage/settings.h"

namespace {

class Widgets : public ServicesTest {
 protected:
  bool FinishesTheTutorial(std::initializer_list<int> digits) {
    // Each call starts again from 3, so the 19 left by an earlier success cannot count for a later
    // code.
    Preferences::SetInt(PlayerPrefKeys::TutotialState, 3);
    const auto pad = SceneObject::Create("Pad")->AddComponent<OzzetPassword>();
    for (const int digit : digits) pad->OnPassword(digit);
    return Preferences::GetInt(PlayerPrefKeys::TutotialState) == 19;
  }
};

class StagingWidgets : public Widgets {
  void BeforeStart() override { Settings::Set("App.Deployment", "staging"); }
};

TEST_F(Widgets, ThePadDoesNothingInTheShippedBuildAndTakesNoTouches) {
  EXPECT_FALSE(FinishesTheTutorial({9, 8, 3, 7}));
  Make(R"({"template": "Templates/TestersPad"})");
  Frames(2);
  EXPECT_FALSE(Canvas::HitAt({100, 1060}));
}

TEST_F(StagingWidgets, ThePadWantsItsCodeAndNothingBeforeIt) {
  EXPECT_TRUE(FinishesTheTutorial({9, 8, 3, 7}));
  EXPECT_FALSE(FinishesTheTutorial({1, 9, 8, 3, 7}));
}

TEST_F(Widgets, APanelShrinksIntoTheSafeAreaAndItsButtonAnswersOnThePress) {
  Screen::SetSafeArea({96, 0, 1728, 1080});
  Make(R"({"Canvas": {}, "OzzetSafeArea": {"rTransform": "Panel"},
           "children": [{"name": "Panel", "Image": {}, "OzzetButton": {"Index": 4}}]})");
  // Of a width of 1920 the area keeps 1728, which is 0.9; y shrinks by the same factor although
  // the area is 1080 high.
  EXPECT_EQ(FindObject("Panel")->GetTransform()->LocalScale(), Vec3(0.9f, 0.9f, 1));

  FindComponent<OzzetButton>()->OnButtonDown = {this, [this](int index) { calls.push_back(std::to_string(index)); }};
  Frames();
  // The finger is never lifted, so the recorded 4 can only come from the press.
  Input::Feed::PressFinger(0, {960, 540});
  Frames();
  EXPECT_THAT(calls, ElementsAre("4"));
}

}  // namespace
