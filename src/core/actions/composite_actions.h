#pragma once

#include <vector>

#include "core/actions/action.h"

namespace Quorrin::ActionManagement {

using Actions = std::vector<SharedAction>;

/// Runs its children side by side, and succeeds once none is in progress. Those that have ended are still updated.
class ActionGroup : public ActionBase {
 public:
  ActionGroup(bool canCancel, Actions actions) : ActionBase(canCancel), actions(std::move(actions)) {}

  void Start() override;
  void Update() override;
  void Cancel(bool forceCancel) override;

 protected:
  Actions actions;
};

/// A group that also ends as soon as one chosen child does, with that child's outcome.
class PriotisedActionGroup final : public ActionGroup {
 public:
  PriotisedActionGroup(bool canCancel, Actions actions) : PriotisedActionGroup(canCancel, 0, std::move(actions)) {}
  PriotisedActionGroup(bool canCancel, int priorityIndex, Actions actions);
};

/// Runs one child at a time. It tells of its end by its events alone, and does not pass a cancellation on.
class SerialAction : public ActionBase {
 public:
  void Start() override;
  void Update() override;

 protected:
  /// Throws `std::invalid_argument` without children.
  SerialAction(bool canCancel, Actions actions);

  /// Moves on to the next child, which starts at the next update, or raises `afterLast`.
  void Next(EventSlot<>& afterLast);

  Actions actions;

 private:
  size_t index = 0;
};

/// Finishes when all its children have, and fails with the first that fails.
class ActionSequence final : public SerialAction {
 public:
  ActionSequence(bool canCancel, Actions actions);
  void Start() override;
};

/// Finishes with the first child that does, and fails when all have failed.
class ActionSelector final : public SerialAction {
 public:
  ActionSelector(bool canCancel, Actions actions);
};

}  // namespace Quorrin::ActionManagement
