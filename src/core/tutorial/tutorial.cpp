#include "core/tutorial/tutorial.h"

#include "core/services/player_pref_keys.h"
#include "platform/storage/localisation.h"
#include "platform/storage/preferences.h"

namespace Ozzet::Tutorial {
namespace {

TutorialState Load(TutorialState fallback) {
  return static_cast<TutorialState>(Preferences::GetInt(PlayerPrefKeys::TutotialState, static_cast<int>(fallback)));
}

void Store(TutorialState state) { Preferences::SetInt(PlayerPrefKeys::TutotialState, static_cast<int>(state)); }

}  // namespace

bool Tutorial::IsFinishedTutorial() const { return Load(TutorialState::Step_1) >= TutorialState::Finish; }

TutorialState Tutorial::GetTutorialState() const {
  if (Load(TutorialState::Step_1) == TutorialState::None) Store(TutorialState::Step_1);
  return Load(TutorialState::Step_1);
}

bool Tutorial::IsCurrentState(TutorialState state) const {
  return !IsFinishedTutorial() && GetTutorialState() == state;
}

bool Tutorial::HasTutorialVo() const {
  return Localisation::CurrentCode() == "zh-TW" || Localisation::CurrentCode() == "zh-CN";
}

void Tutorial::NextStep() {
  const int next = static_cast<int>(Load(TutorialState::None)) + 1;
  Store(static_cast<TutorialState>(next));
  Log::Info("TUTORIAL NEXT STATE : {}", next);
}

void Tutorial::ResetStep() {
  if (!IsFinishedTutorial()) Store(TutorialState::Step_1);
}

}  // namespace Ozzet::Tutorial
