/*
 * Writes the current call stack as one line of module-relative addresses.
 */
#include "platform/base/stack_trace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdint>

inline namespace Engine {

std::string StackTrace() {
  std::array<void*, 16> frames;
  const int count = backtrace(frames.data(), frames.size());
  std::string trace = "at";
  // Frame 0 is this function itself.
  for (int index = 1; index < count; ++index) {
    Dl_info module{};
    dladdr(frames[index], &module);
    const auto address = reinterpret_cast<std::uintptr_t>(frames[index]);
    // Without the load base the address is the same wherever the module was loaded.
    trace += fmt::format(" {:#x}", address - reinterpret_cast<std::uintptr_t>(module.dli_fbase));
  }
  return trace;
}

}  // namespace Engine
