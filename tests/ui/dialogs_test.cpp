/*
 * Drives dialogs, scene navigation and panels as a player would, through scripted taps and keys,
 * and checks what reaches the callbacks, preferences and log. The fixture starts a small app of
 * three scenes and keeps the dialog and navigation services for the tests. Much of it concerns who
 * gets the back key when dialogs, panels and scene changes overlap.
 */
#include "core/device/app_store_handler.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "ui/dialogs/dialog_service.h"
#include "ui/navigation/broadcasts.h"
#include "ui/navigation/menu_controller.h"
#include "ui/navigation/ui_manager_service.h"

using namespace Quorrin::UI;
using namespace Vantel::UI::Common;
using testing::ElementsAre;
using Vantel::UI::Dialogs::DialogService;

namespace {

// Stands in for a real menu and counts how often the back key reaches it.
struct Panel final : MenuController {
  void BackButton() override { ++backs; }
  int backs = 0;
};

class ScreensTest : public AppTest {
 protected:
  // The preference, scenes and configuration are in place before Start, so the app finds them when
  // it comes up; the services are fetched after it.
  void SetUp() override {
    AppTest::SetUp();
    Preferences::SetInt("Ozzet.Tutorial.State", 19);
    AddResource("Scenes/SceneList.json", R"(["First", "SCN_MainMenu", "Other"])");
    for (const char* name : {"First", "SCN_MainMenu", "Other"}) {
      AddResource(fmt::format("Scenes/{}.scene", name),
                  R"([{"Canvas": {}, "children": [{"template": "UI/Backdrop"}]}])");
    }
    AddResource("Data/Config/AppConfig.xml",
                R"(<Configuration><Meta Key="Store.ProdAppKey" Value="vantel"/></Configuration>)");
    Start("SCN_MainMenu");
    Frames();
    dialogs = DialogService::Instance();
    navigation = UIManagerService::Instance();
  }

  static Ref<Panel> ShowPanel() {
    const Ref<Panel> panel = SceneObject::Create("Panel")->AddComponent<Panel>();
    panel->ShowMenu(0);
    return panel;
  }

