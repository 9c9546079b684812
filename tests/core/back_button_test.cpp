/*
 * Drives the stored tutorial state and two back-button services through a running engine. The
 * tutorial state lives in Preferences and gates the Ozzet service, so the button tests write it
 * directly instead of stepping through the tutorial. Listeners report into the fixture's shared
 * call list, whose order shows who was on top of the stack.
 */
#include "core/core_test.h"
#include "core/input/hardware_button_services.h"
#include "core/services/player_pref_keys.h"
#include "core/tutorial/tutorial.h"
#include "platform/storage/preferences.h"

namespace {

using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;

struct Listener final : Tracked, Quorrin::Inputs::IHardwareButtonListener {
  explicit Listener(Delegate<> call) : call(std::move(call)) {}
  void BackButton() override { call(); }
  Delegate<> call;
};

class BackButton : public CoreTest {
 protected:
  Listener menu{Note("menu")}, dialog{Note("dialog")};
};

using GuidedTutorial = CoreTest;

TEST_F(GuidedTutorial, AFreshProfileStandsAtStepOneAndAFinishedOneIsNeverReset) {
  const auto tutorial = Tutorial::Get();
  EXPECT_TRUE(tutorial->IsCurrentState(TutorialState::Step_1));
  // A fresh profile reads as Step_1 with nothing stored, so the first NextStep lands on Step_1 and
  // the second on Step_2.
  EXPECT_FALSE(Preferences::HasKey(PlayerPrefKeys::TutotialState));
  tutorial->NextStep();
  EXPECT_EQ(tutorial->GetTutorialState(), TutorialState::Step_1);
  tutorial->NextStep();
  EXPECT_EQ(tutorial->GetTutorialState(), TutorialState::Step_2);
  tutorial->ResetStep();
  EXPECT_EQ(tutorial->GetTutorialState(), TutorialState::Step_1);

  Preferences::SetInt(PlayerPrefKeys::TutotialState, 18);
  EXPECT_FALSE(tutorial->IsFinishedTutorial());
  tutorial->NextStep();
  // The step from 18 to 19 finishes the tutorial, and this reset must not take that back.
  tutorial->ResetStep();
  EXPECT_TRUE(WasLogged("TUTORIAL NEXT STATE : 19"));
  EXPECT_TRUE(tutorial->IsFinishedTutorial());
  EXPECT_FALSE(tutorial->IsCurrentState(TutorialState::Finish));
}

TEST_F(BackButton, ReachesOnlyTheTopListenerOnceAPressAndOnlyAfterTheTutorial) {
  const auto service = Ozzet::Inputs::OzzetHardwareButtonService::Instance();
  service->PushListener(&menu);
  service->PushListener(&dialog);
  PressKey(Key::Escape);
  EXPECT_THAT(calls, IsEmpty());

  Preferences::SetInt(PlayerPrefKeys::TutotialState, 19);
  // Holding the key for five frames must count as one press, so "dialog" appears once.
  Input::Feed::SetKey(Key::Escape, true);
  Frames(5);
  Input::Feed::SetKey(Key::Escape, false);
  Frames();
  // This service pops the top whatever listener is passed: dialog goes, and menu hears the next
  // press.
  service->PopListener(&menu);
  PressKey(Key::Escape);
  EXPECT_THAT(TakeCalls(), ElementsAre("dialog", "menu"));

  // The scene change empties this service's stack, so a press reaches nobody and a further pop
  // throws.
  ChangeScene();
  PressKey(Key::Escape);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THROW(service->PopListener(&menu), std::logic_error);
}

TEST_F(BackButton, TheStrictServiceKeepsItsStackAndRefusesTheWrongListenerAfterPopping) {
  const auto service = Quorrin::Inputs::HardwareButtonService::Instance();
  service->PushListener(&menu);
  service->PushListener(&dialog);
  ChangeScene();
  // The dialog is popped before the mismatch throws, which is why menu hears the press that
  // follows.
  EXPECT_THROW(service->PopListener(&menu), std::logic_error);
  PressKey(Key::Escape);
  EXPECT_THAT(TakeCalls(), ElementsAre("menu"));
}

}  // namespace
