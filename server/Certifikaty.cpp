/*
 * Creates and keeps on disk a two-level certificate chain for the service: a self-signed authority
 * and a server certificate signed by it. PripravCertifikaty reads the PEM files in the state
 * directory through NactiIdentitu and makes new ones only when a file is missing or unreadable. A
 * new authority always forces a new server certificate. The server certificate is also remade when
 * the saved list of extra names differs or the certificate has expired. Keys are P-256 and
 * signatures SHA-256, every file goes to a .tmp sibling that is then renamed over the target, and
 * every failure ends in Selhani's std::runtime_error.
 */
#include "Certifikaty.h"

#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kvizel::sluzba {

namespace fs = std::filesystem;

namespace {

// Every failure path ends here; main prints what() as it stands, so the message carries the Czech
// prefix.
[[noreturn]] void Selhani(const std::string& co) {
  throw std::runtime_error("Certifikáty služby nelze připravit: " + co);
}

TKlic NovyKlic() {
  // EVP_EC_gen generates a key on the named curve and returns null on failure, which is turned
  // into an exception.
  TKlic klic(EVP_EC_gen("P-256"));
  if (!klic) Selhani("klíč nelze vytvořit");
  return klic;
}

void PridejRozsireni(X509* cert, X509* vydavatel, int nid, const std::string& hodnota) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The issuer's certificate is set so that "keyid" for the authority key identifier can be taken
  // from it; for the self-signed authority issuer and subject are the same certificate.
  X509V3_set_ctx(&ctx, vydavatel, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, hodnota.c_str());
  if (ext == nullptr) Selhani("rozšíření " + hodnota);
  // X509_add_ext stores its own copy, so the local extension is freed right after.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// `vydavatel` null: a self-signed authority.
TCertifikat NovyCertifikat(EVP_PKEY* klic, const std::string& jmeno, const TIdentita* vydavatel,
                           const std::vector<std::string>& nazvy, long dnu) {
  TCertifikat cert(X509_new());
  // The value 2 means X.509 v3, which the extensions below require.
  X509_set_version(cert.get(), 2);
  unsigned char nahodne[16];
  RAND_bytes(nahodne, sizeof nahodne);
  // Clearing the top bit keeps the 128-bit random serial positive and lets it encode in 16 octets
  // without a leading zero byte.
  nahodne[0] &= 0x7f;
  BIGNUM* bn = BN_bin2bn(nahodne, sizeof nahodne, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  // Validity starts an hour back, so a client whose clock runs slightly behind still accepts a
  // freshly made certificate.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  // The day count is converted to seconds: 825 days gives 71,280,000 s for a server, 3650 days for
  // the authority.
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), dnu * 24 * 3600);
  X509_set_pubkey(cert.get(), klic);
  X509_NAME* nazev = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(nazev, "O", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>("Kvizel"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(nazev, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(jmeno.c_str()), -1, -1, 0);
  // With no issuer the certificate takes its own subject as issuer and is signed with its own key
  // below.
  X509* vydal = vydavatel ? vydavatel->Certifikat.get() : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(vydal));
  PridejRozsireni(cert.get(), vydal, NID_subject_key_identifier, "hash");
  if (vydavatel == nullptr) {
    // The authority may sign end certificates only (pathlen:0), and its key is limited to signing
    // certificates and CRLs.
    PridejRozsireni(cert.get(), vydal, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    PridejRozsireni(cert.get(), vydal, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    PridejRozsireni(cert.get(), vydal, NID_authority_key_identifier, "keyid");
    PridejRozsireni(cert.get(), vydal, NID_basic_constraints, "critical,CA:FALSE");
    PridejRozsireni(cert.get(), vydal, NID_key_usage, "critical,digitalSignature");
    PridejRozsireni(cert.get(), vydal, NID_ext_key_usage, "serverAuth");
    // The local names are always present; names from the caller are appended after them.
    std::string san = "DNS:localhost,IP:127.0.0.1,IP:::1";
    for (const auto& n : nazvy) {
      const bool ip = n.find_first_not_of("0123456789.:abcdefABCDEF") == std::string::npos &&
                      n.find_first_of(".:") != std::string::npos;
      san += (ip ? ",IP:" : ",DNS:") + n;
    }
    PridejRozsireni(cert.get(), vydal, NID_subject_alt_name, san);
  }
  // A server certificate is signed with the authority's key, the authority with its own.
  EVP_PKEY* podpis = vydavatel ? vydavatel->Klic.get() : klic;
  if (X509_sign(cert.get(), podpis, EVP_sha256()) == 0) Selhani("podpis certifikátu");
  return cert;
}

std::string Precti(const fs::path& cesta) {
  std::ifstream f(cesta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void Zapis(const fs::path& cesta, const std::string& obsah, bool tajne) {
  // Writing to a .tmp sibling and renaming it over the target means a reader sees either the old
  // file or the complete new one.
  const fs::path docasny = cesta.string() + ".tmp";
  {
    std::ofstream f(docasny, std::ios::binary | std::ios::trunc);
    if (!f) Selhani("soubor " + cesta.string() + " nelze zapsat");
    // The mode is set while the file is still empty, so the key lands only in a file its owner
    // alone can read.
    if (tajne) ::chmod(docasny.c_str(), 0600);
    f << obsah;
    if (!f.flush()) Selhani("soubor " + cesta.string() + " nelze zapsat");
  }
  // A failed rename throws std::filesystem::filesystem_error, which is also a std::runtime_error.
  fs::rename(docasny, cesta);
}

std::string PemKlice(EVP_PKEY* klic) {
  BIO* bio = BIO_new(BIO_s_mem());
  // No cipher is given, so the key is stored unencrypted and protected only by the file mode.
  PEM_write_bio_PrivateKey(bio, klic, nullptr, nullptr, 0, nullptr, nullptr);
  char* data = nullptr;
  const long delka = BIO_get_mem_data(bio, &data);
  // The memory BIO's data is not NUL-terminated; the string is built from the returned length.
  std::string pem(data, size_t(delka));
  BIO_free(bio);
  return pem;
}

bool NactiIdentitu(const fs::path& cert, const fs::path& klic, TIdentita& id) {
  // A missing file returns false so the caller creates a new identity instead of failing.
  if (!fs::exists(cert) || !fs::exists(klic)) return false;
  const std::string c = Precti(cert), k = Precti(klic);
  BIO* b1 = BIO_new_mem_buf(c.data(), int(c.size()));
  BIO* b2 = BIO_new_mem_buf(k.data(), int(k.size()));
  id.Certifikat.reset(PEM_read_bio_X509(b1, nullptr, nullptr, nullptr));
  id.Klic.reset(PEM_read_bio_PrivateKey(b2, nullptr, nullptr, nullptr));
  BIO_free(b1);
  BIO_free(b2);
  // PEM that fails to parse leaves a null pointer, so corrupted files also give false and are
  // regenerated.
  return id.Certifikat && id.Klic;
}

TIdentita NovaAutorita(const std::string& jmeno) {
  TIdentita a;
  a.Klic = NovyKlic();
  a.Certifikat = NovyCertifikat(a.Klic.get(), jmeno, nullptr, {}, 3650);
  return a;
}

TIdentita NovyServer(const TIdentita& autorita, const std::vector<std::string>& nazvy) {
  TIdentita s;
  s.Klic = NovyKlic();
  // The subject CN is always "localhost"; other names live only in the subject alternative names.
  s.Certifikat = NovyCertifikat(s.Klic.get(), "localhost", &autorita, nazvy, 825);
  return s;
}

}  // namespace

std::string PemCertifikatu(X509* certifikat) {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, certifikat);
  char* data = nullptr;
  const long delka = BIO_get_mem_data(bio, &data);
  std::string pem(data, size_t(delka));
  BIO_free(bio);
  return pem;
}

TCertifikaty PripravCertifikaty(const fs::path& adresar, const std::vector<std::string>& nazvy) {
  std::error_code chyba;
  // Existing directories are accepted; only a real error stops here.
  fs::create_directories(adresar, chyba);
  if (chyba) Selhani("adresář " + adresar.string() + " nelze vytvořit");
  TCertifikaty c;
  const fs::path caCert = adresar / "ca.pem", caKlic = adresar / "ca-klic.pem";
  const fs::path srvCert = adresar / "server.pem", srvKlic = adresar / "server-klic.pem";
  const fs::path srvNazvy = adresar / "server-nazvy.txt";
  bool novaAutorita = false;
  // An authority already on disk is reused, so clients that trust its ca.pem keep working across
  // restarts.
  if (!NactiIdentitu(caCert, caKlic, c.Autorita)) {
    c.Autorita = NovaAutorita("Kvizel – autorita služby");
    Zapis(caKlic, PemKlice(c.Autorita.Klic.get()), true);
    Zapis(caCert, PemCertifikatu(c.Autorita.Certifikat.get()), false);
    novaAutorita = true;
  }
  std::string seznamNazvu;
  // Names are saved one per line and compared exactly, so the same --nazev values in another
  // order, e.g. "a\nb\n" against "b\na\n", count as a change.
  for (const auto& n : nazvy) seznamNazvu += n + "\n";
  const bool stejneNazvy = fs::exists(srvNazvy) && Precti(srvNazvy) == seznamNazvu;
  // The || chain stops at the first reason to remake, so the expiry check runs only after
  // NactiIdentitu loaded a certificate; X509_cmp_time against the current time gives <= 0 for an
  // expired certificate or an unreadable time.
  if (novaAutorita || !stejneNazvy || !NactiIdentitu(srvCert, srvKlic, c.Server) ||
      X509_cmp_time(X509_get0_notAfter(c.Server.Certifikat.get()), nullptr) <= 0) {
    c.Server = NovyServer(c.Autorita, nazvy);
    Zapis(srvKlic, PemKlice(c.Server.Klic.get()), true);
    Zapis(srvCert, PemCertifikatu(c.Server.Certifikat.get()), false);
    // The name list is written last: if an earlier write throws, the next start finds the names
    // differ and makes the server certificate again.
    Zapis(srvNazvy, seznamNazvu, false);
  }
  return c;
}

TIdentita CiziIdentita(const std::vector<std::string>& nazvy) {
  // The foreign authority exists only in memory and is destroyed on return, so no client can have
  // it among its trusted certificates.
  const TIdentita cizi = NovaAutorita("Cizí autorita");
  return NovyServer(cizi, nazvy);
}

}  // namespace kvizel::sluzba
