/*
 * Serves asset files by relative path from a folder on disk or from a map in memory, where a file
 * that cannot be had gives an empty result.
 */
#include "platform/assets/asset_source.h"

#include "platform/base/strings.h"
#include "platform/storage/files.h"

inline namespace Engine {

bool FolderSource::Contains(const std::string& path) const {
  std::error_code error;
  // A path with a leading "/" would replace the folder when joined to it. The error code makes a
  // failed lookup answer false instead of throwing.
  return !path.starts_with('/') && path.find("../") == path.npos && path.find('\0') == path.npos &&
         is_regular_file(folder / path, error);
}

std::optional<Bytes> FolderSource::Read(const std::string& path) const {
  if (!Contains(path)) return std::nullopt;
  Result<Bytes> bytes = Files::Read(folder / path);
  return bytes ? std::optional(std::move(*bytes)) : std::nullopt;
}

std::vector<std::string> FolderSource::List(const std::string& subFolder) const {
  std::vector<std::string> paths;
  std::error_code missing;
  // With the error code, a missing folder gives an empty list.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / subFolder, missing)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
  }
  return paths;
}

// Lower case on the way in, as lookups compare exactly. Adding a path again replaces its bytes.
void MemorySource::Add(std::string_view path, Bytes bytes) { files[ToLower(path)] = std::move(bytes); }

std::optional<Bytes> MemorySource::Read(const std::string& path) const {
  const auto file = files.find(path);
  return file == files.end() ? std::nullopt : std::optional(file->second);
}

std::vector<std::string> MemorySource::List(const std::string& subFolder) const {
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : files) {
    if (path.starts_with(subFolder)) paths.push_back(path);
  }
  return paths;
}

}  // namespace Engine
