/*
 * Drives several child actions as one. Groups poll their children's states in Update, while
 * sequences and selectors react to child events: Next moves the index on, and the following Update
 * starts the child it points to. The constructors attach the listeners, so a child added later
 * would go unheard.
 */
#include "core/actions/composite_actions.h"

#include <stdexcept>

namespace Quorrin::ActionManagement {

void ActionGroup::Start() {
  for (const SharedAction& action : actions) action->Start();
  state = ActionState::InProgress;
}

void ActionGroup::Update() {
  // Compared after the loop, because a child's event can end the group inside it and a second
  // Report would follow. A failed child merely counts as not busy, and a group without children
  // succeeds at its first update.
  const ActionState before = state;
  bool isBusy = false;
  for (const SharedAction& action : actions) {
    action->Update();
    isBusy |= action->State() == ActionState::InProgress;
  }
  const bool wasEndedByAChild = state != before;
  if (!isBusy && !wasEndedByAChild) Report(ActionState::Success);
}

void ActionGroup::Cancel(bool forceCancel) {
  if (!CanCancel() && !forceCancel) return;
  state = ActionState::Cancelled;
  for (const SharedAction& action : actions) action->Cancel(forceCancel);
  cancelled.Trigger();
}

PriotisedActionGroup::PriotisedActionGroup(bool canCancel, int priorityIndex, Actions children)
    : ActionGroup(canCancel, std::move(children)) {
  // A bad index throws std::out_of_range, even a negative one, which converts to a huge unsigned
  // value.
  IAction& decisive = *actions.at(priorityIndex);
  decisive.Finished().AddListener({this, [this] { Report(ActionState::Success); }});
  decisive.Failed().AddListener({this, [this] { Report(ActionState::Failure); }});
}

SerialAction::SerialAction(bool canCancel, Actions children) : ActionBase(canCancel), actions(std::move(children)) {
  // Update and Next index the list without a check, so an empty one is refused here.
  if (actions.empty()) throw std::invalid_argument("A sequence or selector needs at least one action.");
}

void SerialAction::Start() {
  index = 0;
  state = ActionState::InProgress;
}

void SerialAction::Update() {
  IAction& current = *actions[index];
  current.State() == ActionState::Idle ? current.Start() : current.Update();
}

void SerialAction::Next(EventSlot<>& afterLast) {
  // With three children the index goes 0, 1, 2; at 2 the event is raised and the index stays.
  if (index + 1 == actions.size()) return afterLast.Trigger();
  ++index;
}

ActionSequence::ActionSequence(bool canCancel, Actions children) : SerialAction(canCancel, std::move(children)) {
  for (const SharedAction& action : actions) {
    action->Finished().AddListener({this, [this] { Next(finished); }});
    action->Failed().AddListener({this, [this] { failed.Trigger(); }});
  }
}

void ActionSequence::Start() {
  // The index is reset first, as a child that finishes inside its own Start already calls Next.
  SerialAction::Start();
  actions.front()->Start();
}

ActionSelector::ActionSelector(bool canCancel, Actions children) : SerialAction(canCancel, std::move(children)) {
  for (const SharedAction& action : actions) {
    action->Finished().AddListener({this, [this] { finished.Trigger(); }});
    action->Failed().AddListener({this, [this] { Next(failed); }});
  }
}

}  // namespace Quorrin::ActionManagement
