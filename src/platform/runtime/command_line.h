#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/runtime.h"

inline namespace Engine {

/// Reads the app's options. When the program should end instead (after --help, --version or one line on stderr about a
/// bad option), it gives the exit code.
std::optional<int> ReadCommandLine(int argc, char** argv, std::string_view version, RuntimeOptions& options);

/// "1280x720". Fails for anything else, and for a size that no window could have.
Result<Int2> ParseWindowSize(std::string_view text);

}  // namespace Engine
