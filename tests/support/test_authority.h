#pragma once

#include <openssl/types.h>

#include <memory>

#include "support/loopback_server.h"

/// A certificate and its private key.
struct Identity {
  std::shared_ptr<X509> certificate;
  std::shared_ptr<EVP_PKEY> key;
};

/// Makes a server's identity, and points the settings at the authority of this process, which is made on first use.
Identity IssueIdentity(Certificate kind);
