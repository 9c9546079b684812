#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/assets/asset_source.h"
#include "platform/storage/files.h"

struct zip;

inline namespace Engine {

/// A zip archive of assets. Entries are read and checked when they are asked for; a damaged one reads as nothing.
class Package final : public AssetSource {
 public:
  using Entries = std::vector<std::pair<std::string, Bytes>>;

  /// The file stays open, so the package goes on working when the file is replaced or deleted.
  static Result<std::shared_ptr<Package>> Open(const FilePath& file);
  static Result<std::shared_ptr<Package>> FromBytes(Bytes archive);
  /// An archive of at least one entry, in the order given. The same entries always give the same bytes.
  static Result<Bytes> Encode(const Entries& entries);

  ~Package() override;

  /// In lower case, and in the archive's order.
  const std::vector<std::string>& Paths() const { return paths; }

  bool Contains(const std::string& path) const override { return indices.contains(path); }
  std::optional<Bytes> Read(const std::string& path) const override;

 private:
  Package(zip* archive, Bytes memory);

  zip* archive;
  Bytes memory;  // what an archive in memory reads from
  std::vector<std::string> paths;
  std::map<std::string, std::uint64_t> indices;
  mutable std::mutex lock;
};

}  // namespace Engine
