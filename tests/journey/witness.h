#pragma once

#include <functional>
#include <map>

#include "journey/script.h"
#include "journey/target.h"
#include "platform/base/log.h"

namespace Journey {

/// Watches the app, and tells whether what a journey expects of it is so.
class Witness final : public Tracked {
 public:
  /// Succeeds while something holds, and says what it saw when it does not.
  using Condition = std::function<Status()>;

  Witness();

  /// Reads a condition such as `no object Dialog`.
  Condition Read(Words& words);

  /// From now on, earlier log lines and sounds no longer count.
  void Forget();
  void NotePlace(const std::string& target) { places[target] = *Target(target).Place(); }
  void AllowError(std::string text) { allowed.push_back(std::move(text)); }
  void AllowAllButExceptions() { onlyExceptionsFail = true; }
  /// Fails for the errors and exceptions that were neither expected nor allowed.
  Status CheckErrors() const;

 private:
  Condition ReadPlain(Words& words);
  void OnLog(LogKind kind, const std::string& line);

  std::vector<std::string> lines;
  std::vector<std::string> errors;
  std::vector<std::string> allowed;
  bool onlyExceptionsFail = false;
  size_t soundsForgotten = 0;
  std::map<std::string, Vec2> places;
};

}  // namespace Journey
