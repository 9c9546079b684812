#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

inline namespace Engine {

/// An open file that closes itself, and that child processes do not inherit. False, with `errno` set, when it could
/// not be opened.
class FileDescriptor final {
 public:
  FileDescriptor() = default;
  FileDescriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
      : number(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(number, other.number);
    return *this;
  }
  ~FileDescriptor() {
    if (number >= 0) close(number);
  }

  explicit operator bool() const { return number >= 0; }
  int Number() const { return number; }

 private:
  int number = -1;
};

}  // namespace Engine
