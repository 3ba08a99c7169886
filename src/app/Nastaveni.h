#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace kvizel {

// "0001010000": 1 January 2000 00:00 as yymmddhhnn; the version of an item with no data on disk.
inline const QString VychoziVerze = QStringLiteral("0001010000");

// The product's own web: the course service's address until App.Config names another one.
inline const QString ZakladniAdresaSluzby = QStringLiteral("https://www.kvizel.cz");

// One downloadable item: a course, the attachments or the information package.
struct TKurz {
  QString Nazev;
  QString Verze;
  QString WebVerze;
  QString Soubor;
  bool Dostupny = false;
  bool Aktualizovat = false;
};

struct TZarizeni {
  QString IDAndroid;
  QString Vyrobce;
  QString Oznaceni;
  QString Model;
  QString OS;
  int SDK = 0;
};

struct TTest {
  int CelkemOtazekTestu = 0;
  int DobaTestu = 0;
  int PozadovanaUspesnost = 0;
};

struct TAppVersion {
  int VersionCode = 0;
  QString VersionName;
  QString Platforma;
};

struct TNastaveni {
  std::array<TKurz, 4> Kurz;
  TKurz Informace;
  TKurz Prilohy;
  int VychoziKurz = -1;
  int VybranyKurz = -1;
  bool Opakovani = false;
  int CoNoveho = 0;
  bool AndroidToast = true;
  TZarizeni Zarizeni;
  TTest Test;
  bool Potlesk = true;
  int Komunikace = 10;
  std::uint8_t FontSize = 20;
  // scheme://host[:port] of the course service; App.Config's <sluzba><adresa>.
  QString AdresaSluzby = ZakladniAdresaSluzby;
  // The dark look as the user chose it; none chosen: the desktop's scheme. App.Config's
  // <vzhled><tmavy>, written only once chosen.
  std::optional<bool> TmavyRezim;
};

// Window size and place as stored in the settings file; 0 or less means none stored.
struct TRozmeryOkna {
  int SirkaApp = -1;
  int VyskaApp = -1;
  int LeftApp = -1;
  int TopApp = -1;
};

// Course identifiers in index order: kt, kte, ktk, ktadr.
inline const std::array<QString, 4> IdentifikatoryKurzu = {
    QStringLiteral("kt"), QStringLiteral("kte"), QStringLiteral("ktk"), QStringLiteral("ktadr")};

void VychoziNastaveni(TNastaveni& n);

enum class TStavNacteni {
  Nacteno,    // the file was read
  Chybi,      // no file: defaults
  Poskozeny,  // not well-formed XML, too large or too deep: defaults; the file was moved aside
  NelzeCist,  // exists but cannot be opened: defaults; the file is left as it is
};

// Reads `cesta` into the record (defaults first). A damaged file is kept beside under a name
// that replaces no older copy ("App.Config.poskozeny", ".poskozeny.1", ...), so nothing is
// lost silently. For Poskozeny and NelzeCist `zprava` gets the Czech text to show the user
// ("Soubor App.Config byl poškozen, uložen jako App.Config.poskozeny.").
TStavNacteni NactiNastaveniZeSouboru(const QString& cesta, TNastaveni& n, TRozmeryOkna& okno,
                                     QString* zprava = nullptr);

// Writes the settings file whole. Elements of the old file that this program does not write
// (such as CheckNewVersion) are kept after its own. A file that exists but cannot be read is
// not replaced, as its content would be lost. Returns false with a Czech message.
bool UlozNastaveniDoSouboru(const QString& cesta, const TNastaveni& n, const TRozmeryOkna& okno,
                            QString* chyba = nullptr);

}  // namespace kvizel
