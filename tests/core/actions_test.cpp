/*
 * Feeds scripted actions to the service and compares the order in which they start, end and are
 * cancelled. Each action notes its name at its start and then reports one fixed outcome, while the
 * service's own events add "finished" and "failed" to the same log. Nothing moves until Run calls
 * Update, so the number of updates is part of what each test states.
 */
#include "core/actions/action_management_service.h"
#include "core/actions/composite_actions.h"
#include "core/core_test.h"

namespace {

using namespace Quorrin::ActionManagement;
using enum ActionState;

struct Agent final : Tracked, IActionAgent {
  bool IsValid() const override { return valid; }
  bool valid = true;
};

// The listeners are added once, before anything is queued, so the events of the service and of the
// actions land in one ordered log.
class ActionQueues : public CoreTest {
 protected:
  ActionQueues() {
    service.FinishedAction().AddListener(Note("finished"));
    service.FailedAction().AddListener(Note("failed"));
  }

  /// Notes its name when it starts, and reports `outcome` at every update.
  SharedAction Work(const std::string& name, ActionState outcome, bool canCancel = true) {
    const auto action = std::make_shared<Action>(
        Note(name), [outcome] { return outcome; }, canCancel);
    action->Cancelled().AddListener(Note(name + " cancelled"));
    return action;
  }

  // Takes the log away, so each call returns only what happened since the one before, including
  // cancellations made between the two.
  std::vector<std::string> Run(int updates) {
    while (updates-- > 0) service.Update();
    return TakeCalls();
  }

  Agent agent;
  ActionManagementService service;
};

TEST_F(ActionQueues, TheNextActionStartsInTheUpdateAfterOneEnds) {
  service.Enqueue(&agent, Work("a", Failure));
  service.Enqueue(&agent, Work("b", Success));
  // Two updates start and fail "a" but do not start "b", which is still counted. A failure does
  // not clear the queue behind it.
  EXPECT_THAT(Run(2), ElementsAre("a", "failed"));
  EXPECT_EQ(service.Count(&agent), 1);
  EXPECT_THAT(Run(5), ElementsAre("b", "finished"));
}

TEST_F(ActionQueues, SetActionKeepsOnlyAHeadThatCannotBeCancelledAndAnInvalidAgentLosesEvenThat) {
  service.Enqueue(&agent, Work("soft", InProgress));
  service.SetAction(&agent, Work("firm", InProgress, false));
  service.Enqueue(&agent, Work("dropped", Success));
  // "soft" was cancelled when "firm" replaced it, though it had never started. "firm" refuses, so
  // it stays as the head with "new" behind it, which makes two. "dropped" goes without a cancelled
  // note, since it was not the head.
  service.SetAction(&agent, Work("new", Success));
  EXPECT_EQ(service.Count(&agent), 2);
  EXPECT_THAT(Run(3), ElementsAre("soft cancelled", "firm"));

  agent.valid = false;
  EXPECT_THAT(Run(3), ElementsAre("firm cancelled"));
  EXPECT_EQ(service.Count(&agent), 0);
}

TEST_F(ActionQueues, APrioritisedGroupEndsOnceAndDropsNothingAfterIt) {
  const auto group = [&](const char* name, ActionState outcome) {
    return std::make_shared<PriotisedActionGroup>(true, Actions{Work(name, outcome)});
  };
  service.Enqueue(&agent, group("a", Failure));
  // "finished" is noted once for the whole sequence, not for the group inside it. The ten updates
  // leave room for a second ending to show up if there were one.
  service.Enqueue(&agent, std::make_shared<ActionSequence>(true, Actions{group("b", Success), Work("c", Success)}));
  service.Enqueue(&agent, Work("d", InProgress));
  EXPECT_THAT(Run(10), ElementsAre("a", "failed", "b", "c", "finished", "d"));
}

TEST_F(ActionQueues, CompositesEndByTheirOwnRules) {
  // Each composite has ended within its ten updates, so SetAction finds no head left to cancel and
  // the log holds one composite alone.
  const auto outcomeOf = [&](SharedAction composite) {
    service.SetAction(&agent, std::move(composite));
    return Run(10);
  };
  // A group starts all its actions and finishes even though one failed. A sequence stops at the
  // first failure, and a selector at the first success, so "c" never starts.
  EXPECT_THAT(outcomeOf(std::make_shared<ActionGroup>(true, Actions{Work("a", Failure), Work("b", Success)})),
              ElementsAre("a", "b", "finished"));
  EXPECT_THAT(outcomeOf(std::make_shared<ActionSequence>(true, Actions{Work("a", Failure), Work("b", Success)})),
              ElementsAre("a", "failed"));
  EXPECT_THAT(outcomeOf(std::make_shared<ActionSelector>(
                  true, Actions{Work("a", Failure), Work("b", Success), Work("c", Success)})),
              ElementsAre("a", "b", "finished"));
  EXPECT_THAT(outcomeOf(std::make_shared<ActionSelector>(true, Actions{Work("a", Failure)})),
              ElementsAre("a", "failed"));
  // With 1 as the second argument, the success of "b" finishes the group while "a" is still in
  // progress.
  EXPECT_THAT(
      outcomeOf(std::make_shared<PriotisedActionGroup>(true, 1, Actions{Work("a", InProgress), Work("b", Success)})),
      ElementsAre("a", "b", "finished"));
}

}  // namespace
