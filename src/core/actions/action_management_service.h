#pragma once

#include <deque>
#include <list>

#include "core/actions/action.h"

namespace Quorrin::ActionManagement {

/// Whoever actions are done by. When it is destroyed or no longer valid, its actions are cancelled by force.
class IActionAgent {
 public:
  virtual ~IActionAgent() = default;
  virtual bool IsValid() const = 0;
};

/// Runs each agent's actions one after another. The next starts in the frame after one has finished or failed.
class IActionManagementService {
 public:
  using Agent = Ref<IActionAgent>;

  virtual ~IActionManagementService() = default;

  virtual void Enqueue(const Agent& agent, SharedAction action) = 0;
  /// Replaces what is queued. A first action that cannot be cancelled stays ahead of the new one.
  virtual void SetAction(const Agent& agent, SharedAction action) = 0;
  virtual int Count(const Agent& agent) const = 0;
  virtual IEventRegister<Agent, SharedAction>& FinishedAction() = 0;
  virtual IEventRegister<Agent, SharedAction>& FailedAction() = 0;
};

class ActionManagementService final : public Tracked, public IActionManagementService, public IUpdatable {
 public:
  void Enqueue(const Agent& agent, SharedAction action) override;
  void SetAction(const Agent& agent, SharedAction action) override;
  int Count(const Agent& agent) const override;
  IEventRegister<Agent, SharedAction>& FinishedAction() override { return finishedAction; }
  IEventRegister<Agent, SharedAction>& FailedAction() override { return failureAction; }
  void Update() override;

 private:
  struct Queue : Tracked {
    Agent agent;
    std::deque<SharedAction> actions;
  };

  Queue& QueueOf(const Agent& agent);
  static void Advance(Queue& queue);
  static void Retire(Queue& queue, const IAction* action, EventSlot<Agent, SharedAction>& outcome);

  std::list<Queue> enqueuedActions;
  EventSlot<Agent, SharedAction> finishedAction, failureAction;
};

}  // namespace Quorrin::ActionManagement
