#pragma once

#include <functional>
#include <memory>

#include "core/events/event_slot.h"
#include "core/services/updatable.h"

namespace Quorrin::ActionManagement {

enum class ActionState { Idle, InProgress, Success, Failure, Cancelled };

/// A unit of work that is started once and then updated every frame. It is not used again once it has ended.
class IAction : public IUpdatable {
 public:
  virtual ActionState State() const = 0;
  virtual bool CanCancel() const = 0;
  virtual IEventRegister<>& Finished() = 0;
  virtual IEventRegister<>& Failed() = 0;
  /// Raised without its argument, so a child's cancellation does not reach its parent.
  virtual IEventRegister<bool>& Cancelled() = 0;

  virtual void Start() = 0;
  /// Does nothing to one that cannot be cancelled, unless it is forced.
  virtual void Cancel(bool forceCancel) = 0;
};

using SharedAction = std::shared_ptr<IAction>;

/// The state and the events that all kinds of action have.
class ActionBase : public Tracked, public IAction {
 public:
  ActionState State() const override { return state; }
  bool CanCancel() const override { return canCancel; }
  IEventRegister<>& Finished() override { return finished; }
  IEventRegister<>& Failed() override { return failed; }
  IEventRegister<bool>& Cancelled() override { return cancelled; }
  void Cancel(bool forceCancel) override;

 protected:
  explicit ActionBase(bool canCancel) : canCancel(canCancel) {}

  /// Takes the state, and raises the event of one that is an end.
  void Report(ActionState next);

  ActionState state = ActionState::Idle;
  EventSlot<> finished, failed;
  EventSlot<bool> cancelled;

 private:
  bool canCancel;
};

/// An action made of two functions. `start` may be empty.
class Action : public ActionBase {
 public:
  Action(std::function<void()> start, std::function<ActionState()> update, bool canCancel = true)
      : ActionBase(canCancel), start(std::move(start)), update(std::move(update)) {}

  void Start() override;
  void Update() override { Report(update()); }

 private:
  std::function<void()> start;
  std::function<ActionState()> update;
};

/// An action whose two functions are a subclass's methods.
class CustomAction : public Action {
 protected:
  explicit CustomAction(bool canCancel = true)
      : Action([this] { CustomStart(); }, [this] { return CustomUpdate(); }, canCancel) {}

  virtual void CustomStart() = 0;
  virtual ActionState CustomUpdate() = 0;
};

}  // namespace Quorrin::ActionManagement
