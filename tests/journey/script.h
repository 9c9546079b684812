#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Journey {

/// One line of a journey. `repeat` and `until` hold the lines up to their `end`.
struct Step {
  std::string place;  // file and line
  std::string text;
  std::vector<std::string> words;
  std::vector<Step> body;
};

using Script = std::vector<Step>;

// Both throw for a file that cannot be read or a block that is not closed.
Script ParseScript(std::string_view text, const std::filesystem::path& file);
Script LoadScript(const std::filesystem::path& file);

/// The words of a step, taken one by one. Throws when one is missing or not what was asked for.
class Words {
 public:
  explicit Words(const std::vector<std::string>& words) : words(words) {}

  bool IsEmpty() const { return next == words.size(); }
  const std::string& Take();
  double TakeNumber();
  /// Takes the next word if it is this one.
  bool TakeIf(std::string_view word);
  /// The number after a keyword, as in "within 30".
  double TakeOption(std::string_view keyword, double fallback) { return TakeIf(keyword) ? TakeNumber() : fallback; }
  bool NextIs(std::string_view word) const { return !IsEmpty() && words[next] == word; }
  void ExpectEnd() const;

 private:
  const std::vector<std::string>& words;
  size_t next = 0;
};

}  // namespace Journey
