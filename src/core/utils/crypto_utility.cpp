/*
 * Enciphers and deciphers bytes, texts and files, with all the forms built on one pair of byte
 * functions. The string forms add Base64 around the ciphertext, while the file forms store it raw.
 * Random texts and file digests stand apart from this path.
 */
#include "core/utils/crypto_utility.h"

#include "platform/storage/ciphers.h"

namespace CryptoUtility {
namespace {

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&*!";

// The digest is 16 bytes for a password of any length, just the size of an AES-128 key.
Bytes KeyOf(std::string_view password) { return Ciphers::Md5(AsBytes(password)); }

}  // namespace

Bytes EncryptBytesToBytes(ByteView toEncryptArray, std::string_view password) {
  // The padding is added even to whole blocks: 16 bytes become 32, and empty input becomes 16.
  return Ciphers::EncryptAesEcb(toEncryptArray, KeyOf(password));
}

Bytes DecryptBytesToBytes(ByteView toDecryptArray, std::string_view password) {
  return *Ciphers::DecryptAesEcb(toDecryptArray, KeyOf(password));
}

std::string EncryptBytesToString(ByteView toEncryptArray, std::string_view password) {
  return Ciphers::ToBase64(EncryptBytesToBytes(toEncryptArray, password));
}

std::string DecryptBytesToString(ByteView toDecryptArray, std::string_view password) {
  return std::string(AsText(DecryptBytesToBytes(toDecryptArray, password)));
}

std::string EncryptStringToString(std::string_view toEncrypt, std::string_view password) {
  return EncryptBytesToString(AsBytes(toEncrypt), password);
}

std::string DecryptStringToString(std::string_view toDecrypt, std::string_view password) {
  return DecryptBytesToString(*Ciphers::FromBase64(toDecrypt), password);
}

void EncryptFileToFile(const FilePath& filepathInput, const FilePath& filepathOutput, std::string_view password) {
  Files::Write(filepathOutput, EncryptBytesToBytes(*Files::Read(filepathInput), password)).ThrowIfFailed();
}

void DecryptFileToFile(const FilePath& filepathInput, const FilePath& filepathOutput, std::string_view password) {
  Files::Write(filepathOutput, DecryptBytesToBytes(*Files::Read(filepathInput), password)).ThrowIfFailed();
}

std::string RandomString(int length) {
  std::string text;
  // `std::ssize` is signed, so a length of zero or less ends the loop at once with an empty text.
  while (std::ssize(text) < length) {
    // Bytes beyond the alphabet are passed over, so that no character comes more often than another.
    for (const std::uint8_t byte : Ciphers::SecureRandom(length - text.size())) {
      // The alphabet has 68 characters, so about 27 bytes in 100 are kept. Each round asks only
      // for as many as are still missing, and the text cannot grow too long.
      if (byte < kAlphabet.size()) text += kAlphabet[byte];
    }
  }
  return text;
}

std::string ComputeHashForAsset(const FilePath& assetPath) {
  return Ciphers::ToHex(Ciphers::Md5(*Files::Read(assetPath)));
}

}  // namespace CryptoUtility
