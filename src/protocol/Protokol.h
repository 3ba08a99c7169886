#pragma once

#include <QString>
#include <array>
#include <vector>

// The exchange file KvizelProtokol.xml: the main program writes a finished test into it, the
// printing program reads it, prints it and deletes it.
namespace kvizel {

// One question of the test as the protocol shows it.
struct TProtokolOtazka {
  QString Cislo;
  QString Popis;
  int Vybrano = -1;                 // chosen slot 0..2, -1 when unanswered
  int Spravne = 0;                  // correct slot 0..2
  int Obrazek = -1;                 // the course file's picture flag, -1 when it gives none
  std::array<QString, 3> Odpovedi;  // in the order shown on the test page (a, b, c)
};

// The whole exchange file. The values under `test` are the texts of the results screen as
// displayed; the Ma* flags say whether the element is present.
struct TProtokol {
  QString Nadpis, Verze;
  bool MaZpracovani = true;
  QString Jmeno, Datum, Zahajeno, Ukonceno, DobaTestu, DobaZpracovani;
  bool MaPocet = true;
  QString PocetOtazek, SpravnychOdpovedi;
  bool MaUspesnost = true;
  QString Pozadovano, Dosazeno, Vysledek;
  bool MaOtazky = true;
  std::vector<TProtokolOtazka> Otazky;
};

inline const QString SouborProtokolu = QStringLiteral("KvizelProtokol.xml");

// The printing program's file name, without an extension on this platform.
inline const QString ProgramTiskuProtokolu = QStringLiteral("KvizelProtokol");

// The file's content in the house XML format.
QByteArray ProtokolNaText(const TProtokol& p);

// Writes the exchange file atomically, replacing an earlier one. false and a Czech message on
// failure.
bool UlozProtokol(const QString& cesta, const TProtokol& p, QString* chyba = nullptr);

// Reads the exchange file. false and a Czech message when the file is missing, is no XML, has
// no `test` element, or a question's vybrano/spravne is no integer. Missing attributes read as
// empty texts; absent elements clear their Ma* flag.
bool NactiProtokol(const QString& cesta, TProtokol& p, QString* chyba = nullptr);

// Starts the printing program without a shell and without arguments and does not wait for it.
// The program lies beside the running one (`adresarProgramu`, empty: the running program's
// directory); it works in the data directory `adresarDat`, where the exchange file is and
// which it finds by the same rule (DatovyAdresar). Both directories end with "/".
bool SpustTiskProtokolu(const QString& adresarDat, const QString& adresarProgramu = QString());

}  // namespace kvizel
