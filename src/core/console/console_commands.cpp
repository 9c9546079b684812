// The half of the console that needs no view: the table of commands.

#include "core/console/console_view.h"
#include "platform/base/strings.h"

namespace Quorrin::UI {
namespace {

using Entry = std::pair<std::string, Command>;

// Lives outside any view, so commands can be registered and run before one exists.
std::vector<Entry> commands;

void Help(const CommandArguments& args) {
  if (args.empty()) {
    for (const auto& [name, handler] : commands) ConsoleView::Echo(name);
  } else {
    // Only the first argument counts, as a prefix: "help cl" lists "clear".
    for (const std::string& name : ConsoleView::GetPotentialCommandMatches(args.front())) ConsoleView::Echo(name);
  }
}

}  // namespace

void ConsoleView::RegisterCommand(const std::string& command, Command callback) {
  const auto entry = std::ranges::find(commands, command, &Entry::first);
  if (entry == commands.end()) {
    commands.emplace_back(command, std::move(callback));
  } else {
    // Registering a name again replaces its handler and keeps its place in the list. Names are
    // compared exactly here, so "Help" would be a second command beside "help".
    entry->second = std::move(callback);
  }
}

void ConsoleView::RegisterBuiltInCommands() {
  RegisterCommand("echo", [](const CommandArguments& args) {
    if (!args.empty()) Echo(Join(args, " "));
  });
  RegisterCommand("help", Help);
  RegisterCommand("clear", {this, [this](const CommandArguments&) {
                              log.clear();
                              // Adds one empty line, which also redraws the output; clearing the
                              // log alone would leave the old text on screen.
                              UpdateView("");
                            }});
}

void ConsoleView::ExecuteCommand(const std::string& command, const CommandArguments& args) {
  const auto entry = std::ranges::find(commands, command, &Entry::first);
  if (entry != commands.end()) return entry->second(args);

  const std::vector<std::string> matches = GetPotentialCommandMatches(command);
  const std::string hint = matches.empty() ? "" : ", did you mean " + Join(matches, ", ");
  // With only the built-in commands, "he" gives "'he' is not a recognised command, did you mean
  // help." Without a view `Echo` does nothing, so the message is lost.
  Echo(fmt::format("'{}' is not a recognised command{}.", command, hint), LogKind::Error);
}

std::vector<std::string> ConsoleView::GetPotentialCommandMatches(std::string_view partialString) {
  std::vector<std::string> matches;
  // Every name starts with the empty string, so without this an empty input would match all
  // commands.
  if (partialString.empty()) return matches;
  for (const auto& [name, handler] : commands) {
    if (ToLower(name).starts_with(ToLower(partialString))) matches.push_back(name);
  }
  return matches;
}

// Shortens the first match until all the others start with it, ignoring case: "clear" and "clean"
// give "clea". The loop ends at the latest with the empty string, and the result keeps the first
// match's spelling.
std::string ConsoleView::GetClosestPartialCommandMatch(const std::vector<std::string>& potentialMatches) {
  std::string shared = potentialMatches.empty() ? "" : potentialMatches.front();
  for (const std::string& candidate : potentialMatches) {
    while (!ToLower(candidate).starts_with(ToLower(shared))) shared.pop_back();
  }
  return shared;
}

}  // namespace Quorrin::UI
