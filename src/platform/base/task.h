#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/ref.h"
#include "platform/base/time.h"

inline namespace Engine {

/// A routine that runs over frames. It does nothing until a component starts it with `StartTask`, or another task
/// awaits it. It takes its arguments by value and is never a capturing lambda.
///
/// g++ 12 destroys a capturing lambda or a braced aggregate twice when it is written inside a `co_await` expression
/// and has a destructor. Put such an argument into a local variable first.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::exception_ptr error;
  };

  Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  ~Task();

  // Awaiting a task runs it as a part of the awaiting one; what it throws comes out of the `co_await`.
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const;

 private:
  friend class RunningTask;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

/// The points of a frame at which tasks go on.
enum class TaskPhase { Update, FixedStep, EndOfFrame };

/// What a task can await. By itself it lasts until its phase next comes round.
class Wait {
 public:
  explicit Wait(TaskPhase phase = TaskPhase::Update) : phase(phase) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const {}

  bool EndsIn(TaskPhase current);

 protected:
  virtual bool IsOver() { return true; }

 private:
  TaskPhase phase;
  std::int64_t frame = 0;
};

template <class Condition>
class ConditionWait : public Wait {
 public:
  ConditionWait(Condition condition, bool mayEndAtOnce) : condition(condition), mayEndAtOnce(mayEndAtOnce) {}
  bool await_ready() { return mayEndAtOnce && condition(); }

 private:
  bool IsOver() override { return condition(); }

  Condition condition;
  bool mayEndAtOnce;
};

inline Wait NextFrame() { return Wait(); }
inline Wait NextFixedStep() { return Wait(TaskPhase::FixedStep); }
/// After this frame has been drawn.
inline Wait EndOfFrame() { return Wait(TaskPhase::EndOfFrame); }

/// Game time, and at least one frame.
inline auto Seconds(double seconds) {
  return ConditionWait([end = Time::Now() + seconds] { return Time::HasCome(end, Time::Now()); }, false);
}

inline auto RealSeconds(double seconds) {
  return ConditionWait([end = Time::RealNow() + seconds] { return Time::HasCome(end, Time::RealNow()); }, false);
}

/// `co_await Until([&] { return done; });` does not wait at all when the condition already holds.
template <class Condition>
auto Until(Condition condition) {
  static_assert(std::is_trivially_copyable_v<Condition>, "Capture by reference: a task's variables outlive its waits.");
  return ConditionWait(condition, true);
}

class RunningTask;

/// A started task. Dropping the handle does not stop it; awaiting the handle waits until it has ended.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<RunningTask> task) : task(std::move(task)) {}

  bool IsRunning() const;
  /// A task that stops itself runs on to its next wait.
  void Stop() const;

  auto operator co_await() const {
    return Until([this] { return !IsRunning(); });
  }

 private:
  std::weak_ptr<RunningTask> task;
};

/// The scheduler behind `Component::StartTask`.
namespace Tasks {

TaskHandle Start(const Tracked& owner, Task task);
void StopAll(const Tracked& owner);
void Resume(TaskPhase phase);

}  // namespace Tasks
}  // namespace Engine
