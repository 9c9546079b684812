#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/scene/component.h"

inline namespace Engine {
class InputField;
class Text;
}  // namespace Engine

namespace Quorrin::UI {

using CommandArguments = std::vector<std::string>;
using Command = Delegate<const CommandArguments&>;

/// The developer's console: the last lines of the log, and a line that runs commands. The first one made stays for the
/// run. Commands can be registered and run whether or not there is one.
class ConsoleView final : public Component {
 public:
  static constexpr size_t History = 40;  // lines

  static void Describe(Schema<ConsoleView>& schema);

  /// Replaces a command of the same name. Names are case-sensitive.
  static void RegisterCommand(const std::string& command, Command callback);
  /// An unknown name is reported in the console, with the names that come close.
  static void ExecuteCommand(const std::string& command, const CommandArguments& args);
  /// Shows a command's output and logs it. Without a console it does neither.
  static void Echo(const std::string& message, LogKind logType = LogKind::Info);

  /// The commands that begin with the text in any letter case, in the order of their registration.
  static std::vector<std::string> GetPotentialCommandMatches(std::string_view partialString);
  /// The beginning that all of them share, in the letter case of the first.
  static std::string GetClosestPartialCommandMatch(const std::vector<std::string>& potentialMatches);

  void ShowConsoleView() { SetOpen(true); }
  void HideConsoleView() { SetOpen(false); }

 private:
  void OnCreated() override;
  void LateUpdate() override;

  void RegisterBuiltInCommands();
  void Application_LogMessageReceived(LogKind type, const std::string& message);
  void LogToConsole(const std::string& message, LogKind type);
  void UpdateView(std::string message);
  void SetOpen(bool open);
  void ExecuteInput(const std::string& typed);
  void TryAutocompleteInput();
  void UpdateAutocompleteText();

  Ref<Text> output;
  Ref<Text> autofillPreview;  // lies over the input
  Ref<InputField> input;
  Ref<SceneObject> showButton;
  Ref<SceneObject> consoleView;

  std::deque<std::string> log;
  bool isEchoing = false;
};

}  // namespace Quorrin::UI
