#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

/// Creates, fills and syncs the temporary file of a write to `path`.
int WriteAside(const FilePath& temporary, const FilePath& path, ByteView content, mode_t mode) {
  using enum FileOperation;
  FileDescriptor file;
  int error = Attempt(Create, path, [&] {
    unlink(temporary.c_str());
    file = FileDescriptor(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
    return ErrorUnless(static_cast<bool>(file));
  });
  if (!error) error = Attempt(Write, path, [&] { return WriteAll(file, content); });
  if (!error) error = Attempt(Sync, path, [&] { return ErrorUnless(fsync(file.Number()) == 0); });
  return error;
}

int WriteThrough(const FilePath& temporary, const FilePath& path, ByteView content, mode_t mode) {
  using enum FileOperation;
  int error = Attempt(CreateFolder, path, [&] { return MakeFolders(FolderOf(path)); });
  const auto then = [&](FileOperation operation, auto step) {
    if (!error) error = Attempt(operation, path, step);
  };
  if (!error) error = WriteAside(temporary, path, content, mode);
  then(Rename, [&] { return ErrorUnless(rename(temporary.c_str(), path.c_str()) == 0); });
  then(FileOperation::SyncFolder, [&] { return Engine::SyncFolder(FolderOf(path)); });
  return error;
}

// A file group's journal names its files, one a line, each after "old" when it had an old file and "new" when not. The
// new file and the old one of the group's n-th file wait beside them under names that the journal's name gives.
constexpr std::string_view kJournalExtension = ".journal.unfinished";
constexpr std::string_view kHadOld = "old ";
constexpr std::string_view kHadNone = "new ";

FilePath JournalOf(const FilePath& folder, std::string_view group) {
  return folder / fmt::format(".{}{}", group, kJournalExtension);
}

FilePath NewFileOf(const FilePath& journal, size_t index) {
  return journal.parent_path() /
         fmt::format("{}.{}.new{}", journal.stem().stem().string(), index, kUnfinishedExtension);
}

FilePath OldFileOf(const FilePath& journal, size_t index) {
  return journal.parent_path() /
         fmt::format("{}.{}.old{}", journal.stem().stem().string(), index, kUnfinishedExtension);
}

int RenameFile(const FilePath& from, const FilePath& to) { return ErrorUnless(rename(from.c_str(), to.c_str()) == 0); }
int DeleteFile(const FilePath& path) { return ErrorUnless(unlink(path.c_str()) == 0 || errno == ENOENT); }
bool IsThere(const FilePath& path) { return access(path.c_str(), F_OK) == 0; }

/// Where a file system has no hard links, the file is moved aside instead, and is missing until the new one comes.
int LinkAside(const FilePath& file, const FilePath& aside) {
  if (link(file.c_str(), aside.c_str()) == 0) return 0;
  return errno == EPERM || errno == EOPNOTSUPP ? RenameFile(file, aside) : errno;
}

/// Brings back the old files of the group that the journal names, wherever its write stopped, and deletes the journal.
/// It can stop at any step itself and be run again.
int RollBackGroup(const FilePath& journal) {
  using enum FileOperation;
  const Result<std::string> text = Files::ReadText(journal);
  if (!text) return EIO;
  int error = 0;
  const auto then = [&](FileOperation operation, const FilePath& path, auto step) {
    if (!error) error = Attempt(operation, path, step);
  };
  size_t index = 0;
  for (size_t start = 0, end = 0; start < text->size(); start = end + 1, ++index) {
    end = std::min(text->find('\n', start), text->size());
    const std::string_view line = std::string_view(*text).substr(start, end - start);
    const std::string_view name = line.substr(std::min(kHadOld.size(), line.size()));
    if (!Files::IsPlainName(name)) return EINVAL;
    const FilePath file = journal.parent_path() / name, old = OldFileOf(journal, index);
    // The old file is aside before the new one may take its name; a file that had none has none again.
    if (IsThere(old)) {
      then(Rename, file, [&] { return RenameFile(old, file); });
      then(Delete, file, [&] { return DeleteFile(old); });  // when both were links of the old file
    } else if (line.starts_with(kHadNone)) {
      then(Delete, file, [&] { return DeleteFile(file); });
    }
    then(Delete, file, [&] { return DeleteFile(NewFileOf(journal, index)); });
  }
  then(FileOperation::SyncFolder, journal, [&] { return Engine::SyncFolder(journal.parent_path()); });
  then(Delete, journal, [&] { return DeleteFile(journal); });
  then(FileOperation::SyncFolder, journal, [&] { return Engine::SyncFolder(journal.parent_path()); });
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
  std::vector<FilePath> journals, unfinished;
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (!name.starts_with('.') || !name.ends_with(kUnfinishedExtension)) continue;
    (name.ends_with(kJournalExtension) ? journals : unfinished).push_back(entry->path());
  }
  // A group that cannot be rolled back now keeps its journal and what it names, for the next start to try again.
  bool sweep = true;
  for (const FilePath& journal : journals) {
    if (RollBackGroup(journal) && IsThere(journal)) sweep = false;
  }
  for (const FilePath& path : unfinished) {
    if (sweep) unlink(path.c_str());
  }
}

