#pragma once

#include "core/input/hardware_button.h"
#include "platform/scene/component.h"
#include "ui/navigation/menu_state.h"

namespace Vantel::UI::Common {

/// A panel of a screen. While it is shown it has the back button, so panels are hidden in the reverse order of showing.
class MenuController : public Component, public Quorrin::Inputs::IHardwareButtonListener {
 public:
  static void Describe(Schema<MenuController>& schema);

  /// Shows it at once. A hide that is still pending is not cancelled.
  virtual void ShowMenu(float transitionTime);
  /// Gives up the back button at once, and stays visible for so many seconds.
  virtual void HideMenu(float transitionTime);
  void BackButton() override {}

  // These leave the back button alone.
  void ShowSceneObject() { Object()->SetActive(true); }
  void HideSceneObject() { Object()->SetActive(false); }
  void InstantEnable() { ShowSceneObject(); }
  void InstantDisable() { HideSceneObject(); }

 protected:
  void OnDestroyed() override { CancelInvoke(); }

  int menuShownCount = 0;
};

/// Decides which panel of a scene is shown, and what "back" means there.
class CanvasController : public Component {
 public:
  static void Describe(Schema<CanvasController>& schema);

  /// With `immediate` it arrives at once, and not after the panels' animation.
  virtual void ShowMenu(MenuState newTargetState, bool immediate) {}
  virtual void OnBack() {}
};

/// The state that a canvas controller is in. It takes no new request while it is transitioning.
class MenuStateMachine final {
 public:
  MenuState Current() const { return currentState; }
  MenuState Target() const { return targetState; }
  bool IsTransitioning() const { return currentState == MenuState::Transitioning; }

  /// Even a change of 0 seconds lasts until the next `Update`, unless it is immediate.
  void Begin(MenuState newTargetState, float seconds, bool immediate);
  /// Call it every frame. True in the frame in which a change ends.
  bool Update();

 private:
  MenuState currentState = MenuState::Invalid;
  MenuState targetState = MenuState::Invalid;
  float currentTransitionTime = 0;
  float totalTransitionTime = 0;
};

}  // namespace Vantel::UI::Common
