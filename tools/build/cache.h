#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "build/plan.h"

namespace AssetCompiler {

/// An output that lies in the cache.
struct Artefact {
  Place place;
  std::string hash;
  std::uintmax_t size = 0;
};
using Artefacts = std::vector<Artefact>;

/// The results of steps, by key, and their bytes, by hash. Any number of threads and processes may use one folder at
/// once, and it may be deleted between builds.
class Cache final {
 public:
  explicit Cache(Path folder) : folder(std::move(folder)) {}

  /// Runs the step unless its result is known. Of all who want the same result at once, one works and the others wait.
  Artefacts ResultOf(const Step& step) const;
  /// Throws when the bytes are damaged, and forgets them, so that the next build makes them again.
  Bytes Read(const Artefact& artefact) const;

 private:
  std::optional<Artefacts> Find(const std::string& key) const;
  Artefacts Store(const std::string& key, const Outputs& outputs) const;
  Path FileOf(std::string_view kind, const std::string& hash) const;

  Path folder;
};

}  // namespace AssetCompiler
