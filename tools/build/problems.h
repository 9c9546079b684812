#pragma once

#include <exception>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "build/files.h"

namespace AssetCompiler {

/// What is wrong with the sources. The build goes on after a problem, so that one run shows them all, and then fails.
/// Any thread may add to it.
class Problems final {
 public:
  void Add(const Path& file, std::string_view message);

  /// Runs the call; an exception that leaves it becomes a problem of the file.
  template <class Call>
  void Guard(const Path& file, Call&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      Add(file, error.what());
    }
  }

  /// One "file: message" line for each problem, sorted.
  std::vector<std::string> Lines() const;
  bool Empty() const { return Lines().empty(); }

 private:
  mutable std::mutex mutex;
  std::set<std::string> lines;
};

/// Throws the message, for `Problems::Guard` or the step's runner to catch.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace AssetCompiler
