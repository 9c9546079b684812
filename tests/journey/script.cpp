/*
 * Turns the text of a journey into a tree of steps, and hands out the words of a step one by one.
 * Blocks still open lie on a stack whose bottom entry gathers the finished script, and an `end`
 * moves the top block into the one below it. Words keeps a reference to the step's words, so the
 * step must outlive it.
 */
#include "journey/script.h"

#include <iomanip>
#include <sstream>

#include "platform/base/strings.h"
#include "platform/storage/files.h"

namespace Journey {

Script ParseScript(std::string_view text, const std::filesystem::path& file) {
  std::vector<Step> open(1);
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    Step step{fmt::format("{}:{}", file.filename().string(), ++number), std::string(Trim(line))};
    std::istringstream stream(line);
    // A `#` opens a comment only where a word would start, so `Tile#2` stays whole.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
      step.words.push_back(word);
    if (step.words.empty()) continue;

    const std::string verb = step.words[0];
    if (verb == "repeat" || verb == "until") {
      open.push_back(std::move(step));
    } else if (verb == "end") {
      if (open.size() == 1) throw std::runtime_error(step.place + ": there is nothing to end");
      open.end()[-2].body.push_back(std::move(open.back()));
      open.pop_back();
    } else if (verb == "include") {
      // The path is relative to the including file. The included steps join the innermost open
      // block, but a block begun in that file must also end there.
      std::ranges::move(LoadScript(file.parent_path() / step.words.at(1)), back_inserter(open.back().body));
    } else {
      open.back().body.push_back(std::move(step));
    }
  }
  if (open.size() > 1) throw std::runtime_error(open.back().place + ": this has no end");
  return std::move(open[0].body);
}

Script LoadScript(const std::filesystem::path& file) { return ParseScript(*Files::ReadText(file), file); }

const std::string& Words::Take() {
  if (IsEmpty()) throw std::runtime_error("a word is missing");
  return words[next++];
}

double Words::TakeNumber() {
  const std::string& word = Take();
  const std::optional<double> number = ParseNumber<double>(word);
  if (!number) throw std::runtime_error(fmt::format("\"{}\" is no number", word));
  return *number;
}

// After NextIs, `++next` is at least 1 and so counts as true.
bool Words::TakeIf(std::string_view word) { return NextIs(word) && ++next; }

void Words::ExpectEnd() const {
  if (!IsEmpty()) throw std::runtime_error(fmt::format("\"{}\" is one word too many", words[next]));
}

}  // namespace Journey
