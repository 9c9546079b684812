#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/result.h"

inline namespace Engine {

using FilePath = std::filesystem::path;

enum class FileAccess { Ordinary, OwnerOnly };

/// The steps by which files change, in the order in which a write takes them.
enum class FileOperation { CreateFolder, Create, Write, Sync, Link, Rename, SyncFolder, Delete };

/// Whole files. Nothing here throws, and any thread may call it.
namespace Files {

Result<Bytes> Read(const FilePath& path);
Result<std::string> ReadText(const FilePath& path);

/// The one way in which a file is written: temporary file, fsync, rename. Missing folders are made. Whenever the
/// process stops and whatever fails, the file is its old or its new whole, and success means that it is on the disk.
Status Write(const FilePath& path, ByteView content, FileAccess access = FileAccess::Ordinary);
Status WriteText(const FilePath& path, std::string_view text);

/// True for a regular file only.
bool Exists(const FilePath& path);
std::optional<std::filesystem::file_time_type> LastWriteTime(const FilePath& path);

Status CreateFolder(const FilePath& folder);
/// Deletes a file, or a folder with all that it holds. What is not there counts as deleted.
Status Delete(const FilePath& path);
/// Renames a damaged file to "<name>.damaged" (numbered, when that is taken), so that nothing overwrites it.
Status SetAside(const FilePath& path);
/// Finishes what an earlier run did not live to: brings back the old files of each `FileGroup` that it left unkept,
/// and deletes the temporary files of its writes.
void DeleteUnfinishedWrites(const FilePath& folder);

/// Whether a name from outside stays inside the folder that it is put in: it is not empty, "." or "..", and holds no
/// separator or NUL.
bool IsPlainName(std::string_view name);

/// Asked before each step, with the file that the caller named. It answers 0 to let the step run or an `errno` value to
/// fail it, or ends the process. This is how tests fill the disk and cut the power.
using FaultSource = std::function<int(FileOperation operation, const FilePath& path)>;
void SetFaultSource(FaultSource source);

}  // namespace Files

/// Files in one folder that change as one: whenever the process stops and whatever fails, they are all old or all new.
/// Each new file is written and synced aside, a journal names the group, and each old file is linked aside before the
/// new one takes its name, so that readers always find one or the other. Until `Keep` deletes the journal, the old
/// files can come back: a failure or a dropped group brings them back at once, and `DeleteUnfinishedWrites` at the next
/// start does so for a process that stopped.
class FileGroup final {
 public:
  /// `name` is a plain name that tells this group from others in the folder. The same files always go under one name.
  FileGroup(FilePath folder, std::string name);
  FileGroup(const FileGroup&) = delete;
  FileGroup& operator=(const FileGroup&) = delete;
  ~FileGroup();

  /// A file of the group, by its plain name, and what it is to hold.
  void Add(std::string fileName, Bytes content);
  /// Puts every new file in place, where readers find it. After a failure the old ones are back.
  Status Write();
  /// Makes the new files for good, and success means that they are on the disk. After a failure the old ones are back.
  Status Keep();
  /// Brings the old files back, unless the group was kept.
  Status RollBack();

 private:
  struct Entry {
    std::string name;
    Bytes content;
    bool hadOld = false;
  };

  std::string JournalText() const;
  enum class Stage { Open, Written, Kept };

  FilePath folder;
  std::string name;
  std::vector<Entry> entries;
  Stage stage = Stage::Open;
};

}  // namespace Engine
