#include "partner/core/recover_token_store.h"

#include "partner/core/ozzet_data.h"
#include "platform/base/log.h"
#include "platform/storage/ciphers.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/profile.h"

namespace Ozzet::RecoverTokenStore {
namespace {

FilePath KeyFile() { return Profile::Folder() / "OzzetToken.key"; }

Result<Bytes> ReadKey() {
  Result<Bytes> key = Files::Read(KeyFile());
  if (key && key->size() != Ciphers::kSealKeySize) return Fail("the key is damaged");
  return key;
}

Result<Bytes> ReadOrMakeKey() {
  if (Result<Bytes> key = ReadKey()) return key;
  const Bytes key = Ciphers::SecureRandom(Ciphers::kSealKeySize);
  if (const Status written = Files::Write(KeyFile(), key, FileAccess::OwnerOnly); !written) {
    return Failure{written.Error()};
  }
  return key;
}

Result<Bytes> Unseal(const std::string& stored) {
  const Result<Bytes> key = ReadKey();
  if (!key) return key;
  const Result<Bytes> sealed = Ciphers::FromBase64(stored);
  return sealed ? Ciphers::Unseal(*sealed, *key) : sealed;
}

std::string Seal(const std::string& token) {
  const Result<Bytes> key = ReadOrMakeKey();
  if (key) return Ciphers::ToBase64(Ciphers::Seal(AsBytes(token), *key));
  Log::Error("The login cannot be remembered: {}", key.Error());
  return {};
}

}  // namespace

std::string Load() {
  const std::string stored = Preferences::GetString(OzzetData::OzzetToken);
  if (stored.empty()) return {};
  if (const Result<Bytes> token = Unseal(stored)) return std::string(AsText(*token));
  Log::Warning("The remembered login cannot be read, and is passed over.");
  return {};
}

void Save(const std::string& token) { Preferences::SetString(OzzetData::OzzetToken, token.empty() ? "" : Seal(token)); }

}  // namespace Ozzet::RecoverTokenStore
