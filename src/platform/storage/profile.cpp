/*
 * Finds, makes and locks the folder that holds the app's data. `Open` gives up any earlier lock,
 * and sets the shared path and lock only when its checks have passed. `Folder` answers from that
 * path, which outlasts `Close`, since closing gives up just the lock.
 */
#include "platform/storage/profile.h"

#include <sys/file.h>

#include <cstdlib>
#include <cstring>

#include "platform/storage/file_descriptor.h"

inline namespace Engine {
namespace {

FilePath openFolder;
FileDescriptor lockedFolder;

Failure Unwritable(const FilePath& folder, std::string_view reason) {
  return Fail("The profile folder {} cannot be written: {}", folder.string(), reason);
}

}  // namespace

FilePath Profile::DefaultFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path is ignored, as the XDG rules ask.
  if (data && FilePath(data).is_absolute()) return FilePath(data) / "vantel";
  const char* home = std::getenv("HOME");
  return FilePath(home ? home : ".") / ".local/share/vantel";
}

Status Profile::Open(const FilePath& folder) {
  // A new descriptor's `flock` would fail against this process's own lock on the same folder, so
  // the old one goes first.
  Close();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Unwritable(folder, error.message());
  const FilePath absolute = std::filesystem::canonical(folder, error);
  if (error) return Unwritable(folder, error.message());

  // The lock is on the folder itself, so it needs no room on a full disk and cannot be left behind.
  FileDescriptor handle(absolute, O_RDONLY | O_DIRECTORY);
  // A folder can be opened for reading without being writable, hence `access`.
  if (!handle || access(absolute.c_str(), W_OK | X_OK) != 0) return Unwritable(folder, std::strerror(errno));
  if (flock(handle.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return Fail("The profile folder {} is in use by another running copy", folder.string());
  }

  lockedFolder = std::move(handle);
  openFolder = absolute;
  // Only under the lock, or this could delete files that another copy is still writing.
  Files::DeleteUnfinishedWrites(openFolder);
  return {};
}

void Profile::Close() { lockedFolder = FileDescriptor(); }

const FilePath& Profile::Folder() {
  if (openFolder.empty()) throw std::logic_error("No profile is open");
  return openFolder;
}

}  // namespace Engine
