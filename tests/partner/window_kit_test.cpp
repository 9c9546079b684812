/*
 * The partner's windows and controls are tried out in an empty scene, without a server or a fake
 * host. Windows are reached through `Get`, which hands out the current instance, and script steps
 * then tap them or look for their texts. Callbacks leave a word in `notes`, so a test can tell
 * which action ran and how often. The controls are built from JSON and checked by the colours,
 * sizes and states they give to their parts.
 */
#include "partner/core/ozzet_sdk_handler.h"
#include "partner/partner_test.h"
#include "partner/ui/kit/ozzet_controls.h"
#include "partner/ui/kit/ozzet_hint.h"
#include "partner/ui/kit/ozzet_message_box.h"
#include "partner/ui/kit/ozzet_text_const.h"
#include "partner/ui/legal/ozzet_privacy_policy.h"
#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/storage/localisation.h"

namespace Ozzet {
namespace {

using namespace testing;
using Engine::Ref;
using OzzetTextConst::S;

class WindowKit : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Play("pref Ozzet.Tutorial.State 19\nstart TEST_Empty");
  }

  Delegate<> Note(const char* what) {
    // The delegate keeps the pointer and not a copy of the text, so `what` must outlive it. String
    // literals do.
    return {this, [this, what] { notes.push_back(what); }};
  }

  std::vector<std::string> notes;
};

TEST_F(WindowKit, AMessageBoxSpeaksTheAppsLanguageAndRunsOnlyItsLastActions) {
  for (const auto& [language, question, cancel] :
       {std::array{"zh-TW", "要登出嗎", "取消"}, {"zh-CN", "要退出登录吗", "取消"}, {"en-US", "Logout?", "Cancel"}}) {
    Localisation::SetLanguage(language);
    OzzetMessageBox::Get()->ShowMessage("first", Note("stale"), Note("stale"));
    // The text is looked up at this call, so the language has to be set before it. The second
    // message also replaces the actions of the first: "stale" must not turn up in any of the three
    // rounds.
    OzzetMessageBox::Get()->ShowMessage(S(1319), Note("yes"), Note("no"));
    Play(fmt::format("expect text {}\nexpect text {}\nshot message_box_{}\ntap ButtonOk", question, cancel, language));
    EXPECT_FALSE(OzzetMessageBox::Visible());
  }
  EXPECT_THAT(notes, ElementsAre("yes", "yes", "yes"));
}

TEST_F(WindowKit, GoingBackCancelsOnceAndAWindowReopenedAtOnceIsANewOne) {
  const Ref<OzzetMessageBox> first = OzzetMessageBox::Get();
  first->ShowMessage("?", Note("yes"), Note("no"));
  // Two ways of going back follow each other on the same window, and just one "no" may come of
  // them. The wait lets the window go, after which the reference tests as false.
  Play("key Escape\ntap 40,40\nwait 1");
  EXPECT_THAT(notes, ElementsAre("no"));
  EXPECT_FALSE(first);

  // The next `Get` follows within the same frame, while the closed window may still exist. It must
  // give a fresh window, and a moment later exactly one is left.
  OzzetMessageBox::Get()->Close();
  OzzetMessageBox::Get()->ShowMessage("again");
  Play("wait 0.1\nexpect count OzzetMessageBox 1\nexpect text again");
}

TEST_F(WindowKit, TheToastCountsGameTimeAndTheOverlayRealTime) {
  OzzetHint::Get()->ShowHint("short", 1);
  OzzetHint::Get()->ShowHint(1335);
  OzzetLoading::SetVisible(true);
  OzzetLoading::Get()->SetAliveTime(2);
  Play("shot toast_and_overlay");

  // Game time stands still while 2.1 real seconds pass. That uses up the overlay's 2 seconds and
  // none of the toast's, which runs out once the scale is 1 again.
  Time::SetScale(0);
  Pass(2.1);
  EXPECT_TRUE(OzzetHint::Visible());
  EXPECT_FALSE(OzzetLoading::Visible());
  Time::SetScale(1);
  Pass(1.1);
  EXPECT_FALSE(OzzetHint::Visible());

  // A minute is far longer than the test waits, so it must be the tap that removes the toast.
  OzzetHint::Get()->ShowHint("tap me", 60);
  Play("tap Toast\nexpect no object Toast within 1");
}

TEST_F(WindowKit, AMissingTemplateIsLoggedAndGivesNoWindow) {
  class Unwritten final : public OzzetUIBase<Unwritten> {};
  // Hiding a window that does not exist must not try to build it, so no error is due yet. Showing
  // it looks for the template and logs one error that ends in the class name.
  Unwritten::SetVisible(false);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  Unwritten::SetVisible(true);
  EXPECT_FALSE(Unwritten::Visible());
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Unwritten")));
}

