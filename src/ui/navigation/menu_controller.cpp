/*
 * Shows and hides panels in step with the back button's listeners, and times the change between
 * menu states. Showing activates the object before it pushes the panel; hiding pops it at once and
 * leaves the deactivation to a delayed call. The state machine touches no panel: Begin sets its
 * states and clock, and Update runs the clock until the target becomes the current state.
 */
#include "ui/navigation/menu_controller.h"

#include "core/services/service_container.h"
#include "platform/scene/schema.h"

namespace Vantel::UI::Common {
namespace {

using Quorrin::Inputs::IHardwareButtonListener;
using Quorrin::Inputs::IHardwareButtonService;

// The member pointer selects push or pop, so both share the null check and the handler. A
// std::logic_error is logged and goes no further, so the caller still adjusts its count.
void ChangeBackStack(void (IHardwareButtonService::*change)(const Ref<IHardwareButtonListener>&),
                     MenuController* panel) {
  const Ref<IHardwareButtonService> buttons = ServiceContainer::GetService<IHardwareButtonService>();
  try {
    if (buttons) (*buttons.*change)(panel);
  } catch (const std::logic_error& misuse) {
    Log::Error("{}", misuse.what());
  }
}

}  // namespace

void MenuController::Describe(Schema<MenuController>& schema) {
  schema.Method("BackButton", &MenuController::BackButton);
  schema.Method("ShowSceneObject", &MenuController::ShowSceneObject);
  schema.Method("HideSceneObject", &MenuController::HideSceneObject);
}

void MenuController::ShowMenu(float transitionTime) {
  ShowSceneObject();
  ChangeBackStack(&IHardwareButtonService::PushListener, this);
  ++menuShownCount;
}

void MenuController::HideMenu(float transitionTime) {
  Invoke("HideSceneObject", transitionTime);
  ChangeBackStack(&IHardwareButtonService::PopListener, this);
  --menuShownCount;
}

void CanvasController::Describe(Schema<CanvasController>& schema) {
  schema.Method("OnBack", &CanvasController::OnBack);
}

void MenuStateMachine::Begin(MenuState newTargetState, float seconds, bool immediate) {
  targetState = newTargetState;
  currentState = immediate ? newTargetState : MenuState::Transitioning;
  currentTransitionTime = 0;
  totalTransitionTime = seconds;
}

bool MenuStateMachine::Update() {
  if (!IsTransitioning()) return false;
  currentTransitionTime += Time::Delta();
  // For a change of 0.25 seconds and frames of 0.125, the first call returns false and the second,
  // at 0.25, returns true. Later calls return false, because the state is no longer Transitioning.
  if (currentTransitionTime < totalTransitionTime) return false;
  currentState = targetState;
  return true;
}

}  // namespace Vantel::UI::Common
