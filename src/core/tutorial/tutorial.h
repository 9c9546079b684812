#pragma once

#include "core/services/ozzet_singleton.h"

namespace Ozzet::Tutorial {

enum class TutorialState {
  None,
  Step_1,  // the page browser
  Step_2,  // the colouring screen
  Step_3,
  Step_4,
  Step_5,
  Step_6,
  Step_7,
  Step_8,
  Step_9,
  Step_10,
  Step_11,  // the new sticker
  Step_12,  // the playset chooser
  Step_13,  // a playset
  Step_14,
  Step_15,
  Step_16,
  Step_17,
  Step_18,  // the playset chooser again
  Finish,
};

/// How far the guided first run has come: `Tutorial::Get()->IsCurrentState(TutorialState::Step_3)`.
/// Its whole state is one preference, and a fresh profile stands at step 1.
class Tutorial final : public OzzetSingleton<Tutorial> {
 public:
  using TutorialState = Ozzet::Tutorial::TutorialState;

  bool IsFinishedTutorial() const;
  /// Never `None`. It may lie beyond `Finish`.
  TutorialState GetTutorialState() const;
  /// False for every state once the tutorial is finished.
  bool IsCurrentState(TutorialState state) const;
  /// The tutorial is spoken only in Chinese.
  bool HasTutorialVo() const;

  /// On a fresh profile this stores step 1, not 2: the page browser's `ResetStep` comes first.
  void NextStep();
  /// Goes back to step 1, unless the tutorial is finished.
  void ResetStep();
};

}  // namespace Ozzet::Tutorial
