/*
 * Passes log lines to listeners on the main thread. Write delivers at once when called there; from
 * another thread it queues the line under the lock, and Flush hands the queue on later. The lock
 * covers only that queue, so listeners must be added and removed on the main thread.
 */
#include "platform/base/log.h"

#include <unistd.h>

#include <mutex>
#include <vector>

inline namespace Engine {
namespace {

struct Stream {
  std::vector<Log::Listener> listeners;
  bool delivering = false;
  std::mutex lock;
  std::vector<std::pair<LogKind, std::string>> fromOtherThreads;
};

// Never destroyed: statics may still log while the process ends.
Stream& TheStream() {
  static Stream& stream = *new Stream;
  return stream;
}

void Deliver(LogKind kind, const std::string& message) {
  Stream& stream = TheStream();
  if (std::exchange(stream.delivering, true)) return;
  // Loops over a copy, since a listener may add or remove listeners during the call.
  for (const Log::Listener& listener : std::vector(stream.listeners)) Guarded([&] { listener(kind, message); });
  stream.delivering = false;
}

}  // namespace

void Log::Write(LogKind kind, const std::string& message) {
  // On Linux the main thread's id equals the process id.
  if (gettid() == getpid()) return Deliver(kind, message);
  const std::scoped_lock guard(TheStream().lock);
  TheStream().fromOtherThreads.emplace_back(kind, message);
}

void Log::Exception(const std::exception& error) { Write(LogKind::Exception, error.what()); }

void Log::AddListener(Listener listener) { TheStream().listeners.push_back(std::move(listener)); }
void Log::RemoveListener(const Listener& listener) { std::erase(TheStream().listeners, listener); }

void Log::Flush() {
  std::unique_lock guard(TheStream().lock);
  const auto lines = std::exchange(TheStream().fromOtherThreads, {});
  // Released before delivery, so that other threads can write while listeners run.
  guard.unlock();
  for (const auto& [kind, message] : lines) Deliver(kind, message);
}

}  // namespace Engine
