#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kvizel {

// The product's own web; the service address until the settings name another one.
QString VychoziAdresaSluzby();

// Where and how one job talks to the service. `Adresa` is scheme://host[:port] without a
// path; the paths /index.php and /kvizel/download/ are added here.
struct TParametrySpojeni {
  QString Adresa;
  QString SouborCA;  // extra trusted authorities (PEM) besides the system's; empty = none
  int ConnectMs = 15000;
  int ReadMs = 15000;  // no byte for this long = failed exchange
};

// Catalogue and downloads: 15 s each way. The CA file is `adresarAplikace` + "sluzba-ca.pem"
// when it exists.
TParametrySpojeni ParametryStahovani(const QString& adresa, const QString& adresarAplikace);
// Version check: connect time-out from the settings' Komunikace (seconds).
TParametrySpojeni ParametryKontrolyVerze(const QString& adresa, const QString& adresarAplikace,
                                         int komunikace);

struct TOdpovedSluzby {
  bool Uspech = false;  // the exchange completed and the code is exactly 200
  long Kod = 0;         // HTTP code, 0 without a response
  QString Text;         // reply body, only with Uspech
  QString Chyba;        // Czech description of a failure
};

struct TVysledekSouboru {
  bool Uspech = false;
  QString Chyba;
};

using THlavicky = std::vector<std::pair<QByteArray, QByteArray>>;

// One connection to the service for one job: every request of the job reuses it.
// Not shared between threads.
class TSpojeni {
 public:
  explicit TSpojeni(TParametrySpojeni parametry);
  ~TSpojeni();
  TSpojeni(const TSpojeni&) = delete;
  TSpojeni& operator=(const TSpojeni&) = delete;

  // POST with an empty body to <adresa>/index.php; `mobrekCmd` first, then `hlavicky` in
  // their order. `typHtml`: content type "text/html" (version check) instead of an explicit
  // Content-Length of 0 (catalogue).
  TOdpovedSluzby Prikaz(const QByteArray& prikaz, const THlavicky& hlavicky, bool typHtml = false);

  // GET <adresa>/kvizel/download/<cesta> into `soubor`: written to a temporary file in the
  // same directory and renamed into place only when complete, so a failure leaves the old
  // file (or none). `cesta` is percent-encoded here; "/" separates directories.
  TVysledekSouboru Stahni(const QString& cesta, const QString& soubor);

  const TParametrySpojeni& Parametry() const { return fParametry; }
  // Connections opened so far; one for a whole job while the service keeps it open.
  long PocetSpojeni() const;

 private:
  struct TCurl;
  TParametrySpojeni fParametry;
  std::unique_ptr<TCurl> fCurl;
};

// Removes every line feed (U+000A); carriage returns stay.
QString OdstranOdradkovani(QString text);

// The value between the first `otviraci` and the first `zaviraci` tag of `text`, searched
// independently from the start; empty when the closing tag is missing or stands too early.
// A missing opening tag counts as position -1.
QString HodnotaTagu(const QString& otviraci, const QString& zaviraci, const QString& text);

// HodnotaTagu only when both tags occur; otherwise nothing.
std::optional<QString> Blok(const QString& otviraci, const QString& zaviraci, const QString& text);

}  // namespace kvizel
