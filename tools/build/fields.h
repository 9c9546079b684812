#pragma once

#include <set>
#include <string>
#include <string_view>

#include "build/problems.h"

namespace AssetCompiler {

/// Reads a hand-written JSON object, in which a misspelt key must not pass for a missing one.
class Fields final {
 public:
  explicit Fields(const Json& object) : object(object) {}

  /// Throws when it is missing.
  const Json& Required(std::string_view key);
  Json Optional(std::string_view key, Json fallback);
  bool Flag(std::string_view key) { return Optional(key, false).AsBool(); }
  std::string Text(std::string_view key) { return Optional(key, "").AsText(); }

  /// Throws for a key that nobody has asked for.
  void RefuseOthers() const;

 private:
  const Json& object;
  std::set<std::string_view> asked;
};

}  // namespace AssetCompiler
