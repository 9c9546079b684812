#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/result.h"

inline namespace Engine {

using FilePath = std::filesystem::path;

enum class FileAccess { Ordinary, OwnerOnly };

/// The steps by which files change, in the order in which a write takes them.
enum class FileOperation { CreateFolder, Create, Write, Sync, Rename, SyncFolder, Delete };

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
/// Deletes the temporary files of writes that an earlier run did not live to finish.
void DeleteUnfinishedWrites(const FilePath& folder);

/// Whether a name from outside stays inside the folder that it is put in: it is not empty, "." or "..", and holds no
/// separator or NUL.
bool IsPlainName(std::string_view name);

/// Asked before each step, with the file that the caller named. It answers 0 to let the step run or an `errno` value to
/// fail it, or ends the process. This is how tests fill the disk and cut the power.
using FaultSource = std::function<int(FileOperation operation, const FilePath& path)>;
void SetFaultSource(FaultSource source);

}  // namespace Files

}  // namespace Engine
