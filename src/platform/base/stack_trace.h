#pragma once

#include <string>

inline namespace Engine {

/// The innermost calls that led here, on one line, as places that `addr2line` can look up.
std::string StackTrace();

}  // namespace Engine
