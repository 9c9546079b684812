/*
 * Opens the age gate as an app would, answers it by tapping and pressing keys, and checks the
 * single result it hands to its callback. Results, back key presses and taps on what lies behind
 * are noted in `calls`, so one list shows who received each input and in what order. The gate
 * takes the back key and the app's input while open, and the tests check that both return when it
 * closes.
 */
#include "core/dialogs/dialog_service_interface.h"
#include "core/gate/age_gate_service.h"
#include "core/input/hardware_button.h"
#include "core/services_fixture.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/storage/localisation.h"

namespace {

using Quorrin::Inputs::IHardwareButtonService;

// The fixture is itself a back key listener, standing for the menu beneath the gate.
class AgeGate : public ServicesTest, public Quorrin::Inputs::IHardwareButtonListener {
 protected:
  // Returns whether the gate opened. It is false while one is already showing.
  bool Open() {
    return ServiceContainer::GetService<Insights::IAgeGateService>()->ShowAgeGate(
        {this, [this](const std::string& result) { calls.push_back(result); }});
  }

  /// As a parent would: by reading the cards, and finding their figures on the pad.
  void TapTheNumbersRead(const std::vector<std::string>& words) {
    Frames();
    for (const Ref<Text>& card : FindObject("Cards")->GetComponentsInChildren<Text>()) {
      // The place of the word in the list gives its figure: "three" is at index 2, so the key to
      // tap is "3". A word that is not among the nine would give "10".
      const std::string figure = std::to_string(std::ranges::find(words, card->GetText()) - words.begin() + 1);
      for (const Ref<Text>& key : FindObject("Keypad")->GetComponentsInChildren<Text>()) {
        if (key->GetText() == figure) Tap(key->GetRectTransform()->WorldRect().Center());
      }
    }
    // Gives the gate time to answer and close, as callers read the result at once and may open the
    // next one.
    Pass(0.5);
  }

  static bool IsAppInputOn() { return GameLoader::Instance()->GetEventSystem()->IsActive(); }
  void BackButton() override { calls.push_back("menu back"); }
};

TEST_F(AgeGate, AReaderPassesItInEveryLanguage) {
  const std::map<std::string, std::vector<std::string>> numbers{
      {"en-US", {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}},
      {"zh-CN", {"壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"}},
      {"zh-TW", {"壹", "貳", "參", "肆", "伍", "陸", "柒", "捌", "玖"}}};
  for (const auto& [language, words] : numbers) {
    // Set before the gate opens, so that its title and cards are made in this language.
    Localisation::SetLanguage(language);
    ASSERT_TRUE(Open());
    EXPECT_EQ(TextOf("Title"), Localisation::Translate("ParentGate/pg_title"));
    TapTheNumbersRead(words);
    EXPECT_THAT(TakeCalls(), ElementsAre("success")) << language;
  }
}

TEST_F(AgeGate, GivesOneTryAndShieldsWhatLiesBehindUntilItCloses) {
  Make(R"({"Canvas": {"layer": "UI"}, "Button": {}})")->GetComponent<Button>()->onClick.Add(Note("behind"));
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Open());
  EXPECT_FALSE(IsAppInputOn());
  // The same point is tapped before and after. Only the second tap may reach the button, hence one
  // "behind", after the failure.
  Tap({20, 20});
  // Four taps bring one failure and no second result.
  for (const char* key : {"Answer2", "Answer1", "Answer3", "Answer1"}) TapObject(key);
  Pass(0.5);
  Tap({20, 20});
  EXPECT_THAT(calls, ElementsAre("failure", "behind"));
}

TEST_F(AgeGate, TakesTheBackKeyAndHandsItBack) {
  // Pushed before the gate opens, so the gate lies above it and gets the first Escape. The second
  // one shows that the gate has left the listeners.
  ServiceContainer::GetService<IHardwareButtonService>()->PushListener(this);
  Open();
  PressKey(Key::Escape);
  PressKey(Key::Escape);
  EXPECT_THAT(calls, ElementsAre("cancel", "menu back"));
}

TEST_F(AgeGate, LeavesTheBackKeyToADialogThatOpenedMeanwhile) {
  ServiceContainer::GetService<IHardwareButtonService>()->PushListener(this);
  Open();
  // The dialog now lies above the gate. Closing the gate from beneath must remove the gate's own
  // listener and not the topmost, or the dialog would miss the first Escape.
  ServiceContainer::GetService<Quorrin::UI::IDialogService>()->ShowInfo("News", Note("dialog closed"));
  TapObject("CloseGate");
  for (int press = 0; press < 2; ++press) {
    Pass(0.5);
    PressKey(Key::Escape);
  }
  EXPECT_THAT(calls, ElementsAre("cancel", "dialog closed", "menu back"));
}

TEST_F(AgeGate, ClosingCompletesAfterASceneUnloadAndAFailingCallback) {
  ServiceContainer::GetService<Insights::IAgeGateService>()->ShowAgeGate(
      [](const std::string&) { throw std::runtime_error("broken"); });
  ChangeScene();
  // This listener comes on top of a gate that is already open, so the gate again closes from
  // beneath. Its callback throws, yet the error is only logged, and input and back key are still
  // handed back.
  ServiceContainer::GetService<IHardwareButtonService>()->PushListener(this);
  TapObject("CloseGate");
  PressKey(Key::Escape);
  EXPECT_THAT(calls, ElementsAre("menu back"));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
  EXPECT_TRUE(IsAppInputOn());
  EXPECT_FALSE(FindObject("AgeGate"));
}

}  // namespace