TEST_F(WindowKit, TheTableTellsHowLongAgoAndSpellsWhatItLacks) {
  // The values sit at the edges of the units. A time in the future counts as one minute. 43199
  // minutes are a minute short of 30 days and give 29. 525599 are 364 whole days, and 364 / 30
  // gives 12 months, while 525600 are 365 days and make a year.
  constexpr std::pair<int, const char*> kMinutesAgo[] = {{-5, "1minute(s) ago"},     {59, "59minute(s) ago"},
                                                         {60, "1hour(s) ago"},       {43199, "29day(s) ago"},
                                                         {525599, "12month(s) ago"}, {525600, "1year(s) ago"}};
  for (const auto& [minutes, text] : kMinutesAgo) {
    EXPECT_EQ(OzzetTextConst::AfterTime(DateTime::Now() - std::chrono::minutes(minutes)), text);
  }
  // A number that the table lacks is spelled as its digits, until an entry is added for it.
  EXPECT_EQ(S(99), "99");
  OzzetTextConst::AddString(99, "九九", "", "");
  EXPECT_EQ(S(99), "九九");
}

TEST_F(WindowKit, ASliderLightsTheDotsBelowItsValueAndTheChosenLabel) {
  const Ref<SceneObject> slider = Make(R"({ "Slider": { "maxValue": 2, "wholeNumbers": true },
    "OzzetSlider": { "Point": ["A", "B"], "TextTime": ["A", "B"], "DisableColor": "#000000" },
    "children": [{ "Image": {}, "Text": {}, "copies": [{ "name": "A" }, { "name": "B" }] }] })");
  // At value 1 the dot with index 0 lies below it and is lit, while the dot with index 1 is dark.
  // Labels go by equality instead, so index 1 is the chosen one, in white and larger.
  slider->GetComponent<Slider>()->SetValue(1);
  const auto dots = slider->GetComponentsInChildren<Image>();
  const auto labels = slider->GetComponentsInChildren<Text>();
  EXPECT_EQ(std::pair(dots[0]->color, dots[1]->color), std::pair(kWhite, kBlack));
  EXPECT_EQ(std::pair(labels[0]->color, labels[1]->color), std::pair(kBlack, kWhite));
  EXPECT_GT(labels[1]->fontSize, labels[0]->fontSize);
}

TEST_F(WindowKit, ATogglesCompanionsFollowItFromTheirCreation) {
  const Ref<SceneObject> made = Make(R"({ "Toggle": {}, "Image": {},
    "Animator": { "states": { "Unset": {}, "Lit": { "enter": "on" }, "Dark": { "enter": "off" } } },
    "OzzetToggleAni": { "Ani": ".", "On": "on", "Off": "off" },
    "OzzetToggleTextColor": { "TextContent": ["Label"] },
    "OzzetInteractableObj": { "Disable": "#000000" },
    "children": [{ "name": "Label", "Text": { "fontSize": 30 } }] })");
  const Ref<Text> label = made->GetComponentsInChildren<Text>()[0];
  const auto looks = [&](const char* state) {
    // The toggle sets a trigger, and the frames give the animator time to act on it.
    Frames(2);
    return std::pair(made->GetComponent<Animator>()->CurrentState() == state, label->fontSize);
  };
  // The toggle starts off, and the animator must follow without any change of value. The label
  // still has its own size of 30, as the sizes 65 and 50 come with the first switch.
  EXPECT_EQ(looks("Dark"), std::pair(true, 30.0f));
  made->GetComponent<Toggle>()->SetOn(true);
  EXPECT_EQ(looks("Lit"), std::pair(true, 65.0f));
  made->GetComponent<Toggle>()->SetOn(false);
  EXPECT_EQ(looks("Dark"), std::pair(true, 50.0f));

  made->GetComponent<OzzetInteractableObj>()->Interactable(false);
  EXPECT_EQ(made->GetComponent<Image>()->color, kBlack);
}

TEST_F(WindowKit, TheDesktopsAlertDialogReportsThePressedButton) {
  // The log names the text on the button and not the object that was tapped.
  for (const auto& [button, text] : {std::pair{"ButtonOk", "Yes"}, {"ButtonCancel", "No"}}) {
    OzzetSDKHandler::Get()->ShowAndroidDialog("Title", "Go on?", "Yes", "No", "");
    Play(fmt::format("expect text Go\ntap {}\nexpect log onDialogButtonClick:{}", button, text));
  }
}

TEST_F(WindowKit, BothLegalPagesOpenInEveryLanguage) {
  for (const auto& [language, privacy, agreement] :
       {std::array{"en-US", "identifier", "guardian"}, {"zh-CN", "标识符", "监护人"}, {"zh-TW", "識別碼", "監護人"}}) {
    // The language is set before the pages open. Each search word occurs in one language's
    // wording, so finding it shows that the right page came up in the right language.
    Localisation::SetLanguage(language);
    OzzetPrivacyPolicy::OpenLocalPage(OzzetPrivacyPolicy::LOCAL_PRIVACY_POLICY);
    Play(fmt::format("expect text {}\nshot privacy_{}\ntap Close", privacy, language));
    OzzetPrivacyPolicy::OpenLocalPage(OzzetPrivacyPolicy::LOCAL_USERSERVICE);
    Play(fmt::format("expect text {}\nshot agreement_{}\ntap Close", agreement, language));
  }
}

}  // namespace
}  // namespace Ozzet
