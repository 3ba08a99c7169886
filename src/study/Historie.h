#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

#include "course/Model.h"
#include "study/VysledekTestu.h"

// The course's history beside its wrong-answer file: finished tests with everything their
// results screen and protocol need, and per group the learning totals. A file of our own,
// "<kurz>/historie.xml", in the house XML format.
namespace kvizel {

inline const QString SouborHistorie = QStringLiteral("historie.xml");
// Only the newest tests are kept; older ones drop out when a test is added.
inline constexpr int NejvicTestuVHistorii = 200;
inline constexpr qint64 NejvetsiHistorie = 64LL << 20;

struct THistorickaOtazka {
  int Skupina = -1;
  QString Cislo;
  QString Popis;
  int Vybrano = -1;  // chosen slot, -1 unanswered
  int Spravne = 0;   // the right slot
  int Obrazek = -1;
  bool Oznacena = false;            // flagged during the test
  std::array<QString, 3> Odpovedi;  // in the order shown
};

struct THistorickyTest {
  TVysledekTestu Vysledek;
  std::vector<THistorickaOtazka> Otazky;
};

// Learning totals of one group over all runs.
struct TVyukaSkupiny {
  int Skupina = 0;
  qint64 Zodpovezeno = 0;
  qint64 Spravne = 0;
  QDateTime Naposledy;
};

struct THistorie {
  std::vector<THistorickyTest> Testy;  // oldest first, at most the newest 200 readable ones
  std::vector<TVyukaSkupiny> Vyuka;
  int Vynechano = 0;  // entries that could not be read and are not shown (still in the file)
};

enum class TStavHistorie {
  Chybi,      // nothing recorded yet
  NelzeCist,  // exists but cannot be opened: left alone
  Poskozeny,  // not XML (or too large): moved aside, a fresh history starts
  Nacteno,
};

// Reads the history. A damaged file is moved aside like the other files of the program
// ("historie.poskozeny.xml", ...); `upozorneni` then gets the text for a toast. Entries with
// impossible values are skipped, unknown elements ignored.
TStavHistorie NactiHistorii(const QString& cesta, THistorie& historie,
                            QString* upozorneni = nullptr);

// Appends a finished test and drops the oldest beyond 200; unknown elements and entries this
// version cannot read stay as they are. Returns false with a Czech message when it cannot be
// written (a damaged file is moved aside first and then counts as empty).
bool ZapisTestDoHistorie(const QString& cesta, const THistorickyTest& test,
                         QString* chyba = nullptr, QString* upozorneni = nullptr);

// Adds one learning run to a group's totals.
bool ZapisVyukuDoHistorie(const QString& cesta, int skupina, int zodpovezeno, int spravne,
                          const QDateTime& kdy, QString* chyba = nullptr,
                          QString* upozorneni = nullptr);

// A finished test as the history keeps it, from the evaluated questions and their flags
// (`oznacene` may be shorter than the questions).
THistorickyTest TestProHistorii(const TVysledekTestu& v, const TNacteneOtazky& otazky,
                                const std::vector<bool>& oznacene = {});

// The stored test as evaluated questions again, coloured as after the evaluation.
TNacteneOtazky OtazkyZHistorie(const THistorickyTest& t);

}  // namespace kvizel
