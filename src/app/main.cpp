/*
 * Reads the command line, starts the engine and then the app on it, and runs until the engine
 * stops; an exception is printed and gives exit code 1.
 */
#include "app/app.h"
#include "platform/base/log.h"
#include "platform/runtime/application.h"
#include "platform/runtime/command_line.h"

int main(int argc, char** argv) try {
  RuntimeOptions options;
  if (const std::optional<int> exitCode = ReadCommandLine(argc, argv, VANTEL_VERSION, options)) return *exitCode;
  options.dataFolders = {Application::ProgramFolder() / "data"};
  // Handed over as a function, because the keys are read from the app's resources.
  options.moreSettingKeys = BuildDescriptionKeys;

  const std::unique_ptr<Runtime> runtime = *Runtime::Start(options);
  Log::AddListener([](LogKind kind, const std::string& line) {
    if (kind != LogKind::Info && kind != LogKind::Warning) fmt::print(stderr, "vantel: {}\n", line);
  });
  StartApp();
  runtime->Run();
} catch (const std::exception& error) {
  fmt::print(stderr, "vantel: {}\n", error.what());
  return 1;
}
