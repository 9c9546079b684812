/*
 * Plays splash screens in simulated time and measures when each panel gives way. MakeSplash builds
 * a two-panel splash and notes its completion, and SecondsUntil measures the wait for a condition.
 */
#include "core/services_fixture.h"
#include "core/splash/splash_screen.h"
#include "platform/canvas/canvas_component.h"

namespace {

class Splash : public ServicesTest {
 protected:
  /// `component` is the name and the first fields of the sequence.
  Ref<SceneObject> MakeSplash(const std::string& component) {
    // `component` leaves its object open, so its fields must end with a comma; the text added here
    // closes it.
    const Ref<SceneObject> splash = Make(R"({"Canvas": {}, )" + component + R"("splashGroups": ["First", "Second"]},
        "children": [{"name": "First", "CanvasGroup": {}}, {"name": "Second", "CanvasGroup": {}}]})");
    if (const auto screen = splash->GetComponent<Quorrin::UI::SplashScreen>()) {
      screen->Complete().AddListener(Note("complete"));
    }
    Frames();
    return splash;
  }

  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::RealNow();
    EXPECT_TRUE(PassUntil(condition, 20));
    return Time::RealNow() - start;
  }

  static bool IsSecondShown() { return FindObject("Second") && !FindObject("First"); }
};

TEST_F(Splash, ASkipFadesFromThePresentAlphaAndTheNextPanelGetsItsFullTime) {
  MakeSplash(R"("SplashScreen": {)");
  Pass(1);
  Tap({100, 100});
  SecondsUntil([] { return FindObject("First")->GetComponent<CanvasGroup>()->alpha <= 0.4f; });
  PressKey(Key::Return);
  // A full fade takes 1.5 seconds, so from alpha 0.4 it needs 0.4 * 1.5 = 0.6. The tolerance
  // allows for alpha being seen only once a frame.
  EXPECT_NEAR(SecondsUntil(IsSecondShown), 0.6, 0.07);
  EXPECT_NEAR(SecondsUntil([&] { return !calls.empty(); }), 5.5, 0.05);

  // Input after the end must not complete the splash a second time.
  Tap({100, 100});
  Pass(3);
  EXPECT_THAT(calls, ElementsAre("complete"));
}

TEST_F(Splash, WithoutInputHandlingOnlyTheFirstBackPressSkips) {
  MakeSplash(R"("SplashScreen": {"HandlesInput": false, )");
  Tap({100, 100});
  Pass(2);
  EXPECT_FALSE(IsSecondShown());
  PressKey(Key::Escape);
  EXPECT_NEAR(SecondsUntil(IsSecondShown), 1.5, 0.05);
  PressKey(Key::Escape);
  EXPECT_GT(SecondsUntil([&] { return !calls.empty(); }), 5);
}

TEST_F(Splash, TheInGameOneHasATimeForEachPanelAndThenLoadsTheNextScene) {
  ListScenes({"Logo", "Menu"});
  // The splash has to stand in Logo, because the scene it loads is the one listed next.
  LoadScene("Logo");
  MakeSplash(R"("InGameSplash": {"ShowDuration": [2], )");
  // The given 2 seconds plus the fade of 1.5 make 3.5. The second panel has no entry and takes the
  // usual 5.5.
  EXPECT_NEAR(SecondsUntil(IsSecondShown), 3.5, 0.05);
  EXPECT_NEAR(SecondsUntil([] { return Scenes::Active().Name() == "Menu"; }), 5.5, 0.05);
}

}  // namespace
