/*
 * Collects problems under one lock, in a set, so the same line reported twice is shown once.
 */
#include "build/problems.h"

namespace AssetCompiler {

void Problems::Add(const Path& file, std::string_view message) {
  const std::scoped_lock lock(mutex);
  lines.insert(fmt::format("{}: {}", file.string(), message));
}

std::vector<std::string> Problems::Lines() const {
  const std::scoped_lock lock(mutex);
  return {lines.begin(), lines.end()};
}

}  // namespace AssetCompiler
