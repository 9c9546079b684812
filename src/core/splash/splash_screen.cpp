#include "core/splash/splash_screen.h"

#include "core/services/service_container.h"
#include "core/utils/utils.h"
#include "platform/canvas/canvas_component.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

namespace Quorrin::UI {
namespace {

constexpr float kFullFadeTime = 1.5f;  // seconds
/// The fade aims below 0, which leaves a short pause between two panels.
constexpr float kFadeTarget = -0.2f;

bool WantsToSkip() {
  const auto wasPressed = [](const auto& named) { return Input::WasPressed(named.first); };
  return std::ranges::any_of(Enumerators<Key>(), wasPressed) ||
         std::ranges::any_of(Enumerators<MouseButton>(), wasPressed) ||
         (!Input::Touches().empty() && Input::Touches().front().phase == FingerPhase::Began);
}

}  // namespace

void SplashSequence::Describe(Schema<SplashSequence>& schema) {
  schema.Field("splashGroups", &SplashSequence::splashGroups);
}

void SplashSequence::Start() {
  ShowOnlyThePanelInPlay();
  Advance(Duration());
}

void SplashSequence::Update() {
  // While game time is stopped, presses are meant for whatever stopped it.
  if (Time::Scale() > 0 && WantsToSkip()) Advance(0);
}

void SplashSequence::Advance(float waitTime) {
  if (pointer >= splashGroups.size()) return;
  advancing.Stop();
  advancing = StartTask(NextSplash(waitTime));
}

Task SplashSequence::NextSplash(float waitTime) {
  for (; pointer < splashGroups.size(); waitTime = Duration()) {
    if (waitTime > 0) co_await Seconds(waitTime);

    const Ref<CanvasGroup> panel = splashGroups[pointer];
    const float startAlpha = panel->alpha;
    const float duration = startAlpha * kFullFadeTime;
    for (float time = 0; time < duration; time += Time::Delta()) {
      panel->alpha = std::max(0.0f, Lerp(startAlpha, kFadeTarget, time / duration));
      co_await NextFrame();
    }
    ++pointer;
    ShowOnlyThePanelInPlay();
  }
  OnComplete();
}

void SplashSequence::ShowOnlyThePanelInPlay() {
  for (size_t index = 0; index < splashGroups.size(); ++index) {
    splashGroups[index]->alpha = index == pointer ? 1 : 0;
    splashGroups[index]->Object()->SetActive(index == pointer);
  }
}

void SplashScreen::Describe(Schema<SplashScreen>& schema) {
  schema.Field("durationInterval", &SplashScreen::durationInterval);
  schema.Field("HandlesInput", &SplashScreen::HandlesInput);
}

void SplashScreen::Start() {
  if (!IsValid()) return;
  if (const auto buttons = ServiceContainer::GetService<Inputs::IHardwareButtonService>()) {
    Guarded([&] { buttons->PushListener(this); });
  }
  SplashSequence::Start();
}

void SplashScreen::Update() {
  if (HandlesInput) SplashSequence::Update();
}

void SplashScreen::BackButton() {
  if (!std::exchange(backPressed, true)) Advance(0);
}

void SplashScreen::OnComplete() {
  complete.Trigger();
  if (const auto buttons = ServiceContainer::GetService<Inputs::IHardwareButtonService>()) {
    Guarded([&] { buttons->PopListener(this); });
  }
}

}  // namespace Quorrin::UI

void InGameSplash::Describe(Schema<InGameSplash>& schema) {
  schema.Field("ShowDuration", &InGameSplash::ShowDuration);
  schema.Field("DefaultDurationInterval", &InGameSplash::DefaultDurationInterval);
}

float InGameSplash::Duration() const {
  return pointer < ShowDuration.size() ? ShowDuration[pointer] : DefaultDurationInterval;
}

void InGameSplash::OnComplete() {
  pointer = 0;
  Scenes::Load(Scenes::Names().at(Vantel::Utils::ActiveSceneBuildIndex().value_or(-1) + 1));
}
