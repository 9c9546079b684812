#include "platform/storage/ciphers.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <memory>
#include <vector>

inline namespace Engine {
namespace {

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The cipher library failed");
}

/// One message's way through a cipher.
class Pass {
 public:
  Pass(const EVP_CIPHER* cipher, Direction direction, ByteView key, ByteView nonce = {}) {
    if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher)) throw std::invalid_argument("Wrong length of key");
    Require(context && EVP_CipherInit(context.get(), cipher, key.data(), nonce.data(), static_cast<int>(direction)));
  }

  Result<Bytes> Transform(ByteView input) {
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
      return Fail("The bytes are damaged, or were enciphered with another key");
    }
    output.resize(body + tail);
    return output;
  }

  void ExchangeTag(int request, Bytes& tag) {
    Require(EVP_CIPHER_CTX_ctrl(context.get(), request, kTagSize, tag.data()));
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

Bytes Ciphers::Md5(ByteView data) {
  Bytes digest(EVP_MD_get_size(EVP_md5()));
  Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr));
  return digest;
}

Bytes Ciphers::Sha256(ByteView data) {
  Bytes digest(EVP_MD_get_size(EVP_sha256()));
  Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
  return digest;
}

Result<Bytes> Ciphers::Sha256OfFile(const std::filesystem::path& file) {
  constexpr std::streamsize kPiece = 1 << 20;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return Fail("Cannot read {}", file.string());
  const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
  Require(context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr));
  std::vector<char> piece(kPiece);
  while (stream) {
    stream.read(piece.data(), kPiece);
    Require(EVP_DigestUpdate(context.get(), piece.data(), static_cast<size_t>(stream.gcount())));
  }
  if (stream.bad()) return Fail("Cannot read {}", file.string());
  Bytes digest(EVP_MD_get_size(EVP_sha256()));
  Require(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr));
  return digest;
}

Bytes Ciphers::EncryptAesEcb(ByteView plain, ByteView key) {
  return *Pass(EVP_aes_128_ecb(), Direction::Encrypt, key).Transform(plain);
}

Result<Bytes> Ciphers::DecryptAesEcb(ByteView enciphered, ByteView key) {
  return Pass(EVP_aes_128_ecb(), Direction::Decrypt, key).Transform(enciphered);
}

// Sealed bytes are the nonce, the enciphered text and the tag.
Bytes Ciphers::Seal(ByteView plain, ByteView key) {
  Bytes sealed = SecureRandom(kNonceSize);
  Pass pass(EVP_aes_256_gcm(), Direction::Encrypt, key, sealed);
  const Bytes body = *pass.Transform(plain);
  Bytes tag(kTagSize);
  pass.ExchangeTag(EVP_CTRL_GCM_GET_TAG, tag);
  sealed.insert(sealed.end(), body.begin(), body.end());
  sealed.insert(sealed.end(), tag.begin(), tag.end());
  return sealed;
}

Result<Bytes> Ciphers::Unseal(ByteView sealed, ByteView key) {
  if (sealed.size() < kNonceSize + kTagSize) return Fail("The sealed bytes are cut short");
  Pass pass(EVP_aes_256_gcm(), Direction::Decrypt, key, sealed.first(kNonceSize));
  Bytes tag(sealed.end() - kTagSize, sealed.end());
  pass.ExchangeTag(EVP_CTRL_GCM_SET_TAG, tag);
  return pass.Transform(sealed.subspan(kNonceSize, sealed.size() - kNonceSize - kTagSize));
}

Bytes Ciphers::SecureRandom(size_t count) {
  Bytes bytes(count);
  Require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1);
  return bytes;
}

std::string Ciphers::ToBase64(ByteView data) {
  Bytes text(EVP_ENCODE_LENGTH(data.size()));
  text.resize(EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size())));
  return std::string(AsText(text));
}

Result<Bytes> Ciphers::FromBase64(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  constexpr size_t kMostPadding = 2;
  std::string symbols(text);
  std::erase_if(symbols, [&](char symbol) { return kBlanks.find(symbol) != std::string_view::npos; });

  // The library takes padding in any place for zeros, and stops quietly at a hyphen.
  const size_t end = std::min(symbols.find_first_of("=-"), symbols.size());
  const size_t padding = symbols.size() - end;
  Bytes data(symbols.size());
  const int size = EVP_DecodeBlock(data.data(), AsBytes(symbols).data(), static_cast<int>(symbols.size()));
  if (size < static_cast<int>(padding) || padding > kMostPadding ||
      symbols.find_first_not_of('=', end) != symbols.npos) {
    return Fail("The text is not Base64");
  }
  data.resize(size - padding);
  return data;
}

std::string Ciphers::ToHex(ByteView data) { return fmt::format("{:02x}", fmt::join(data, "")); }

}  // namespace Engine
