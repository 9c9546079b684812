/*
 * Issues P-256 certificates for a test server, signed by an authority that is made once and kept
 * until the process ends. The authority's certificate goes to an unnamed temporary file, which the
 * setting names by its descriptor, so that file has to stay open. The kind asked for changes the
 * host names, the dates or the signer.
 */
#include "support/test_authority.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>

#include "platform/storage/settings.h"

namespace {

constexpr long kDay = 24 * 60 * 60;

/// Self-signed without an issuer. It is valid for two days from `validFrom`, in seconds from now.
Identity Make(const char* name, int extension, const char* value, long validFrom, const Identity* issuer) {
  const Identity made{{X509_new(), X509_free}, {EVP_EC_gen("P-256"), EVP_PKEY_free}};
  if (!issuer) issuer = &made;
  X509* certificate = made.certificate.get();
  X509_set_version(certificate, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(certificate), validFrom);
  X509_gmtime_adj(X509_getm_notAfter(certificate), validFrom + 2 * kDay);
  X509_set_pubkey(certificate, made.key.get());
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC, AsBytes(name).data(), -1, -1, 0);
  // A self-signed certificate is its own issuer, so the subject name has to be set before it is
  // copied from here.
  X509_set_issuer_name(certificate, X509_get_subject_name(issuer->certificate.get()));
  X509_EXTENSION* added = X509V3_EXT_conf_nid(nullptr, nullptr, extension, value);
  X509_add_ext(certificate, added, -1);
  X509_EXTENSION_free(added);
  X509_sign(certificate, issuer->key.get(), EVP_sha256());
  return made;
}

struct Authority {
  Authority() {
    PEM_write_X509(file.get(), identity.certificate.get());
    // The file is read through its descriptor's path, which doesn't show bytes still held in this
    // buffer.
    std::fflush(file.get());
  }

  Identity identity = Make("Test authority", NID_basic_constraints, "critical,CA:TRUE", -kDay, nullptr);
  std::unique_ptr<FILE, int (*)(FILE*)> file{std::tmpfile(), std::fclose};
};

}  // namespace

Identity IssueIdentity(Certificate kind) {
  static const Authority authority;
  Settings::Set("Net.CertificateAuthorityFile", fmt::format("/proc/self/fd/{}", fileno(authority.file.get())));
  const char* host = kind == Certificate::OtherHost ? "DNS:other.invalid" : "IP:127.0.0.1,DNS:localhost";
  // Two days of validity that began three days ago ended yesterday; one that began a day ago has a
  // day left.
  return Make("Test server", NID_subject_alt_name, host, kind == Certificate::Expired ? -3 * kDay : -kDay,
              kind == Certificate::SelfSigned ? nullptr : &authority.identity);
}
