/*
 * Resolves libcurl and two OpenSSL functions at run time into a TKnihovnaCurl and keeps the
 * outcome for the process. KnihovnaCurl runs Nacti once under std::call_once, after
 * PockejNaPrvniSnimek, and every later caller gets the same table or the same message. Nacti loads
 * curl, ssl and crypto in that order, resolves every function, then runs curl_global_init.
 */
#include "service/KnihovnaCurl.h"

#include <QLibrary>
#include <mutex>

#include "platform/PrvniSnimek.h"

namespace kvizel {

namespace {

struct TNacteni {
  TKnihovnaCurl Funkce;
  bool Uspech = false;
  QString Chyba;
};

template <typename F>
bool Najdi(QLibrary& knihovna, const char* jmeno, F& cil, QString& chyba) {
  cil = reinterpret_cast<F>(knihovna.resolve(jmeno));
  // Only the first missing function is reported; later misses leave the message as it is.
  if (cil == nullptr && chyba.isEmpty())
    chyba = QString::fromUtf8("Knihovna %1 nemá funkci %2.")
                .arg(knihovna.fileName(), QString::fromLatin1(jmeno));
  return cil != nullptr;
}

TNacteni Nacti() {
  TNacteni n;
  // Kept loaded for the life of the process, as a linked library would be.
  static QLibrary curl(QStringLiteral("curl"), 4), ssl(QStringLiteral("ssl"), QStringLiteral("3")),
      crypto(QStringLiteral("crypto"), QStringLiteral("3"));
  for (QLibrary* k : {&curl, &ssl, &crypto}) {
    if (!k->load()) {
      n.Chyba =
          QString::fromUtf8("Knihovnu pro spojení se službou nelze načíst: ") + k->errorString();
      return n;
    }
  }
  TKnihovnaCurl& f = n.Funkce;
  QString& e = n.Chyba;
  // Bitwise & runs every lookup instead of stopping at the first miss, and the message still names
  // the first missing function.
  const bool vse = Najdi(curl, "curl_global_init", f.global_init, e) &
                   Najdi(curl, "curl_easy_init", f.easy_init, e) &
                   Najdi(curl, "curl_easy_cleanup", f.easy_cleanup, e) &
                   Najdi(curl, "curl_easy_reset", f.easy_reset, e) &
                   Najdi(curl, "curl_easy_setopt", f.easy_setopt, e) &
                   Najdi(curl, "curl_easy_perform", f.easy_perform, e) &
                   Najdi(curl, "curl_easy_getinfo", f.easy_getinfo, e) &
                   Najdi(curl, "curl_easy_strerror", f.easy_strerror, e) &
                   Najdi(curl, "curl_slist_append", f.slist_append, e) &
                   Najdi(curl, "curl_slist_free_all", f.slist_free_all, e) &
                   Najdi(ssl, "SSL_CTX_get_cert_store", f.ssl_ctx_get_cert_store, e) &
                   Najdi(crypto, "X509_STORE_load_file", f.x509_store_load_file, e);
  if (!vse) return n;
  // A failed init is cached like any other failure, so no later call retries it.
  if (f.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    n.Chyba = QString::fromUtf8("Knihovnu pro spojení se službou nelze připravit.");
    return n;
  }
  n.Uspech = true;
  return n;
}

}  // namespace

const TKnihovnaCurl* KnihovnaCurl(QString* chyba) {
  static std::once_flag jednou;
  static TNacteni nacteni;
  // Callers on other threads wait here until the first load has finished.
  std::call_once(jednou, [] {
    PockejNaPrvniSnimek();
    nacteni = Nacti();
  });
  if (!nacteni.Uspech && chyba) *chyba = nacteni.Chyba;
  return nacteni.Uspech ? &nacteni.Funkce : nullptr;
}

}  // namespace kvizel
