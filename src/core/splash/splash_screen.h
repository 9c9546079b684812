#pragma once

#include <vector>

#include "core/events/event_slot.h"
#include "core/input/hardware_button.h"
#include "platform/scene/component.h"

inline namespace Engine {
class CanvasGroup;
}

namespace Quorrin::UI {

/// Shows panels one after another, each for a while and then fading out, on game time. A key or a touch starts the fade
/// at once. Without panels it does nothing.
class SplashSequence : public Component {
 public:
  static void Describe(Schema<SplashSequence>& schema);
  bool IsValid() const { return !splashGroups.empty(); }

 protected:
  void Start() override;
  void Update() override;

  /// Fades the panel in play after a wait, in place of any wait or fade that is under way.
  void Advance(float waitTime);
  /// How long the panel in play stays before it fades, in seconds.
  virtual float Duration() const = 0;
  virtual void OnComplete() = 0;

  size_t pointer = 0;  // the panel in play

 private:
  Task NextSplash(float waitTime);
  void ShowOnlyThePanelInPlay();

  std::vector<Ref<CanvasGroup>> splashGroups;
  TaskHandle advancing;
};

/// The opening panels of the app. They take the back button, whose first press skips.
class SplashScreen final : public SplashSequence, public Inputs::IHardwareButtonListener {
 public:
  static void Describe(Schema<SplashScreen>& schema);

  /// Raised after the last panel.
  IEventRegister<>& Complete() { return complete; }
  void BackButton() override;

  /// When false, only the back button skips.
  bool HandlesInput = true;

 private:
  void Start() override;
  void Update() override;
  float Duration() const override { return durationInterval; }
  void OnComplete() override;

  float durationInterval = 4;
  bool backPressed = false;
  EventSlot<> complete;
};

}  // namespace Quorrin::UI

/// Panels with a time each, after which the next scene of the list is loaded.
class InGameSplash final : public Quorrin::UI::SplashSequence {
 public:
  static void Describe(Schema<InGameSplash>& schema);

 private:
  float Duration() const override;
  void OnComplete() override;

  std::vector<float> ShowDuration;  // may be shorter than the list of panels
  float DefaultDurationInterval = 4;
};
