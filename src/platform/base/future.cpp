/*
 * Runs jobs on up to three threads and hands their results back to the thread that calls Deliver.
 * A job stays in one list while it goes from Waiting to Running to Done; TakeDone then moves it
 * out, so that `finish` runs without the lock and may post more work. One condition variable wakes
 * both idle workers and a waiting TakeDone.
 */
#include "platform/base/future.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

inline namespace Engine {
namespace {

constexpr size_t kThreadCount = 3;

struct Job {
  enum class State { Waiting, Running, Done };
  std::function<void()> work, finish;
  State state = State::Waiting;
};

class Pool {
 public:
  ~Pool() { Stop(); }

  void Post(Job job) {
    const std::scoped_lock guard(lock);
    jobs.push_back(std::move(job));
    if (threads.size() < std::min(kThreadCount, jobs.size())) threads.emplace_back([this] { Serve(); });
    changed.notify_all();
  }

  std::list<Job> TakeDone(bool waitForAll) {
    std::unique_lock guard(lock);
    const auto isDone = [](const Job& job) { return job.state == Job::State::Done; };
    if (waitForAll) changed.wait(guard, [&] { return std::ranges::all_of(jobs, isDone); });
    std::list<Job> done;
    for (auto next = jobs.begin(); next != jobs.end();) {
      const auto job = next++;
      if (isDone(*job)) done.splice(done.end(), jobs, job);
    }
    return done;
  }

  void Stop() {
    std::unique_lock guard(lock);
    stopping = true;
    changed.notify_all();
    guard.unlock();
    // Clearing joins the threads, which need the lock to end. They leave only when no job is
    // waiting, so posted work still runs, but jobs left in the list go without their `finish`.
    threads.clear();
    jobs.clear();
    stopping = false;
  }

 private:
  void Serve() {
    std::unique_lock guard(lock);
    while (true) {
      const auto job = std::ranges::find(jobs, Job::State::Waiting, &Job::state);
      if (job == jobs.end()) {
        if (stopping) return;
        changed.wait(guard);
        continue;
      }
      job->state = Job::State::Running;
      // The iterator survives the unlocked stretch, because list nodes stay put and TakeDone takes
      // only jobs that are Done.
      guard.unlock();
      job->work();
      guard.lock();
      job->state = Job::State::Done;
      changed.notify_all();
    }
  }

  std::mutex lock;
  std::condition_variable changed;
  std::list<Job> jobs;
  std::vector<std::jthread> threads;
  bool stopping = false;
} pool;

}  // namespace

void Workers::Post(std::function<void()> work, std::function<void()> finish) {
  pool.Post({std::move(work), std::move(finish)});
}

void Workers::Deliver(bool waitForAll) {
  for (const Job& job : pool.TakeDone(waitForAll)) job.finish();
}

void Workers::Stop() { pool.Stop(); }

}  // namespace Engine
