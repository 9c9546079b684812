#pragma once

#include <string>

/// The recover token between runs: the preference "OzzetToken", sealed under a random key of this profile, which lies
/// in a file that only its owner can read.
namespace Ozzet::RecoverTokenStore {

/// Empty when there is none, and when the stored one cannot be unsealed.
std::string Load();
/// An empty token clears the store. So does a failure to keep the key, which is logged.
void Save(const std::string& token);
inline void Clear() { Save({}); }

}  // namespace Ozzet::RecoverTokenStore
