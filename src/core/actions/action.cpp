/*
 * Keeps an action's state and turns its endings into events.
 */
#include "core/actions/action.h"

namespace Quorrin::ActionManagement {

void ActionBase::Cancel(bool forceCancel) {
  if (canCancel || forceCancel) cancelled.Trigger();
}

void ActionBase::Report(ActionState next) {
  state = next;
  if (next == ActionState::Success) finished.Trigger();
  if (next == ActionState::Failure) failed.Trigger();
  if (next == ActionState::Cancelled) cancelled.Trigger();
}

void Action::Start() {
  // Set before `start` runs, so that an end which `start` reports is not overwritten.
  state = ActionState::InProgress;
  if (start) start();
}

}  // namespace Quorrin::ActionManagement
