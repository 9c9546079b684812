#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

inline namespace Engine {

/// Why something could not be done, in words fit for the log.
struct Failure {
  std::string message;
};

template <class... Args>
Failure Fail(fmt::format_string<Args...> format, Args&&... args) {
  return {fmt::format(format, std::forward<Args>(args)...)};
}

/// A value, or the failure that stands in its place. Taking the value of a failure throws its message.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value(std::move(value)) {}
  Result(Failure failure) : error(std::move(failure.message)) {}

  explicit operator bool() const { return value.has_value(); }
  const std::string& Error() const { return error; }

  T& operator*() & { return Check(), *value; }
  const T& operator*() const& { return Check(), *value; }
  T operator*() && { return Check(), std::move(*value); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

 private:
  void Check() const {
    if (!value) throw std::runtime_error(error);
  }

  std::optional<T> value;
  std::string error;
};

/// Success (`return {};`), or a failure.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Failure failure) : failed(true), error(std::move(failure.message)) {}

  explicit operator bool() const { return !failed; }
  const std::string& Error() const { return error; }

  void ThrowIfFailed() const {
    if (failed) throw std::runtime_error(error);
  }

 private:
  bool failed = false;
  std::string error;
};

}  // namespace Engine
