#include "core/console/console_view.h"

#include "platform/base/stack_trace.h"
#include "platform/base/strings.h"
#include "platform/scene/schema.h"

namespace Quorrin::UI {
namespace {

constexpr char kErrorColor[] = "#FBB";
constexpr char kWarningColor[] = "#FFC";

Ref<ConsoleView> instance;

std::string Colored(std::string_view color, std::string_view text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

}  // namespace

void ConsoleView::Describe(Schema<ConsoleView>& schema) {}

void ConsoleView::OnCreated() {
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
  if (type == LogKind::Exception) UpdateView(Colored(kErrorColor, StackTrace()));
}

void ConsoleView::UpdateView(std::string message) {
  log.push_back(std::move(message));
  if (log.size() > History) log.pop_front();
}

}  // namespace Quorrin::UI