  Ref<DialogService> dialogs;
  Ref<UIManagerService> navigation;
};

// The result follows the kind of dialog and the button's object name, not its position: Yes means
// the same for YesNo and NoYes, while OkCancel turns the same two objects into Ok and Cancel.
// Escape counts as No.
TEST_F(ScreensTest, AQuestionIsAnsweredOnceAndTheBackKeyNeverSaysYes) {
  using enum DialogButtonOptions;
  const std::tuple<DialogButtonOptions, const char*, DialogResult> cases[] = {
      {YesNo, "shot dialog_question \n tap Yes", DialogResult::Yes},
      {NoYes, "tap Yes", DialogResult::Yes},
      {YesNo, "key Escape", DialogResult::No},
      {OkCancel, "tap Yes", DialogResult::Ok},
      {OkCancel, "tap No", DialogResult::Cancel}};
  for (const auto& [buttons, steps, expected] : cases) {
    std::vector<DialogResult> answers;
    dialogs->ShowUserDialog("Save your picture?", buttons,
                            {this, [&](DialogResult answer) { answers.push_back(answer); }});
    Play(steps);
    // A second Escape after the dialog has gone must not add another answer; the single expected
    // element below would catch it.
    Play("expect no object UserDialogView \n key Escape");
    EXPECT_THAT(answers, ElementsAre(expected));
  }
}

// The text alone decides what is a repeat: the second call lacks the code E-17 and is still
// refused 0.5 s later. One second after that the text is accepted again. Only the two accepted
// calls are logged, and they share one view on the screen.
TEST_F(ScreensTest, AnErrorIsNotShownTwice) {
  EXPECT_TRUE(dialogs->ShowError("The paint ran out.", "E-17"));
  Pass(0.5);
  EXPECT_FALSE(dialogs->ShowError("The paint ran out."));
  Pass(1);
  EXPECT_TRUE(dialogs->ShowError("The paint ran out."));
  EXPECT_EQ(TakeErrors().size(), 2);
  Play("shot dialog_error \n expect count ErrorDialogView 1 \n tap Ok \n expect no object ErrorDialogView");
}

// Two requests for the loading overlay give one view, and a single hide takes it away, so the
// requests are not counted. Escape does not close it.
TEST_F(ScreensTest, DialogsThatOutliveASceneTakeNobodyElsesBackButton) {
  dialogs->ShowLoadingOverlay("One moment");
  dialogs->ShowLoadingOverlay("One moment");
  Play("shot dialog_loading \n key Escape \n expect count LoadingDialogView 1");
  dialogs->ShowInfo("Hello");
  navigation->Show("Other", UITransition::DefaultCrossFade);
  Play("expect scene Other");
  // The panel appears after both dialogs but outlives them, so closing them must leave its claim
  // to the back key alone.
  const Ref<Panel> panel = ShowPanel();

  dialogs->HideLoadingOverlay();
  Play("tap Ok \n expect no object *DialogView \n key Escape");
  EXPECT_EQ(panel->backs, 1);
}

TEST_F(ScreensTest, TheLanguageChooserChangesTheTexts) {
  dialogs->ShowLanguageView();
  Play("shot dialog_languages \n expect object en-US/Icon \n tap zh-TW \n expect no object LanguagesDialogView");
  dialogs->ShowContactUs();
  Play("shot dialog_contact \n expect text 未設定 \n key Escape \n expect no object ContactUsDialogView");
}

// Either answer marks the app as reviewed, as the next test shows for Yes; No goes on to the
// support dialog and its mail address.
TEST_F(ScreensTest, SayingNoToTheReviewLeadsToSupport) {
  Settings::Set("Support.EmailAddress", "help@example.org");
  dialogs->ShowGoToStoreReviewDialog();
  Play(R"(shot dialog_review
          tap No
          expect pref quorrin.in_app_review.user_reviewed_app 1
          shot dialog_support
          tap Address
          expect address mailto:help@example.org)");
}

TEST_F(ScreensTest, SayingYesToTheReviewWithoutAStoreJustCloses) {
  // Without a store handler, Yes has nowhere to lead, but the dialog must still close and record
  // the answer.
  ServiceContainer::RemoveService<Insights::IAppStoreHandler>();
  dialogs->ShowGoToStoreReviewDialog();
  Play("tap Yes \n expect no object GoToStoreReviewDialog \n expect pref quorrin.in_app_review.user_reviewed_app 1");
}

TEST_F(ScreensTest, NavigationCoversTheChangeAndFindsItsWayBack) {
  navigation->Show("First", UITransition::DefaultCrossFade);
  // The first entry of the scene list is no valid target although its scene file exists, and the
  // list of choices in the error leaves it out.
  EXPECT_THAT(TakeErrors(), ElementsAre("The Scene [First] does not exist", "- SCN_MainMenu", "- Other"));

  int completions = 0;
  navigation->TransitionComplete().AddListener({this, [&] { ++completions; }});
  navigation->Show("Other", UITransition::DefaultCrossFade);
  // Going back during a transition is ignored, not queued: the scene stays Other and no completion
  // is added.
  navigation->BackButton();  // Too early.
  Play("shot transition \n expect object TransitionPanel within 0 \n expect no object TransitionPanel");
  EXPECT_EQ(Scenes::Active().Name(), "Other");

  // While the image is switched on, the cover stays after the change is complete, here still there
  // a second later.
  navigation->ShowTransitionImage(true);
  navigation->BackButton();
  Play("expect scene SCN_MainMenu \n wait 1 \n expect object TransitionPanel");
  // One completion for Other and one for the way back; the refused scene and the early back press
  // add none.
  EXPECT_EQ(completions, 2);
  // With no earlier scene left to return to, the back button leaves the app.
  navigation->BackButton();
  EXPECT_TRUE(WasLogged("Exit App!"));
}

// Hiding takes effect in two steps: the back key passes to the panel below at once, while the
// object stays active for the 0.2 s that HideMenu was given.
TEST_F(ScreensTest, AHiddenPanelLingersButGivesUpTheBackButtonAtOnce) {
  const Ref<Panel> below = ShowPanel();
  const Ref<Panel> above = ShowPanel();
  above->HideMenu(0.2f);
  Play("key Escape");
  EXPECT_EQ(below->backs, 1);
  EXPECT_TRUE(above->Object()->IsActive());
  Pass(0.2);
  EXPECT_FALSE(above->Object()->IsActive());
}

TEST_F(ScreensTest, TheOlderMessageWinsAndTakingItEmptiesTheChannel) {
  for (const char* id : {"older", "newer"}) {
    PlaysetNavigationBroadcast message;
    message.prefabId = id;
    MessagingManagerHelper::Queue(message);
  }
  // Taking one message leaves nothing behind, so the newer one is lost and not delivered next.
  EXPECT_EQ(MessagingManagerHelper::TryGetMessageAndClear<PlaysetNavigationBroadcast>()->prefabId, "older");
  EXPECT_FALSE(MessagingManagerHelper::TryGetMessageAndClear<PlaysetNavigationBroadcast>());
}

}  // namespace