bool Files::IsPlainName(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

FileGroup::FileGroup(FilePath folder, std::string name) : folder(std::move(folder)), name(std::move(name)) {}

FileGroup::~FileGroup() { static_cast<void>(RollBack()); }

void FileGroup::Add(std::string fileName, Bytes content) {
  entries.push_back({std::move(fileName), std::move(content)});
}

std::string FileGroup::JournalText() const {
  std::string text;
  for (const Entry& entry : entries) text += fmt::format("{}{}\n", entry.hadOld ? kHadOld : kHadNone, entry.name);
  return text;
}

Status FileGroup::Write() {
  using enum FileOperation;
  if (stage != Stage::Open) return Fail("The files of {} are written already", name);
  const FilePath journal = JournalOf(folder, name);
  // What a write of the same files left unkept is undone first, or its journal would be lost.
  int error = IsThere(journal) ? RollBackGroup(journal) : 0;
  if (!error) error = Attempt(CreateFolder, journal, [&] { return MakeFolders(folder); });
  for (size_t index = 0; index < entries.size() && !error; ++index) {
    unlink(OldFileOf(journal, index).c_str());
    entries[index].hadOld = Files::Exists(folder / entries[index].name);
    error = WriteAside(NewFileOf(journal, index), folder / entries[index].name, entries[index].content, kOrdinaryMode);
  }
  if (!error) {
    const FilePath temporary = NewFileOf(journal, entries.size());
    error = WriteAside(temporary, journal, AsBytes(JournalText()), kOrdinaryMode);
    if (!error) error = Attempt(Rename, journal, [&] { return RenameFile(temporary, journal); });
    if (!error) stage = Stage::Written;
    unlink(temporary.c_str());
    if (!error) error = Attempt(FileOperation::SyncFolder, journal, [&] { return Engine::SyncFolder(folder); });
  }
  // From here on, the journal on the disk tells how to bring the old files back.
  for (size_t index = 0; index < entries.size() && !error; ++index) {
    const FilePath file = folder / entries[index].name;
    if (entries[index].hadOld) error = Attempt(Link, file, [&] { return LinkAside(file, OldFileOf(journal, index)); });
    if (!error) error = Attempt(Rename, file, [&] { return RenameFile(NewFileOf(journal, index), file); });
  }
  if (!error) error = Attempt(FileOperation::SyncFolder, journal, [&] { return Engine::SyncFolder(folder); });
  if (error) {
    static_cast<void>(RollBack());
    return StatusOf("write the files of", folder / name, error);
  }
  return {};
}

Status FileGroup::Keep() {
  using enum FileOperation;
  if (stage != Stage::Written) return Fail("The files of {} are not written", name);
  const FilePath journal = JournalOf(folder, name);
  int error = Attempt(Delete, journal, [&] { return DeleteFile(journal); });
  if (!error) error = Attempt(FileOperation::SyncFolder, journal, [&] { return Engine::SyncFolder(folder); });
  if (error) {
    static_cast<void>(RollBack());
    return StatusOf("keep the files of", folder / name, error);
  }
  stage = Stage::Kept;
  // An old file that stays is deleted at the next start.
  for (size_t index = 0; index < entries.size(); ++index) {
    const FilePath old = OldFileOf(journal, index);
    if (entries[index].hadOld) Attempt(Delete, folder / entries[index].name, [&] { return DeleteFile(old); });
  }
  return {};
}

Status FileGroup::RollBack() {
  const FilePath journal = JournalOf(folder, name);
  int error = 0;
  if (stage == Stage::Written) {
    // A journal whose deletion may not have reached the disk is written again, so that a stop now still leaves the old
    // files.
    if (!IsThere(journal)) {
      error = WriteThrough(NewFileOf(journal, entries.size()), journal, AsBytes(JournalText()), kOrdinaryMode);
    }
    if (!error) error = RollBackGroup(journal);
  } else if (stage == Stage::Open) {
    for (size_t index = 0; index <= entries.size(); ++index) unlink(NewFileOf(journal, index).c_str());
  }
  if (stage != Stage::Kept) stage = Stage::Open;
  return StatusOf("bring back the old files of", folder / name, error);
}

void Files::SetFaultSource(FaultSource source) {
  const std::scoped_lock lock(faultLock);
  faultSource = std::move(source);
}

}  // namespace Engine
