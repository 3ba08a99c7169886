// The table screen in the real main window at font 18: a 40 x 50 table opened (read, layout,
// cells named, first paint of the visible part) and a zoom step, beside the GUI-free layout
// alone with the same font metrics. Peers run interleaved in the same process.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "Stridani.h"
#include "app/gui/uMain.h"
#include "attachments/Prilohy.h"
#include "attachments/gui/MeridloFontu.h"
#include "attachments/gui/PrilohyOvladac.h"
#include "attachments/gui/PrilohyStranky.h"
#include "attachments/gui/TabulkaPrilohy.h"
#include "platform/TPracovniVlakno.h"

using namespace kvizel;

namespace {

// Shared by every benchmark; each one returns the window to the page it found it on, so
// interleaved runs start alike.
std::unique_ptr<QTemporaryDir> Slozka;
std::unique_ptr<TfrmMain> Okno;

// 40 columns x 50 rows; every tenth cell wraps a long text, every twentieth spans two columns
// and rows.
QByteArray SyntetickaTabulka() {
  QByteArray b =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><r><prilohy>"
      "<a id=\"0\" text=\"Velká\" cols=\"40\" rows=\"50\" left=\"10\" top=\"10\">";
  // i counts over both loops, so the every-tenth and every-twentieth rules run over the whole
  // table.
  int i = 0;
  for (int c = 0; c < 40; ++c)
    for (int r = 0; r < 50; ++r, ++i) {
      QByteArray text = "Buňka " + QByteArray::number(c) + "/" + QByteArray::number(r);
      QByteArray navic;
      if (i % 10 == 3) {
        text += " s delším popisem, který se musí zalomit do několika řádků";
        navic = " wrap=\"1\" minW=\"160\"";
      } else if (i % 20 == 7) {
        navic = " splitW=\"2\" splitH=\"2\" bold=\"1\"";
      }
      b += "<b point=\"" + QByteArray::number(c) + "," + QByteArray::number(r) + "\" text=\"" +
           text + "\"" + navic + "/>";
    }
  return b + "</a></prilohy></r>";
}

long RezidentniKB() {
  long stran = 0, rezidentni = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &stran, &rezidentni) != 2) rezidentni = 0;
    std::fclose(f);
  }
  return rezidentni * 4;
}

// Pumps events in slices of up to 5 ms until the window is not blocked and no worker thread runs;
// false after 30 s.
bool Klid() {
  QDeadlineTimer konec(30000);
  while (Okno->Blokovano() || TPracovniVlakno::Bezici() > 0) {
    if (konec.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

TPrilohyOvladac& P() {
  return Okno->Prilohy();
}

// The visible part painted now, as the next frame would.
void PrvniKresba() {
  // repaint paints at once, unlike update, so the paint falls inside the timed iteration.
  QWidget* vp = P().tbiPriloha->scbTabulka->viewport();
  vp->repaint();
}

void BM_OknoOtevreniTabulky40x50(benchmark::State& stav) {
  const long pred = RezidentniKB();
  for (auto _ : stav) {
    // Set on every iteration because the interleaved zoom benchmark can leave the size at another
    // value.
    P().VelikostPismaPrilohy = 18;
    P().rctZobrazitPrilohyClick();
    if (!Klid()) stav.SkipWithError("job did not end");
    PrvniKresba();
    // The check and the way back are left out of the timing; processEvents lets the back step
    // settle before the next open.
    stav.PauseTiming();
    if (P().tbiPriloha->Tabulka->Rozlozeni().Bunky.size() != 2000)
      stav.SkipWithError("table incomplete");
    P().btnPriloha1ZpetClick();
    QCoreApplication::processEvents();
    stav.ResumeTiming();
  }
  stav.counters["rss_narust_MB"] = double(RezidentniKB() - pred) / 1024;
}
BENCHMARK(BM_OknoOtevreniTabulky40x50)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OknoKrokPriblizeni(benchmark::State& stav) {
  // The table is opened once before the loop, so each iteration times only a zoom step.
  P().VelikostPismaPrilohy = 18;
  P().rctZobrazitPrilohyClick();
  Klid();
  const long pred = RezidentniKB();
  bool nahoru = true;
  for (auto _ : stav) {
    // Up and down in turn keeps the size between two values however many iterations run.
    if (nahoru)
      P().PrilohaZvetsit();
    else
      P().PrilohaZmensit();
    nahoru = !nahoru;
    if (!Klid()) stav.SkipWithError("job did not end");
    PrvniKresba();
  }
  stav.counters["rss_narust_MB"] = double(RezidentniKB() - pred) / 1024;
  // Back to the previous page, so the next interleaved benchmark starts from the same screen.
  P().btnPriloha1ZpetClick();
}
BENCHMARK(BM_OknoKrokPriblizeni)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: the same table read and laid out with the same metrics, no window.
void BM_RozlozeniBezOkna40x50(benchmark::State& stav) {
  // The table widget's own font, so the layout without the window measures text as the window
  // does.
  const TMeridloFontu meridlo(P().tbiPriloha->Tabulka->font());
  for (auto _ : stav) {
    const TCteniTabulky t =
        NactiTabulku(Slozka->path() + QStringLiteral("/prilohy/prilohy.xml"), 0);
    TRozlozeniTabulky v = RozlozTabulku(t.Popis, meridlo, 18);
    if (v.Bunky.size() != 2000) stav.SkipWithError("layout incomplete");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_RozlozeniBezOkna40x50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  Slozka = std::make_unique<QTemporaryDir>();
  // The prilohy subfolder must exist before the file in it can be opened for writing.
  QDir().mkpath(Slozka->path() + QStringLiteral("/prilohy"));
  QFile f(Slozka->path() + QStringLiteral("/prilohy/prilohy.xml"));
  if (!Slozka->isValid() || !f.open(QIODevice::WriteOnly) || f.write(SyntetickaTabulka()) < 0) {
    std::fprintf(stderr, "cannot write the synthetic table\n");
    return 1;
  }
  f.close();
  Okno = std::make_unique<TfrmMain>(Slozka->path());
  Okno->UkonceniProcesu = [](int) {};
  Okno->show();
  Okno->resize(463, 520);
  // Exit code 1 when the window is never exposed or does not settle within Klid's 30 s.
  if (!QTest::qWaitForWindowExposed(Okno.get()) || !Klid()) return 1;
  Okno->SkryjVarovani();
  P().VybranaPriloha = 0;

  // Its return code is ignored so the teardown below still runs.
  SpustStridaveBenchmarky(argc, argv);
  Klid();
  Okno->AllowCloseApp = true;
  // The window is destroyed here, while aplikace still exists; left to the global unique_ptr it
  // would go only after QApplication is gone.
  Okno.reset();
  return 0;
}
