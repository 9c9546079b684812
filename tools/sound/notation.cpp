/*
 * Parses the text format shared by recipes and scores into entries of words and options.
 * ReadEntries goes through the file line by line, strips comments, and lets indentation decide
 * whether a line starts an entry or belongs to the latest one. Each line is handled inside Blame,
 * so a refusal from the helpers carries its line number. Options are kept as text here and are
 * checked when a reader asks for them.
 */
#include "sound/notation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/base/strings.h"

namespace AssetCompiler {
namespace {

// Pieces are separated by whitespace, so an option has no spaces around its "=". The first "="
// divides it, and a value may contain more of them.
void ReadLine(const std::string& text, Line& line) {
  std::istringstream pieces(text);
  for (std::string piece; pieces >> piece;) {
    const std::size_t equals = piece.find('=');
    if (equals == std::string::npos) {
      line.words.push_back(piece);
    } else if (!line.options.try_emplace(piece.substr(0, equals), piece.substr(equals + 1)).second) {
      Refuse("\"{}\" is given twice", piece.substr(0, equals));
    }
  }
  // Lets the code that reads lines use the first and last word without checking.
  if (line.words.empty()) Refuse("the line has nothing but options");
}

Place ReadFolder(const Line& line) {
  line.Allow({"package"});
  if (line.words.size() != 2) Refuse("\"folder\" takes one path");
  return {line.words[1], line.Text("package")};
}

}  // namespace

double ReadNumber(std::string_view text) {
  const std::optional<double> number = ParseNumber<double>(text);
  // Refusing NaN here matters to Line::Number, whose range comparisons would let it through.
  if (!number || !std::isfinite(*number)) Refuse("\"{}\" is not a number", text);
  return *number;
}

std::string Line::Text(const std::string& option, const std::string& fallback) const {
  return Has(option) ? options.at(option) : fallback;
}

// The fallback is returned as it is, without the range check.
double Line::Number(const std::string& option, double fallback, double lowest, double highest) const {
  if (!Has(option)) return fallback;
  const double value = ReadNumber(options.at(option));
  if (value < lowest || value > highest) Refuse("\"{}\" must be from {} to {}", option, lowest, highest);
  return value;
}

void Line::Allow(std::initializer_list<std::string_view> known) const {
  for (const auto& [option, value] : options) {
    if (std::ranges::count(known, option) == 0) Refuse("unknown option \"{}\"", option);
  }
}

std::vector<Entry> ReadEntries(std::string_view file) {
  std::vector<Entry> entries;
  std::optional<Place> folder;
  int number = 0;
  for (const std::string& written : Split(file, '\n')) {
    // Counted before blank lines are skipped, so the number matches the one in an editor.
    Line line{++number};
    const std::string text = written.substr(0, written.find("//"));
    if (Trim(text).empty()) continue;
    line.Blame([&] {
      ReadLine(text, line);
      if (text.starts_with(' ') || text.starts_with('\t')) {
        if (entries.empty()) Refuse("an indented line belongs below a name");
        entries.back().lines.push_back(line);
      } else if (line.words[0] == "folder") {
        folder = ReadFolder(line);
        // Leaves the lambda, not the loop, and skips the append below: a folder line is not part
        // of an entry's text.
        return;
      } else {
        if (!folder) Refuse("a \"folder\" line must come first");
        if (line.words.size() != 1) Refuse("a name is one word; is the line meant to be indented?");
        entries.push_back({line, {}, {folder->path + "/" + line.words[0], folder->package}});
      }
      entries.back().text += fmt::format("{}\n", Trim(text));
    });
  }
  return entries;
}

}  // namespace AssetCompiler
