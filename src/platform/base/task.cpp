/*
 * Runs coroutines over many frames. Tasks::Start runs a task to its first wait and lists it;
 * Tasks::Resume goes on with the tasks whose wait ends in the given phase, then drops the ended
 * ones. While a task runs, awaiters reach it through RunningTask::current: an awaited Task joins
 * its chain, and an awaited Wait ends the run.
 */
#include "platform/base/task.h"

#include <optional>
#include <vector>

#include "platform/base/log.h"

inline namespace Engine {

/// A started task, with the chain of tasks that it is awaiting.
class RunningTask {
 public:
  // Members are initialised in the order of their declaration, so the chain copies the handle
  // before root moves it out of the task.
  RunningTask(const Tracked& owner, Task task) : owner(&owner), chain{task.coroutine}, root(std::move(task)) {}

  static RunningTask* current;

  bool IsOwnedBy(const Tracked& candidate) const { return owner == &candidate; }
  bool HasEnded() const { return ended; }
  void Enter(std::coroutine_handle<> nested) { chain.push_back(nested); }
  void WaitFor(Wait& awaited) { wait = &awaited; }

  /// Runs to the next wait or to the end.
  void Run() {
    RunningTask* const outer = std::exchange(current, this);
    busy = true;
    for (wait = nullptr; !wait && !chain.empty();) {
      chain.back().resume();
      // A finished task gives way to the one awaiting it, whose resume rethrows any error through
      // Task::await_resume.
      if (chain.back().done()) chain.pop_back();
    }
    busy = false;
    current = outer;

    if (chain.empty()) Guarded([&] { root->await_resume(); });
    if (chain.empty() || ended) Stop();
  }

  void RunIfDue(TaskPhase phase) {
    if (ended || busy) return;
    std::optional<bool> due;
    busy = true;  // The condition may stop this very task.
    Guarded([&] { due = wait->EndsIn(phase); });
    busy = false;
    if (!due || ended) return Stop();
    if (*due) Run();
  }

  void Stop() {
    ended = true;
    // The coroutine may be on the call stack and cannot be destroyed yet; Run or RunIfDue calls
    // Stop again once it is out.
    if (busy) return;
    busy = true;
    root.reset();
  }

 private:
  const Tracked* owner;
  std::vector<std::coroutine_handle<>> chain;
  std::optional<Task> root;
  Wait* wait = nullptr;
  bool busy = false;
  bool ended = false;
};

RunningTask* RunningTask::current = nullptr;

namespace {
std::vector<std::shared_ptr<RunningTask>> started;
}

Task::~Task() {
  if (coroutine) coroutine.destroy();
}

void Task::await_suspend(std::coroutine_handle<>) { RunningTask::current->Enter(coroutine); }

void Task::await_resume() const {
  if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
}

void Wait::await_suspend(std::coroutine_handle<>) {
  frame = Time::Frame();
  RunningTask::current->WaitFor(*this);
}

bool Wait::EndsIn(TaskPhase current) {
  // An Update wait needs a later frame, or a wait begun before this frame's Update would end in
  // the same frame.
  return current == phase && (phase != TaskPhase::Update || Time::Frame() > frame) && IsOver();
}

bool TaskHandle::IsRunning() const {
  const auto running = task.lock();
  return running && !running->HasEnded();
}

void TaskHandle::Stop() const {
  if (const auto running = task.lock()) running->Stop();
}

TaskHandle Tasks::Start(const Tracked& owner, Task task) {
  const auto running = std::make_shared<RunningTask>(owner, std::move(task));
  started.push_back(running);
  running->Run();
  return TaskHandle(running);
}

void Tasks::StopAll(const Tracked& owner) {
  for (size_t index = 0; index < started.size(); ++index) {
    if (started[index]->IsOwnedBy(owner)) started[index]->Stop();
  }
}

void Tasks::Resume(TaskPhase phase) {
  // The count is taken first, so tasks started during the pass are left for a later one, and an
  // index stays valid when the list grows.
  for (size_t index = 0, count = started.size(); index < count; ++index) started[index]->RunIfDue(phase);
  std::erase_if(started, [](const auto& task) { return task->HasEnded(); });
}

}  // namespace Engine
