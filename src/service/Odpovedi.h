#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "app/Nastaveni.h"
#include "service/Pozadavky.h"

namespace kvizel {

// A version text as a number: decimal digits only (yymmddhhnn), at most 20 of them, no
// sign, no blanks. Anything else is no version.
std::optional<std::uint64_t> CisloVerze(const QString& verze);

// Whether the offered version is newer than the one on disk. An offered version that is not
// a decimal number is never newer; a version on disk that is not one counts as no data
// (VychoziVerze), so a readable offer brings the item back.
bool JeNovejsi(const QString& webVerze, const QString& verze);

// Headers of the two commands, after mobrekCmd, in their order.
THlavicky HlavickyKatalogu(int appVer);
THlavicky HlavickyKontrolyVerze(const TAppVersion& verze, const TZarizeni& zarizeni);
inline const QByteArray PrikazKatalogu = QByteArrayLiteral("KvizelKurzy");
inline const QByteArray PrikazKontrolyVerze = QByteArrayLiteral("IsNewVersion");

// Reads a catalogue reply into the courses, `Informace` and `Prilohy` of `n` (the reply is
// lower-cased and its line feeds removed here). Returns false, changing nothing, when the
// reply lacks the kurzy tags.
bool NactiKatalog(const QString& odpoved, TNastaveni& n);

// What the catalogue refresh does after a reply, worked out without widgets. Fills
// `Aktualizovat` of the offered courses in `n`.
struct TPlanObnovy {
  std::array<bool, 4> Nabizen{};          // name area enabled
  std::array<bool, 4> IkonaStazeni{};     // download icon shown and enabled
  std::array<bool, 4> AutoAktualizace{};  // start an automatic update now
  bool StahnoutPrilohy = false;           // start the attachments timer
  bool OdstranitKurzy = false;            // enable the "Odstranit kurzy" row
};
// `probiha[k]`: an automatic update of course k is already running, so none is started.
TPlanObnovy NaplanujObnovu(TNastaveni& n, const std::array<bool, 4>& probiha = {});

// The last new-version reply; a field changes only when its tag was in a reply.
struct TNovaVerze {
  QString Verze;
  QString URL;
  QString CoNoveho;
  bool Dostupna = false;
};

// Reads a version-check reply as received (tags in their exact case).
void NactiNovouVerzi(const QString& odpoved, TNovaVerze& v);

// The once-a-day rule of the automatic announcement over the settings file at `cesta`:
// returns whether the announcement is due today and records today in CheckDate when the
// file holds CheckNewVersion. A file that cannot be read or written makes it due and is
// left as it was.
bool OznameniNaRade(const QString& cesta, const QDate& dnes);

}  // namespace kvizel
