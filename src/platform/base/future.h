#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/base/task.h"

inline namespace Engine {

/// A value that arrives on the main thread in a later frame: a load, an answer, the result of background work.
/// Copies share it. Keep it in a variable and await that: `auto load = ...; auto texture = co_await load;`
template <class T>
class Future {
 public:
  bool IsDone() const { return state->value || state->error; }

  /// The value; throws what the work threw.
  T& Get() const {
    if (state->error) std::rethrow_exception(state->error);
    if (!state->value) throw std::logic_error("A future was read before it was done");
    return *state->value;
  }

  void Complete(T value) const { state->value.emplace(std::move(value)); }
  void CompleteWithError(std::exception_ptr error) const { state->error = std::move(error); }

  auto operator co_await() const& { return Arrival(*this); }
  void operator co_await() && = delete;

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr error;
  };

  class Arrival final : public Wait {
   public:
    explicit Arrival(const Future& future) : future(future) {}
    bool await_ready() const { return future.IsDone(); }
    T& await_resume() const { return future.Get(); }

   private:
    bool IsOver() override { return future.IsDone(); }
    const Future& future;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

/// The threads behind `RunInBackground`.
namespace Workers {

/// `work` runs on a worker, then `finish` on the main thread, where both are destroyed.
void Post(std::function<void()> work, std::function<void()> finish);
/// Finishes the jobs that are done. With `waitForAll` a stepped run does not depend on the machine's speed.
void Deliver(bool waitForAll);
/// Lets all work end, and ends the threads.
void Stop();

}  // namespace Workers

/// Runs `work`, which returns a value, on a worker thread. It may outlive the caller, so it captures by value, and it
/// touches no scene object.
template <class Work>
auto RunInBackground(Work work) {
  using Value = std::invoke_result_t<Work&>;
  const Future<Value> outcome, delivered;
  Workers::Post(
      [outcome, work = std::move(work)]() mutable {
        try {
          outcome.Complete(work());
        } catch (...) {
          outcome.CompleteWithError(std::current_exception());
        }
      },
      [outcome, delivered] {
        try {
          delivered.Complete(std::move(outcome.Get()));
        } catch (...) {
          delivered.CompleteWithError(std::current_exception());
        }
      });
  return delivered;
}

}  // namespace Engine
