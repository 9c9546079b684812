#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/storage/files.h"

/// The cipher of content packages and their version table: AES-128 in ECB mode with PKCS #7 padding, under the MD5
/// digest of a password. It is a file format, and keeps no secret well: use `Ciphers::Seal` for that.
///
/// Enciphered text is Base64. A wrong password, damaged input and a file error throw `std::runtime_error`.
namespace CryptoUtility {

Bytes EncryptBytesToBytes(ByteView toEncryptArray, std::string_view password);
Bytes DecryptBytesToBytes(ByteView toDecryptArray, std::string_view password);
std::string EncryptBytesToString(ByteView toEncryptArray, std::string_view password);
std::string DecryptBytesToString(ByteView toDecryptArray, std::string_view password);
std::string EncryptStringToString(std::string_view toEncrypt, std::string_view password);
std::string DecryptStringToString(std::string_view toDecrypt, std::string_view password);
void EncryptFileToFile(const FilePath& filepathInput, const FilePath& filepathOutput, std::string_view password);
void DecryptFileToFile(const FilePath& filepathInput, const FilePath& filepathOutput, std::string_view password);

/// Letters, digits and "#$%&*!", which cannot be guessed.
std::string RandomString(int length);
/// The MD5 digest of a file, in hexadecimal.
std::string ComputeHashForAsset(const FilePath& assetPath);

}  // namespace CryptoUtility
