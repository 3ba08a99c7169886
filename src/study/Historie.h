#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "course/Model.h"
#include "study/VysledekTestu.h"

// The course's history beside its wrong-answer file: finished tests with everything their
// results screen and protocol need, and per group the learning totals. Files of our own in the
// house XML format: "<kurz>/historie.xml" is the index (each test's figures, the learning
// totals), and each test's drawn questions lie in "<kurz>/historie/<id>.xml", so that a save
// writes one test and a small index instead of every test again. An older index that still
// carries the questions inline is read as it is and moves to the split layout when next saved.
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
  std::vector<THistorickaOtazka> Otazky;  // empty until read when they lie in a file of their own
  QString Soubor;             // that file's id ("<id>.xml" beside the index); empty when inline
  bool OtazkyNacteny = true;  // false: NactiOtazkyTestu reads them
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

// Reads a stored test's questions from their own file when the index did not carry them (a
// no-op otherwise). A missing, damaged or foreign file makes only this test's questions
// unavailable: false with a Czech message, the test unchanged.
bool NactiOtazkyTestu(const QString& cesta, THistorickyTest& test, QString* chyba = nullptr);

// The directory of the tests' question files: "historie.xml" -> "historie/".
QString AdresarOtazekHistorie(const QString& cesta);

// Appends a finished test and drops the oldest beyond 200 with their question files. The
// question file is written first and the index after it, both atomically, so a crash at any
// point leaves the previous history whole (an unreferenced file is removed by a later save);
// unknown elements and entries this version cannot read stay as they are. Returns false with a
// Czech message when it cannot be written (a damaged file is moved aside first and then counts as
// empty).
bool ZapisTestDoHistorie(const QString& cesta, const THistorickyTest& test,
                         QString* chyba = nullptr, QString* upozorneni = nullptr);

// Adds one learning run to a group's totals. Like a test's save it keeps the newest 200 tests
// and moves questions still inline in an older index to files of their own.
bool ZapisVyukuDoHistorie(const QString& cesta, int skupina, int zodpovezeno, int spravne,
                          const QDateTime& kdy, QString* chyba = nullptr,
                          QString* upozorneni = nullptr);

// A finished test as the history keeps it, from the evaluated questions and their flags
// (`oznacene` may be shorter than the questions).
THistorickyTest TestProHistorii(const TVysledekTestu& v, const TNacteneOtazky& otazky,
                                const std::vector<bool>& oznacene = {});

// The stored test as evaluated questions again, coloured as after the evaluation.
TNacteneOtazky OtazkyZHistorie(const THistorickyTest& t);

// Runs the history's saves on a thread of its own, one after another in the order handed over,
// so that a save's wait for the disk never holds up the window. Destroying it finishes what
// was handed over.
class TZapisovacHistorie {
 public:
  // Called on the writer's thread once a save has run: false with the Czech message; a damaged
  // file that was moved aside gives `upozorneni`.
  using THotovo =
      std::function<void(bool ulozeno, const QString& chyba, const QString& upozorneni)>;

  TZapisovacHistorie();
  ~TZapisovacHistorie();
  TZapisovacHistorie(const TZapisovacHistorie&) = delete;
  TZapisovacHistorie& operator=(const TZapisovacHistorie&) = delete;

  void ZapisTest(const QString& cesta, THistorickyTest test, THotovo hotovo = {});
  void ZapisVyuku(const QString& cesta, int skupina, int zodpovezeno, int spravne,
                  const QDateTime& kdy, THotovo hotovo = {});
  // Returns once everything handed over so far is on disk: before the history is read.
  void Pockej();

 private:
  void Pridej(std::function<void()> prace);
  void Smycka();

  std::mutex zamek_;
  std::condition_variable zmena_;
  std::deque<std::function<void()>> fronta_;
  bool pracuje_ = false;
  bool konec_ = false;
  std::thread vlakno_;  // last: starts once the rest is in place
};

}  // namespace kvizel
