#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kvizel::sluzba {

struct TUvolniKlic {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct TUvolniCertifikat {
  void operator()(X509* c) const { X509_free(c); }
};
using TKlic = std::unique_ptr<EVP_PKEY, TUvolniKlic>;
using TCertifikat = std::unique_ptr<X509, TUvolniCertifikat>;

struct TIdentita {
  TCertifikat Certifikat;
  TKlic Klic;
};

struct TCertifikaty {
  TIdentita Autorita;
  TIdentita Server;
};

// The service's own authority and its server certificate (for localhost, 127.0.0.1, ::1 and
// `dalsiNazvy`), kept in `adresar` and made there on first start. Throws std::runtime_error
// with a Czech message.
TCertifikaty PripravCertifikaty(const std::filesystem::path& adresar,
                                const std::vector<std::string>& dalsiNazvy);

// A server certificate from a fresh authority nobody trusts (for tests of a wrong certificate).
TIdentita CiziIdentita(const std::vector<std::string>& dalsiNazvy);

std::string PemCertifikatu(X509* certifikat);

}  // namespace kvizel::sluzba
