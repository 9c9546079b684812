#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "build/plan.h"

namespace AssetCompiler {

/// A line of a recipe or a score: words, and options written as name=value.
struct Line {
  bool Has(const std::string& option) const { return options.contains(option); }
  std::string Text(const std::string& option, const std::string& fallback = {}) const;
  /// Throws unless the value is a number from `lowest` to `highest`.
  double Number(const std::string& option, double fallback, double lowest, double highest) const;
  /// Throws for any other option.
  void Allow(std::initializer_list<std::string_view> known) const;

  /// Runs the call, and puts the line's number before the message of whatever it throws.
  template <class Call>
  auto Blame(Call&& call) const {
    try {
      return call();
    } catch (const std::exception& error) {
      Refuse("line {}: {}", number, error.what());
    }
  }

  int number = 0;
  std::vector<std::string> words;  // at least one
  std::map<std::string, std::string> options;
};

/// One sound's name and options, and the indented lines below them.
struct Entry {
  Line head;
  std::vector<Line> lines;
  Place place;       // without an extension
  std::string text;  // the lines without comments and spacing: all that decides how it sounds
};

/// Splits a recipe or score file into its entries. A line "folder PATH" or "folder PATH package=NAME" says where those
/// below it go, and "//" starts a comment.
std::vector<Entry> ReadEntries(std::string_view file);

/// Throws unless the text is a finite number.
double ReadNumber(std::string_view text);

}  // namespace AssetCompiler
