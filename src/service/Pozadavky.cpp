/*
 * Talks to the service over HTTPS through the curl library reached via KnihovnaCurl. A TSpojeni
 * owns one curl handle, wrapped in TCurl, that every request of a job reuses: Priprav resets the
 * options for each request while the live connection stays in the handle. Prikaz posts a command
 * with headers and collects the reply in memory up to a size cap, then decodes it by the declared
 * charset. Stahni streams a GET into a temporary file beside the target and renames it into place
 * only after a complete reply with code 200. A progress callback serves as the read time-out,
 * TextChyby turns curl codes into Czech messages, and the tag helpers at the end cut values out of
 * reply texts.
 */
#include "service/Pozadavky.h"

#include "app/Nastaveni.h"

#include "service/KnihovnaCurl.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

namespace kvizel {

namespace {

QString T(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// A reply larger than this is no reply of this service; it is refused, not held in memory.
constexpr qsizetype MaxDelkaOdpovedi = 16 * 1024 * 1024;

// Called only once a connection has its handle, so the library is there.
const TKnihovnaCurl& Curl() {
  // Dereferences without a check; this holds only because every caller runs after easy_init
  // succeeded, which needed a loaded library.
  return *KnihovnaCurl();
}

// Adds the service's own authority to the store that curl has already filled with the
// system's.
CURLcode PridejCA(CURL*, void* sslctx, void* parm) {
  // `parm` is the SouborCA string inside TCurl, registered as CURLOPT_SSL_CTX_DATA in Priprav, so
  // it lives as long as the handle. Returning CURLE_SSL_CACERT_BADFILE aborts the handshake, and
  // TextChyby then reports a failed secure connection with curl's detail text.
  const auto* cesta = static_cast<const std::string*>(parm);
  void* store = Curl().ssl_ctx_get_cert_store(sslctx);
  if (store == nullptr || Curl().x509_store_load_file(store, cesta->c_str()) != 1) {
    return CURLE_SSL_CACERT_BADFILE;
  }
  return CURLE_OK;
}

// Read time-out: no byte arrived for this long. curl's own low-speed check averages over
// several seconds, which would let a stalled transfer hang on long after a fast start.
struct THlidacCteni {
  std::chrono::milliseconds Limit{15000};
  std::chrono::steady_clock::time_point Posledni;
  curl_off_t Prijato = -1;
  bool Vyprsel = false;
};

// curl calls this repeatedly during a transfer. Any change in the received count restarts the
// clock. Prijato starts at -1, so the first call counts as progress even at 0 bytes. A nonzero
// return aborts with CURLE_ABORTED_BY_CALLBACK, which Vysledek turns into a time-out because
// Vyprsel is set. Example: with Limit 15000 ms, 10 kB arrive and then nothing, so the first call
// more than 15 s after the last change aborts.
int HlidejCteni(void* uzivatel, curl_off_t prijato, curl_off_t, curl_off_t, curl_off_t) {
  auto* h = static_cast<THlidacCteni*>(uzivatel);
  const auto ted = std::chrono::steady_clock::now();
  if (prijato != h->Prijato) {
    h->Prijato = prijato;
    h->Posledni = ted;
    return 0;
  }
  if (ted - h->Posledni > h->Limit) {
    h->Vyprsel = true;
    return 1;
  }
  return 0;
}

// `podrobnosti` is the handle's error buffer and is empty when curl wrote nothing there. Codes not
// listed fall back to curl's own message.
QString TextChyby(CURLcode kod, const char* podrobnosti) {
  const QString detail = QString::fromUtf8(podrobnosti);
  switch (kod) {
    case CURLE_COULDNT_CONNECT: return T("Služba neodpovídá (spojení odmítnuto).");
    case CURLE_COULDNT_RESOLVE_HOST: return T("Adresu služby nelze najít.");
    case CURLE_OPERATION_TIMEDOUT: return T("Vypršel čas spojení se službou.");
    case CURLE_PEER_FAILED_VERIFICATION: return T("Certifikát služby nelze ověřit: ") + detail;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM: return T("Zabezpečené spojení se službou selhalo: ") + detail;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR: return T("Spojení se službou bylo přerušeno.");
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return T("Adresa služby musí začínat https://.");
    default: return T("Chyba spojení se službou: ") + QString::fromUtf8(Curl().easy_strerror(kod));
  }
}

// Header values come from device texts; a line break would end the header early.
QByteArray BezZalomeni(QByteArray hodnota) {
  hodnota.replace('\r', ' ');
  hodnota.replace('\n', ' ');
  return hodnota;
}

struct TPrijemTextu {
  QByteArray Data;
  bool PrilisVelke = false;
};

// Returning fewer bytes than delivered makes curl stop with a write error. Prikaz checks
// PrilisVelke before the curl code, so the user sees the size message instead. Example: with 16
// MiB minus 10 bytes held, the next chunk of any larger size is refused and nothing of it is
// appended.
size_t PrijmiText(char* data, size_t velikost, size_t pocet, void* uzivatel) {
  auto* prijem = static_cast<TPrijemTextu*>(uzivatel);
  const size_t delka = velikost * pocet;
  if (prijem->Data.size() + qsizetype(delka) > MaxDelkaOdpovedi) {
    prijem->PrilisVelke = true;
    return 0;
  }
  prijem->Data.append(data, qsizetype(delka));
  return delka;
}

// A download is written beside its target and renamed over it when complete, so the old
// file or the new one is there, never part of one. No fsync per file: a course is hundreds
// of files and the rename alone keeps each whole.
class TDocasnySoubor {
 public:
  // QTemporaryFile replaces XXXXXX with random characters. The file lies in the target's own
  // directory, so the later rename stays on one file system.
  explicit TDocasnySoubor(const QString& cil)
      : fCil(cil), fSoubor(cil + QStringLiteral(".XXXXXX.stahuje")) {}
  bool open() { return fSoubor.open(); }
  qint64 write(const char* data, qint64 delka) { return fSoubor.write(data, delka); }
  QString errorString() const { return fSoubor.errorString(); }
  // Auto-removal is still on, so the partial temporary file is deleted when the object is
  // destroyed.
  void cancelWriting() { fSoubor.close(); }  // removed with the object
  // The flush surfaces buffered write errors before anything is renamed. Permissions are set
  // explicitly because QTemporaryFile creates owner-only files. If the rename fails, auto-removal
  // is still on and the temporary file goes away; after a successful rename it is turned off so
  // the destructor does not try to remove it.
  bool commit() {
    fSoubor.flush();
    if (fSoubor.error() != QFileDevice::NoError) return false;
    fSoubor.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QByteArray docasny = QFile::encodeName(fSoubor.fileName());
    fSoubor.close();
    if (std::rename(docasny.constData(), QFile::encodeName(fCil).constData()) != 0) return false;
    fSoubor.setAutoRemove(false);
    return true;
  }

 private:
  QString fCil;
  QTemporaryFile fSoubor;
};

struct TPrijemSouboru {
  CURL* Curl = nullptr;
  TDocasnySoubor* Soubor = nullptr;
  bool SpatnyKod = false;
  bool ChybaZapisu = false;
};

// This is checked on every chunk before anything is written, so the body of a non-200 reply never
// reaches the file. Returning 0 aborts with a write error, and SpatnyKod lets Stahni report the
// HTTP code instead.
size_t PrijmiSoubor(char* data, size_t velikost, size_t pocet, void* uzivatel) {
  auto* prijem = static_cast<TPrijemSouboru*>(uzivatel);
  long kod = 0;
  Curl().easy_getinfo(prijem->Curl, CURLINFO_RESPONSE_CODE, &kod);
  if (kod != 200) {
    prijem->SpatnyKod = true;  // an error page is not the file
    return 0;
  }
  const size_t delka = velikost * pocet;
  if (prijem->Soubor->write(data, qint64(delka)) != qint64(delka)) {
    prijem->ChybaZapisu = true;
    return 0;
  }
  return delka;
}

// The whole type is lower-cased first, so "Charset=" is found as well. Example: `text/html;
// Charset="UTF-8"` yields `"utf-8"` after "charset=", and stripping the quotes gives utf-8. A name
// that QStringDecoder does not know falls through to UTF-8.
QString Dekoduj(const QByteArray& data, const char* typObsahu) {
  if (typObsahu != nullptr) {
    const QByteArray typ = QByteArray(typObsahu).toLower();
    const qsizetype i = typ.indexOf("charset=");
    if (i >= 0) {
      QByteArray sada = typ.mid(i + 8);
      const qsizetype konec = sada.indexOf(';');
      if (konec >= 0) sada.truncate(konec);
      sada = sada.trimmed();
      if (sada.startsWith('"') && sada.endsWith('"') && sada.size() >= 2) {
        sada = sada.mid(1, sada.size() - 2);
      }
      QStringDecoder dekoder(sada.constData());
      if (dekoder.isValid()) return dekoder.decode(data);
    }
  }
  // No or unknown declaration: UTF-8, invalid bytes become replacement characters.
  return QString::fromUtf8(data);
}

}  // namespace

QString VychoziAdresaSluzby() {
  return ZakladniAdresaSluzby;
}

namespace {
// SouborCA is set only when an application directory is given and the file exists there; otherwise
// it stays empty and only the system store is trusted.
TParametrySpojeni Zaklad(const QString& adresa, const QString& adresarAplikace) {
  TParametrySpojeni p;
  p.Adresa = adresa;
  const QString ca = QDir(adresarAplikace).filePath(QStringLiteral("sluzba-ca.pem"));
  if (!adresarAplikace.isEmpty() && QFileInfo::exists(ca)) p.SouborCA = ca;
  return p;
}
}  // namespace

TParametrySpojeni ParametryStahovani(const QString& adresa, const QString& adresarAplikace) {
  return Zaklad(adresa, adresarAplikace);
}

TParametrySpojeni ParametryKontrolyVerze(const QString& adresa, const QString& adresarAplikace,
                                         int komunikace) {
  TParametrySpojeni p = Zaklad(adresa, adresarAplikace);
  // `komunikace` is in seconds. Example: 30 gives 30000 ms, while 0 or 900 gives 10000 ms. ReadMs
  // keeps its default.
  p.ConnectMs = (komunikace > 0 && komunikace <= 600) ? komunikace * 1000 : 10000;
  return p;
}

// Holds the handle, the header list of the current request and curl's error buffer. PrvniChyba
// keeps the first failing option, so a request stops before perform.
struct TSpojeni::TCurl {
  CURL* Handle = nullptr;
  curl_slist* Hlavicky = nullptr;
  std::string SouborCA;
  char ChybaText[CURL_ERROR_SIZE] = {};
  THlidacCteni Hlidac;
  long PocetSpojeni = 0;
  CURLcode PrvniChyba = CURLE_OK;
  QString ChybaKnihovny;  // why there is no handle

