#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace AssetCompiler {

/// The SHA-256 of the bytes, in hexadecimal.
std::string HashOf(ByteView bytes);

/// A hash of the source files of one kind of step, taken when the compiler is built. `tools/CMakeLists.txt` says which
/// files belong to which name. Throws for any other name.
std::string_view CodeVersion(std::string_view name);

/// Sums up a sequence of inputs. Two fingerprints are equal only when they were given the same pieces in the same
/// order.
class Fingerprint final {
 public:
  Fingerprint& Add(std::string_view piece);
  /// Adds what the file holds, not its name. Throws when it cannot be read.
  Fingerprint& AddFile(const std::filesystem::path& file);
  /// Adds the `CodeVersion` of that name.
  Fingerprint& AddCode(std::string_view name) { return Add(CodeVersion(name)); }

  const std::string& Text() const { return hash; }

 private:
  std::string hash;
};

}  // namespace AssetCompiler
