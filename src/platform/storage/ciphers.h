#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/result.h"

inline namespace Engine {

/// Digests, ciphers and the spellings of bytes. A key of the wrong length throws `std::invalid_argument`.
namespace Ciphers {

/// 16 bytes.
Bytes Md5(ByteView data);
/// 32 bytes.
Bytes Sha256(ByteView data);
/// The SHA-256 digest of a file, read a piece at a time.
Result<Bytes> Sha256OfFile(const std::filesystem::path& file);

/// AES-128 in ECB mode with PKCS #7 padding, under a key of 16 bytes. It is for formats that prescribe it: use `Seal`
/// to keep a secret.
Bytes EncryptAesEcb(ByteView plain, ByteView key);
Result<Bytes> DecryptAesEcb(ByteView enciphered, ByteView key);

constexpr size_t kSealKeySize = 32;
/// Authenticated encryption: AES-256-GCM under a fresh random nonce.
Bytes Seal(ByteView plain, ByteView key);
/// Fails for another key, and for bytes that were changed.
Result<Bytes> Unseal(ByteView sealed, ByteView key);

/// Bytes that cannot be guessed. The engine's seed has no bearing on them.
Bytes SecureRandom(size_t count);

std::string ToBase64(ByteView data);
/// The standard alphabet with padding; blanks and line breaks are passed over.
Result<Bytes> FromBase64(std::string_view text);
/// In lower case.
std::string ToHex(ByteView data);

}  // namespace Ciphers

}  // namespace Engine