  ~TCurl() {
    if (Hlavicky != nullptr) Curl().slist_free_all(Hlavicky);
    if (Handle != nullptr) Curl().easy_cleanup(Handle);
  }

  template <typename V>
  void Nastav(CURLoption volba, V hodnota) {
    const CURLcode kod = Curl().easy_setopt(Handle, volba, hodnota);
    if (kod != CURLE_OK && PrvniChyba == CURLE_OK) PrvniChyba = kod;
  }

  // CURLINFO_NUM_CONNECTS counts only the new connections of the last transfer, so a reused
  // connection adds 0 to the total.
  CURLcode Vysledek(CURLcode kod) {
    long nova = 0;
    if (Curl().easy_getinfo(Handle, CURLINFO_NUM_CONNECTS, &nova) == CURLE_OK) PocetSpojeni += nova;
    return kod == CURLE_ABORTED_BY_CALLBACK && Hlidac.Vyprsel ? CURLE_OPERATION_TIMEDOUT : kod;
  }

  // Fresh options for each request; the live connection stays in the handle.
  void Priprav(const TParametrySpojeni& p, const QByteArray& url) {
    // easy_reset clears the options but keeps live connections. The old header list is freed after
    // the reset, so the handle no longer refers to it.
    Curl().easy_reset(Handle);
    PrvniChyba = CURLE_OK;
    ChybaText[0] = '\0';
    if (Hlavicky != nullptr) {
      Curl().slist_free_all(Hlavicky);
      Hlavicky = nullptr;
    }
    Nastav(CURLOPT_ERRORBUFFER, ChybaText);
    Nastav(CURLOPT_URL, url.constData());
    Nastav(CURLOPT_PROTOCOLS_STR, "https");
    Nastav(CURLOPT_NOSIGNAL, 1L);
    // Redirects are not followed, so a 3xx reply fails as a code other than 200.
    Nastav(CURLOPT_FOLLOWLOCATION, 0L);
    Nastav(CURLOPT_USERAGENT, "Kvizel/" KVIZEL_VERZE);
    // Larger reads: fewer callbacks and writes for course pictures of a few hundred KB.
    Nastav(CURLOPT_BUFFERSIZE, 128L * 1024);
    Nastav(CURLOPT_CONNECTTIMEOUT_MS, long(p.ConnectMs));
    Hlidac = THlidacCteni{};
    Hlidac.Limit = std::chrono::milliseconds(p.ReadMs);
    Hlidac.Posledni = std::chrono::steady_clock::now();
    // The transfer-info callback, and with it the read time-out, runs only when progress is
    // enabled.
    Nastav(CURLOPT_NOPROGRESS, 0L);
    Nastav(CURLOPT_XFERINFOFUNCTION, &HlidejCteni);
    Nastav(CURLOPT_XFERINFODATA, static_cast<void*>(&Hlidac));
    Nastav(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    Nastav(CURLOPT_SSL_VERIFYPEER, 1L);
    Nastav(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!SouborCA.empty()) {
      // A shared cached store would not see the added authority.
      Nastav(CURLOPT_CA_CACHE_TIMEOUT, 0L);
      Nastav(CURLOPT_SSL_CTX_FUNCTION, &PridejCA);
      Nastav(CURLOPT_SSL_CTX_DATA, static_cast<void*>(&SouborCA));
    }
  }
};

TSpojeni::TSpojeni(TParametrySpojeni parametry)
    : fParametry(std::move(parametry)), fCurl(std::make_unique<TCurl>()) {
  if (const TKnihovnaCurl* curl = KnihovnaCurl(&fCurl->ChybaKnihovny))
    fCurl->Handle = curl->easy_init();
  fCurl->SouborCA = QFile::encodeName(fParametry.SouborCA).toStdString();
  while (fParametry.Adresa.endsWith(QLatin1Char('/'))) fParametry.Adresa.chop(1);
}

TSpojeni::~TSpojeni() = default;

long TSpojeni::PocetSpojeni() const {
  return fCurl->PocetSpojeni;
}

// The HTTP code is read even when the exchange failed, so callers see it. The size check comes
// first because an oversized reply also ends curl with a write error.
TOdpovedSluzby TSpojeni::Prikaz(const QByteArray& prikaz, const THlavicky& hlavicky, bool typHtml) {
  TOdpovedSluzby odpoved;
  if (fCurl->Handle == nullptr) {
    odpoved.Chyba = T("Spojení se službou nelze vytvořit. ") + fCurl->ChybaKnihovny;
    return odpoved;
  }
  TCurl& c = *fCurl;
  c.Priprav(fParametry, (fParametry.Adresa + QStringLiteral("/index.php")).toUtf8());
  c.Nastav(CURLOPT_POST, 1L);
  c.Nastav(CURLOPT_POSTFIELDS, "");
  c.Nastav(CURLOPT_POSTFIELDSIZE, 0L);
  c.Hlavicky = Curl().slist_append(c.Hlavicky, ("mobrekCmd: " + BezZalomeni(prikaz)).constData());
  // Only values are stripped of line breaks; names are used as given.
  for (const auto& [jmeno, hodnota] : hlavicky) {
    c.Hlavicky = Curl().slist_append(c.Hlavicky, (jmeno + ": " + BezZalomeni(hodnota)).constData());
  }
  if (typHtml) c.Hlavicky = Curl().slist_append(c.Hlavicky, "Content-Type: text/html");
  c.Nastav(CURLOPT_HTTPHEADER, c.Hlavicky);
  TPrijemTextu prijem;
  c.Nastav(CURLOPT_WRITEFUNCTION, &PrijmiText);
  c.Nastav(CURLOPT_WRITEDATA, static_cast<void*>(&prijem));
  if (c.PrvniChyba != CURLE_OK) {
    odpoved.Chyba = TextChyby(c.PrvniChyba, c.ChybaText);
    return odpoved;
  }
  c.Hlidac.Posledni = std::chrono::steady_clock::now();
  const CURLcode kod = c.Vysledek(Curl().easy_perform(c.Handle));
  Curl().easy_getinfo(c.Handle, CURLINFO_RESPONSE_CODE, &odpoved.Kod);
  if (prijem.PrilisVelke) {
    odpoved.Chyba = T("Odpověď služby je příliš velká.");
    return odpoved;
  }
  if (kod != CURLE_OK) {
    odpoved.Chyba = TextChyby(kod, c.ChybaText);
    return odpoved;
  }
  if (odpoved.Kod != 200) {
    odpoved.Chyba = T("Služba odpověděla kódem %1.").arg(odpoved.Kod);
    return odpoved;
  }
  // The type string belongs to curl and stays valid only until the next request on the handle, so
  // it is decoded at once.
  char* typ = nullptr;
  Curl().easy_getinfo(c.Handle, CURLINFO_CONTENT_TYPE, &typ);
  odpoved.Text = Dekoduj(prijem.Data, typ);
  odpoved.Uspech = true;
  return odpoved;
}

// The directory and the temporary file are created before any network traffic. Each path character
// except "/" is percent-encoded, so "kurz a/ob r.png" becomes "kurz%20a/ob%20r.png".
TVysledekSouboru TSpojeni::Stahni(const QString& cesta, const QString& soubor) {
  TVysledekSouboru vysledek;
  if (fCurl->Handle == nullptr) {
    vysledek.Chyba = T("Spojení se službou nelze vytvořit. ") + fCurl->ChybaKnihovny;
    return vysledek;
  }
  const QFileInfo info(soubor);
  if (!info.dir().exists() && !QDir().mkpath(info.absolutePath())) {
    vysledek.Chyba = T("Adresář %1 nelze vytvořit.").arg(info.absolutePath());
    return vysledek;
  }
  TDocasnySoubor cil(soubor);
  if (!cil.open()) {
    vysledek.Chyba = T("Soubor %1 nelze vytvořit: %2").arg(soubor, cil.errorString());
    return vysledek;
  }
  TCurl& c = *fCurl;
  const QByteArray url = fParametry.Adresa.toUtf8() + "/kvizel/download/" +
                         QUrl::toPercentEncoding(cesta, QByteArrayLiteral("/"));
  c.Priprav(fParametry, url);
  TPrijemSouboru prijem{c.Handle, &cil};
  c.Nastav(CURLOPT_WRITEFUNCTION, &PrijmiSoubor);
  c.Nastav(CURLOPT_WRITEDATA, static_cast<void*>(&prijem));
  if (c.PrvniChyba != CURLE_OK) {
    cil.cancelWriting();
    vysledek.Chyba = TextChyby(c.PrvniChyba, c.ChybaText);
    return vysledek;
  }
  c.Hlidac.Posledni = std::chrono::steady_clock::now();
  const CURLcode kod = c.Vysledek(Curl().easy_perform(c.Handle));
  long http = 0;
  Curl().easy_getinfo(c.Handle, CURLINFO_RESPONSE_CODE, &http);
  // Failures are reported in this order: write error, then bad code, then curl code. CURLE_OK with
  // a code other than 200 happens when an error reply has no body, so PrijmiSoubor never ran.
  if (kod != CURLE_OK || http != 200) {
    cil.cancelWriting();
    if (prijem.ChybaZapisu) {
      vysledek.Chyba = T("Zápis souboru %1 selhal: %2").arg(soubor, cil.errorString());
    } else if (prijem.SpatnyKod || (kod == CURLE_OK && http != 200)) {
      vysledek.Chyba = T("Služba odpověděla kódem %1.").arg(http);
    } else {
      vysledek.Chyba = TextChyby(kod, c.ChybaText);
    }
    return vysledek;
  }
  if (!cil.commit()) {
    vysledek.Chyba = T("Soubor %1 nelze uložit: %2").arg(soubor, cil.errorString());
    return vysledek;
  }
  vysledek.Uspech = true;
  return vysledek;
}

QString OdstranOdradkovani(QString text) {
  text.remove(QLatin1Char('\n'));
  return text;
}

// Example: in "<a>x</a>", c = 4, o = 0, zacatek = 3, giving "x". Without the opening tag, o = -1,
// so the value starts otviraci.size() - 1 characters in.
QString HodnotaTagu(const QString& otviraci, const QString& zaviraci, const QString& text) {
  const qsizetype c = text.indexOf(zaviraci);
  if (c < 0) return {};
  const qsizetype o = text.indexOf(otviraci);  // -1 when missing
  const qsizetype zacatek = o + otviraci.size();
  if (c < zacatek) return {};
  return text.mid(zacatek, c - zacatek);
}

// Tells missing tags (nullopt) apart from a present but empty value.
std::optional<QString> Blok(const QString& otviraci, const QString& zaviraci, const QString& text) {
  if (!text.contains(otviraci) || !text.contains(zaviraci)) return std::nullopt;
  return HodnotaTagu(otviraci, zaviraci, text);
}

}  // namespace kvizel
