#pragma once

#include <string>

#include "platform/storage/settings.h"

namespace KeyChainServiceHandler {

/// The platform has no key chain, so every key and group gets the same reply.
inline std::string GetKeyChainSession(const std::string& key, const std::string& group) {
  return Settings::Get("KeyChain.Session");
}

}  // namespace KeyChainServiceHandler
