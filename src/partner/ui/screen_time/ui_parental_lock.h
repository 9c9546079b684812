#pragma once

#include <array>

#include "partner/ui/kit/ozzet_ui_base.h"

namespace Ozzet {

/// What passing the gate does: open the parent centre, or run the caller's action.
enum class EParentalLockKind { Default, CloseRestUI };

class UIParentalLockComponent final : public Component {
 public:
  static void Describe(Schema<UIParentalLockComponent>& schema);

  Ref<Text> TextQuestion;
  Ref<Button> ButtonBack;
  std::vector<Ref<Button>> ButtonNumbers;  // by digit
};

/// Names three digits in words, and lets through whoever presses them in order. A wrong digit brings a new question.
/// The three buttons are named "Answer1" to "Answer3", so that a journey can pass.
class UIParentalLock final : public OzzetUIBase<UIParentalLock> {
 public:
  static void Describe(Schema<UIParentalLock>& schema);
  /// For those who have passed. The centre takes the place of a rest screen.
  static void OpenParentCentre();

  void Unlock(EParentalLockKind kind, Delegate<> correctAction);
  void OnClose();
  void DoBack() { InvokeOnceSoon("OnClose"); }

 private:
  void InitComponent() override;
  void OnShow() override;

  Task PreloadParentCentre();
  void randomLock();
  void OnNumber(int index);
  Task waitCheckResult();

  Ref<UIParentalLockComponent> mComponent;
  std::array<int, 10> randomNumbers{};  // the first three are the question
  int numIndex = 0;                     // right answers so far
  int selectedIndex = 0;                // the digit that was pressed last
  EParentalLockKind mKind = EParentalLockKind::Default;
  Delegate<> mCorrectAction;
};

/// Lets a scene's button lead through the gate to the parent centre.
class ParentCentreButton final : public Component {
 public:
  static void Describe(Schema<ParentCentreButton>& schema);
  void Open() { UIParentalLock::SetVisible(true); }
};

}  // namespace Ozzet
