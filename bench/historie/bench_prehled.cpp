// The overview screen filled from a history of 200 tests and a course of 50 groups (reading the
// file, working out the figures, building the rows, laying out and painting once), beside the
// results screen of one test shown the same way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "Stridani.h"
#include "study/Historie.h"
#include "study/Prehled.h"
#include "study/gui/PrehledStranka.h"
#include "study/gui/VyhodnoceniStranka.h"

using namespace kvizel;

namespace {

QString Cesta;
TSkupinyOtazek Skupiny;

// Sets a fixed 463×520 size and drains pending events so the resize and layout are handled, then
// renders the whole widget into an offscreen image. DoNotOptimize keeps the image so the render is
// not dropped.
void Vykresli(QWidget& w) {
  w.resize(463, 520);
  QApplication::processEvents();
  QImage obraz(w.size(), QImage::Format_ARGB32_Premultiplied);
  w.render(&obraz);
  benchmark::DoNotOptimize(obraz);
}

// The page is built and shown once, outside the loop. Each iteration then reads the file from
// scratch, computes the group state from the global Skupiny and the read learning records, fills
// the page, and paints it. A read status other than Nacteno, or any count other than the 200 tests
// written by main, marks the run as failed.
void BM_OtevriPrehled(benchmark::State& state) {
  TPrehledStranka stranka;
  stranka.show();
  for (auto _ : state) {
    THistorie h;
    if (NactiHistorii(Cesta, h) != TStavHistorie::Nacteno || h.Testy.size() != 200)
      state.SkipWithError("historie selhala");
    stranka.Zobraz(h, StavSkupin(Skupiny, h.Vyuka));
    Vykresli(stranka);
  }
}
BENCHMARK(BM_OtevriPrehled)->Unit(benchmark::kMillisecond);

// The part of the above that reads the file.
void BM_NactiHistorii(benchmark::State& state) {
  for (auto _ : state) {
    THistorie h;
    // Only the read status is checked here, not the test count. This makes the timing directly
    // comparable with the read step inside BM_OtevriPrehled.
    if (NactiHistorii(Cesta, h) != TStavHistorie::Nacteno) state.SkipWithError("historie selhala");
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_NactiHistorii)->Unit(benchmark::kMillisecond);

// A fixed result where 25 of 30 correct gives 83.33 %, above the required 80 %, so Prospel is
// true. The same object is shown again on every iteration.
void BM_ZobrazVyhodnoceni(benchmark::State& state) {
  TVyhodnoceniStranka stranka;
  stranka.show();
  TVysledekTestu v;
  v.PocetOtazek = v.PocetStranek = 30;
  v.SpravnychOdpovedi = 25;
  v.PozadovanaUspesnost = 80;
  v.Procento = 83.33f;
  v.Prospel = true;
  for (auto _ : state) {
    stranka.Zobraz(v);
    Vykresli(stranka);
  }
}
BENCHMARK(BM_ZobrazVyhodnoceni)->Unit(benchmark::kMillisecond);

// Correct answers cycle from 18 to 30, since i % 13 gives 0 to 12. Successive tests start one hour
// apart, with start and end equal. Questions k = 0..29 fall into groups 0..29.
THistorickyTest Zaznam(int i) {
  THistorickyTest t;
  TVysledekTestu& v = t.Vysledek;
  v.PocetOtazek = v.PocetStranek = 30;
  v.SpravnychOdpovedi = 18 + i % 13;
  v.PozadovanaUspesnost = 80;
  v.DobaTestu = 30;
  v.PouzitoSekund = 1000;
  v.Zacatek = v.Konec = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(i * 3600);
  for (int k = 0; k < 30; ++k) {
    THistorickaOtazka o;
    o.Skupina = k;
    o.Cislo = QString::number(100 + k);
    o.Popis = QString::fromUtf8("Otázka o brzdách a jejich zkoušení na válcové zkušebně %1").arg(k);
    o.Vybrano = (i + k) % 3;
    o.Odpovedi = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    t.Otazky.push_back(o);
  }
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  // The platform must be set before QApplication is constructed; a platform chosen by the caller
  // is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  QTemporaryDir slozka;
  Cesta = slozka.path() + QStringLiteral("/historie.xml");
  // Any failed write ends the program with 1 before a benchmark runs.
  for (int i = 0; i < 200; ++i)
    if (!ZapisTestDoHistorie(Cesta, Zaznam(i))) return 1;
  // Builds 50 groups of 200 questions, with error counts cycling 0 to 6. Each group also gets a
  // learning record; for example, group 10 is written with 50 and 35.
  for (int g = 0; g < 50; ++g) {
    TSkupinaOtazek s;
    s.ID = g;
    s.Popis = QString::fromUtf8("Skupina %1: brzdové soustavy, řízení a náprava").arg(g);
    s.PocetOtazek = 200;
    s.PocetChyb = g % 7;
    Skupiny.push_back(s);
    if (!ZapisVyukuDoHistorie(Cesta, g, 40 + g, 30 + g / 2, QDateTime::currentDateTime())) return 1;
  }
  return SpustStridaveBenchmarky(argc, argv);
}
