/*
 * Shows log messages and command results in a console with a bounded history, and completes
 * command names while the user types. Log messages arrive through a listener, echoes through the
 * static `Echo`; both pass `LogToConsole` for coloring and end in `UpdateView`, which redraws the
 * text. Typed lines go from `ExecuteInput` to the command table. One view serves the whole app
 * through the shared `instance`.
 */
#include "core/console/console_view.h"

#include "platform/base/stack_trace.h"
#include "platform/base/strings.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace Quorrin::UI {
namespace {

constexpr char kErrorColor[] = "#FBB";
constexpr char kWarningColor[] = "#FFC";
constexpr char kCommandColor[] = "#BBB";
constexpr char kInvisible[] = "#0000";

Ref<ConsoleView> instance;

std::string Colored(std::string_view color, std::string_view text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

}  // namespace

void ConsoleView::Describe(Schema<ConsoleView>& schema) {
  schema.Field("output", &ConsoleView::output);
  schema.Field("autofillPreview", &ConsoleView::autofillPreview);
  schema.Field("input", &ConsoleView::input);
  schema.Field("showButton", &ConsoleView::showButton);
  schema.Field("consoleView", &ConsoleView::consoleView);
  schema.Method("ShowConsoleView", &ConsoleView::ShowConsoleView);
  schema.Method("HideConsoleView", &ConsoleView::HideConsoleView);
  schema.Method("ExecuteInput", &ConsoleView::ExecuteInput);
}

void ConsoleView::OnCreated() {
  // A second view stops here, before it adds a listener or replaces the handler of "clear", so the
  // first one stays in charge.
  if (instance) return;
  instance = this;
  Object()->KeepAcrossScenes();
  Object()->SetName("(Singleton) Console View");
  RegisterBuiltInCommands();
  Log::AddListener({this, &ConsoleView::Application_LogMessageReceived});
  Log::Info("ConsoleView Initialized");
}

void ConsoleView::Echo(const std::string& message, LogKind logType) {
  if (!instance) return;
  // Writing to the log calls this view's own listener. The flag makes the listener skip the
  // message, which would otherwise appear twice: once plain and once in bold.
  instance->isEchoing = true;
  Log::Write(logType, "Console: " + message);
  instance->isEchoing = false;
  instance->LogToConsole("<b>" + message + "</b>", logType);
}

void ConsoleView::Application_LogMessageReceived(LogKind type, const std::string& message) {
  if (!isEchoing) LogToConsole(message, type);
}

void ConsoleView::LogToConsole(const std::string& message, LogKind type) {
  if (type == LogKind::Info) return UpdateView(message);
  UpdateView(Colored(type == LogKind::Warning ? kWarningColor : kErrorColor, message));
  // The stack trace is an entry of its own, so an exception takes two places in the history.
  if (type == LogKind::Exception) UpdateView(Colored(kErrorColor, StackTrace()));
}

void ConsoleView::UpdateView(std::string message) {
  log.push_back(std::move(message));
  // Each call adds a single entry, so removing a single one is enough to keep the limit.
  if (log.size() > History) log.pop_front();
  if (output) output->SetText(fmt::format("{}", fmt::join(log, "\n")));
}

void ConsoleView::SetOpen(bool open) {
  showButton->SetActive(!open);
  consoleView->SetActive(open);
  if (open) input->Focus();
}

void ConsoleView::ExecuteInput(const std::string& typed) {
  if (typed.empty()) return;
  UpdateView(Colored(kCommandColor, "> " + typed));
  const std::vector<std::string> words = Split(Trim(typed), ' ');
  input->SetText("");
  // The first word is the command and the rest its arguments: "echo a b" runs "echo" with "a" and
  // "b".
  ExecuteCommand(words.front(), {words.begin() + 1, words.end()});
}

void ConsoleView::LateUpdate() {
  if (!consoleView->IsActiveInHierarchy()) return;
  if (input->IsFocused() && Input::WasPressed(Key::Tab)) TryAutocompleteInput();
  // Runs after the Tab handling, so the preview already matches a completed input in the same
  // frame.
  UpdateAutocompleteText();
}

void ConsoleView::TryAutocompleteInput() {
  const std::vector<std::string> candidates = GetPotentialCommandMatches(input->GetText());
  const std::string prefix = GetClosestPartialCommandMatch(candidates);
  if (prefix.empty()) return;
  // With "clear" and "clean" registered, Tab turns "cl" into "clea". A second Tab can't extend
  // that, so the sizes are equal and both candidates are listed instead.
  if (prefix.size() != input->GetText().size()) return input->SetText(prefix);
  for (const std::string& candidate : candidates) Echo(candidate);
}

void ConsoleView::UpdateAutocompleteText() {
  const std::string& typed = input->GetText();
  const std::string prefix = GetClosestPartialCommandMatch(GetPotentialCommandMatches(typed));
  const bool hasSuggestion = !prefix.empty() && typed.find(' ') == std::string::npos;
  // The typed part is drawn invisibly to push the rest into place: for "he" only "lp" of "help"
  // shows. `substr` stays in range because every match starts with the typed text, so the prefix
  // is never shorter.
  autofillPreview->SetText(hasSuggestion ? Colored(kInvisible, typed) + prefix.substr(typed.size()) : "");
}

}  // namespace Quorrin::UI
