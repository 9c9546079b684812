#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/base/bytes.h"

inline namespace Engine {

/// Where the files of assets lie. Paths come in lower case, with their extension, and from any thread.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual bool Contains(const std::string& path) const = 0;
  virtual std::optional<Bytes> Read(const std::string& path) const = 0;
  /// The paths of the files under a folder, which ends with "/". A source that cannot be browsed gives none.
  virtual std::vector<std::string> List(const std::string& folder) const { return {}; }
};

/// A folder whose file names are in lower case. No path leads out of it.
class FolderSource final : public AssetSource {
 public:
  explicit FolderSource(std::filesystem::path folder) : folder(std::move(folder)) {}

  bool Contains(const std::string& path) const override;
  std::optional<Bytes> Read(const std::string& path) const override;
  std::vector<std::string> List(const std::string& subFolder) const override;

 private:
  std::filesystem::path folder;
};

class MemorySource final : public AssetSource {
 public:
  void Add(std::string_view path, Bytes bytes);

  bool Contains(const std::string& path) const override { return files.contains(path); }
  std::optional<Bytes> Read(const std::string& path) const override;
  std::vector<std::string> List(const std::string& subFolder) const override;

 private:
  std::map<std::string, Bytes> files;
};

}  // namespace Engine
