/*
 * Hashes bytes and chains such hashes into the keys of steps.
 */
#include "build/fingerprint.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <map>

#include "build/files.h"

namespace AssetCompiler {

std::string HashOf(ByteView bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(bytes.data(), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string_view CodeVersion(std::string_view name) {
  static const std::map<std::string_view, std::string_view> versions = {
#include "code_versions.inc"
  };
  return versions.at(name);
}

Fingerprint& Fingerprint::Add(std::string_view piece) {
  // Hashing the piece first brings it to 64 digits, so its borders count: "ab" then "c" differs
  // from "a" then "bc". Hashing it together with the old sum makes the order count.
  hash = HashOf(AsBytes(hash + HashOf(AsBytes(piece))));
  return *this;
}

Fingerprint& Fingerprint::AddFile(const std::filesystem::path& file) { return Add(AsText(ReadFile(file))); }

}  // namespace AssetCompiler
