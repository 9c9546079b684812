#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>

#include "platform/storage/file_descriptor.h"

namespace fs = std::filesystem;

inline namespace Engine {
namespace {

constexpr std::string_view kUnfinishedExtension = ".unfinished";
constexpr mode_t kOrdinaryMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;

std::mutex faultLock;
Files::FaultSource faultSource;

/// Runs a step that answers 0 or an `errno` value, unless the fault source fails it first.
template <class Step>
int Attempt(FileOperation operation, const FilePath& path, Step step) {
  {
    const std::scoped_lock lock(faultLock);
    if (const int fault = faultSource ? faultSource(operation, path) : 0) return fault;
  }
  return step();
}

int ErrorUnless(bool succeeded) { return succeeded ? 0 : errno; }

Failure Cannot(std::string_view action, const FilePath& path, int error) {
  return Fail("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error));
}

Status StatusOf(std::string_view action, const FilePath& path, int error) {
  return error ? Status(Cannot(action, path, error)) : Status();
}

FilePath FolderOf(const FilePath& path) { return path.has_parent_path() ? path.parent_path() : "."; }

int WriteAll(const FileDescriptor& file, ByteView content) {
  while (!content.empty()) {
    const ssize_t written = write(file.Number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) content = content.subspan(static_cast<size_t>(written));
  }
  return 0;
}

int SyncFolder(const FilePath& folder) {
  const FileDescriptor handle(folder, O_RDONLY | O_DIRECTORY);
  // Some file systems cannot sync a folder, and say so with EINVAL.
  return ErrorUnless(handle && (fsync(handle.Number()) == 0 || errno == EINVAL));
}

/// Each new folder is synced into its parent, or a power cut could take it away with the files in it.
int MakeFolders(const FilePath& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return 0;
  if (const FilePath parent = FolderOf(folder); parent != folder) {
    if (const int failed = MakeFolders(parent)) return failed;
  }
  fs::create_directory(folder, error);
  return error ? error.value() : SyncFolder(FolderOf(folder));
}

int WriteThrough(const FilePath& temporary, const FilePath& path, ByteView content, mode_t mode) {
  using enum FileOperation;
  FileDescriptor file;
  int error = Attempt(CreateFolder, path, [&] { return MakeFolders(FolderOf(path)); });
  const auto then = [&](FileOperation operation, auto step) {
    if (!error) error = Attempt(operation, path, step);
  };
  then(Create, [&] {
    unlink(temporary.c_str());
    file = FileDescriptor(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
    return ErrorUnless(static_cast<bool>(file));
  });
  then(Write, [&] { return WriteAll(file, content); });
  then(Sync, [&] { return ErrorUnless(fsync(file.Number()) == 0); });
  then(Rename, [&] { return ErrorUnless(rename(temporary.c_str(), path.c_str()) == 0); });
  then(FileOperation::SyncFolder, [&] { return Engine::SyncFolder(FolderOf(path)); });
  return error;
}

}  // namespace

Result<Bytes> Files::Read(const FilePath& path) {
  const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat facts {};
  if (!file || fstat(file.Number(), &facts) != 0) return Cannot("read", path, errno);
  if (!S_ISREG(facts.st_mode)) return Fail("Cannot read {}: it is not a file", path.string());

  Bytes content(static_cast<size_t>(facts.st_size));
  size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t count = read(file.Number(), content.data() + filled, content.size() - filled);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return Cannot("read", path, errno);
    if (count > 0) filled += static_cast<size_t>(count);
  }
  content.resize(filled);
  return content;
}

Result<std::string> Files::ReadText(const FilePath& path) {
  const Result<Bytes> content = Read(path);
  if (!content) return Failure{content.Error()};
  return std::string(AsText(*content));
}

Status Files::Write(const FilePath& path, ByteView content, FileAccess access) {
  static std::atomic<unsigned> writeCount;
  const FilePath temporary = FolderOf(path) / fmt::format(".{}-{}{}", getpid(), ++writeCount, kUnfinishedExtension);
  const mode_t mode = access == FileAccess::OwnerOnly ? kOwnerOnlyMode : kOrdinaryMode;
  const int error = WriteThrough(temporary, path, content, mode);
  if (error) unlink(temporary.c_str());
  return StatusOf("write", path, error);
}

Status Files::WriteText(const FilePath& path, std::string_view text) { return Write(path, AsBytes(text)); }

bool Files::Exists(const FilePath& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<fs::file_time_type> Files::LastWriteTime(const FilePath& path) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  return error ? std::nullopt : std::optional(time);
}

Status Files::CreateFolder(const FilePath& folder) {
  return StatusOf("create", folder, Attempt(FileOperation::CreateFolder, folder, [&] { return MakeFolders(folder); }));
}

Status Files::Delete(const FilePath& path) {
  const auto remove = [&] {
    std::error_code error;
    fs::remove_all(path, error);
    return error.value();
  };
  return StatusOf("delete", path, Attempt(FileOperation::Delete, path, remove));
}

Status Files::SetAside(const FilePath& path) {
  std::string target = path.string() + ".damaged";
  std::error_code ignored;
  for (int number = 2; fs::exists(target, ignored); ++number) {
    target = fmt::format("{}.damaged{}", path.string(), number);
  }
  const auto move = [&] { return ErrorUnless(rename(path.c_str(), target.c_str()) == 0); };
  return StatusOf("set aside", path, Attempt(FileOperation::Rename, path, move));
}

void Files::DeleteUnfinishedWrites(const FilePath& folder) {
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (name.starts_with('.') && name.ends_with(kUnfinishedExtension)) unlink(entry->path().c_str());
  }
}

bool Files::IsPlainName(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

void Files::SetFaultSource(FaultSource source) {
  const std::scoped_lock lock(faultLock);
  faultSource = std::move(source);
}

}  // namespace Engine
