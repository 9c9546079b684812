/*
 * Keeps one queue per agent and moves the front action of each on by one step per Update: start it
 * if idle, update it if in progress. An action leaves through its own events, since the listeners
 * that Enqueue attaches call Retire, which pops it and passes the outcome on. Emptied queues stay
 * listed until the end of Update, because an event may arrive while its queue is still in use.
 */
#include "core/actions/action_management_service.h"

namespace Quorrin::ActionManagement {

void ActionManagementService::Enqueue(const Agent& agent, SharedAction action) {
  // The listeners keep this raw pointer, which works because a std::list leaves an element's
  // address unchanged when others come and go.
  Queue* queue = &QueueOf(agent);
  const IAction* queued = action.get();
  action->Finished().AddListener({queue, [this, queue, queued] { Retire(*queue, queued, finishedAction); }});
  action->Failed().AddListener({queue, [this, queue, queued] { Retire(*queue, queued, failureAction); }});
  queue->actions.push_back(std::move(action));
}

void ActionManagementService::SetAction(const Agent& agent, SharedAction action) {
  std::deque<SharedAction>& actions = QueueOf(agent).actions;
  if (!actions.empty()) {
    const SharedAction head = actions.front();
    // The queue is cut before Cancel runs, so Retire ignores an event raised from there. With A, B
    // and C queued, a cancellable A leaves just the new action; otherwise A and the new one
    // remain.
    actions.resize(head->CanCancel() ? 0 : 1);
    if (head->CanCancel()) head->Cancel(false);
  }
  Enqueue(agent, std::move(action));
}

int ActionManagementService::Count(const Agent& agent) const {
  const auto queue = std::ranges::find_if(enqueuedActions, [&](const Queue& entry) { return entry.agent == agent; });
  return queue == enqueuedActions.end() ? 0 : static_cast<int>(queue->actions.size());
}

void ActionManagementService::Update() {
  for (Queue& queue : enqueuedActions) Advance(queue);
  enqueuedActions.remove_if([](const Queue& queue) { return queue.actions.empty(); });
}

ActionManagementService::Queue& ActionManagementService::QueueOf(const Agent& agent) {
  const auto queue = std::ranges::find_if(enqueuedActions, [&](const Queue& entry) { return entry.agent == agent; });
  if (queue != enqueuedActions.end()) return *queue;
  enqueuedActions.emplace_back().agent = agent;
  return enqueuedActions.back();
}

void ActionManagementService::Advance(Queue& queue) {
  if (queue.actions.empty()) return;
  // The copy keeps the action alive when Retire pops it during its own Start or Update.
  const SharedAction head = queue.actions.front();
  if (!queue.agent || !queue.agent->IsValid()) {
    queue.actions.clear();
    head->Cancel(true);
  } else if (head->State() == ActionState::Idle) {
    head->Start();
  } else if (head->State() == ActionState::InProgress) {
    head->Update();
  }
}

void ActionManagementService::Retire(Queue& queue, const IAction* action, EventSlot<Agent, SharedAction>& outcome) {
  if (queue.actions.empty() || queue.actions.front().get() != action) return;
  const SharedAction ended = queue.actions.front();
  // Popped before the event, so a listener that asks Count no longer sees the ended action.
  queue.actions.pop_front();
  outcome.Trigger(queue.agent, ended);
}

}  // namespace Quorrin::ActionManagement
