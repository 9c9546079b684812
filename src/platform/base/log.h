#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>

#include "platform/base/delegate.h"

inline namespace Engine {

enum class LogKind { Error, Assert, Warning, Info, Exception };

/// The log stream. Any thread may write to it; listeners hear every line on the main thread.
namespace Log {

using Listener = Delegate<LogKind, const std::string&>;

void Write(LogKind kind, const std::string& message);
void Exception(const std::exception& error);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// A line that a listener writes itself is not passed to listeners.
void AddListener(Listener listener);
void RemoveListener(const Listener& listener);

/// Passes on what other threads wrote. The frame calls it.
void Flush();

}  // namespace Log

/// Runs a call on the engine's behalf: an exception is logged and ends that call alone.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace Engine
