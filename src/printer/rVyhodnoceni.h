#pragma once

#include <QString>
#include <array>
#include <vector>

#include "protocol/Protokol.h"

class QPainter;
class QPrinter;

namespace kvizel {

struct TBehReportu;

// One row of the in-memory table: a question of the protocol, texts cut to the column sizes.
struct TRadekProtokolu {
  QString cisloOtazky;
  QString otazka;
  int vybrano = -1;
  int spravne = 0;
  bool obrazek = false;
  std::array<QString, 3> odpoved;
};

inline constexpr int DelkaCislaOtazky = 6;
inline constexpr int DelkaTextu = 2000;

// The mark beside an answer slot: the correct answer always has a tick; a wrongly chosen one
// has a cross, and so do both wrong answers of an unanswered question.
enum class TZnacka { Zadna, Fajfka, Krizek };
TZnacka ZnackaOdpovedi(int slot, int vybrano, int spravne);

// The printed protocol: A4 portrait, page header with the page number on every page, the
// title band once, a question band with three answer bands per question, page footer.
// Laid out and drawn on the printer's own resolution, so both passes break pages alike.
class TfReport {
 public:
  TfReport();

  int pageActual = 0;  // the page being laid out
  int pageTotal = 0;   // total pages of the protocol; 0 during the counting pass

  // Header and title values; they keep their empty design texts when the file lacks them.
  QString qrlNazevTestu, qrlVerzeTestu;
  QString qrlTestVypracoval, qrlDatumVypracovani, qrlDobaVypracovani, qrlCasVypracovani,
      qrlVyuzitaDoba;
  QString qrlPocetOtazek, qrlSpravneOdpovedi;
  QString qrlPozadovanaUspesnost, qrlUspesnostTestu, qrlVysledekTestu;

  // Loads the exchange file; false and a Czech message when it cannot be read.
  bool NactiData(const QString& soubor, QString* chyba = nullptr);
  void NactiData(const TProtokol& p);
  const std::vector<TRadekProtokolu>& MemoryData() const { return fMemoryData; }

  // A4 portrait, drawn from the paper's corner with our own 10 mm margins.
  static void NastavStranku(QPrinter& tiskarna);

  // Counting pass: lays the whole report out for the printer without printing; the number of
  // pages.
  int PripravReport(QPrinter& tiskarna);

  // Printing pass: prints the pages of the printer's page ranges (all when none is set), as
  // many copies as asked unless the printer makes them itself. false and a Czech message when
  // the printer refuses.
  bool TiskniReport(QPrinter& tiskarna, QString* chyba = nullptr);

 private:
  bool ProjdiReport(TBehReportu& beh);

  std::vector<TRadekProtokolu> fMemoryData;
};

}  // namespace kvizel
