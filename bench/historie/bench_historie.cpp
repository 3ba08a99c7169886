// The history and the search over a 10,000-question course, each beside a peer measured in the
// same run, interleaved:
// - the search index built from otazky.xml, beside the course header read of the same file
//   (what start-up already pays);
// - one keystroke's search, beside a plain case-insensitive QString::contains over the same
//   texts (no accent folding, no ranking);
// - a history save (200 tests of 30 questions already in the file), beside the wrong-answer
//   store's save of a group.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "SyntetickyKurz.h"
#include "course/ChybneOdpovedi.h"
#include "course/CteniKurzu.h"
#include "study/Historie.h"
#include "study/Hledani.h"

using namespace kvizel;

namespace {

QString Adresar;

THistorickyTest TestProBench(int i) {
  THistorickyTest t;
  TVysledekTestu& v = t.Vysledek;
  v.NazevKurzu = QString::fromUtf8("Technik STK – zkušební kurz");
  v.VerzeOtazek = QStringLiteral("2601010000");
  v.PocetOtazek = v.PocetStranek = 30;
  v.SpravnychOdpovedi = 20 + i % 11;
  v.PozadovanaUspesnost = 80;
  v.DobaTestu = 30;
  v.PouzitoSekund = 1200;
  v.Zacatek = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(i * 3600);
  v.Konec = v.Zacatek.addSecs(1200);
  for (int k = 0; k < 30; ++k) {
    THistorickaOtazka o;
    o.Skupina = k % 10;
    o.Cislo = QString::number(1000 + k);
    o.Popis =
        QString::fromUtf8(
            "Jaká je nejmenší dovolená hloubka dezénu pneumatik osobního automobilu při technické "
            "prohlídce vozidla číslo %1?")
            .arg(k);
    o.Spravne = k % 3;
    o.Vybrano = (k + i) % 3;
    o.Odpovedi = {QString::fromUtf8("1,6 mm u všech hlavních drážek dezénu"),
                  QString::fromUtf8("1,0 mm, měřeno na kterémkoli místě běhounu"),
                  QString::fromUtf8("3 mm u zimních pneumatik, jinak bez omezení")};
    t.Otazky.push_back(o);
  }
  return t;
}

void BM_IndexHledani(benchmark::State& state) {
  for (auto _ : state) {
    TIndexHledani index;
    if (!NactiIndexHledani(Adresar, index).Uspech || index.Polozky().size() != 10000)
      state.SkipWithError("index selhal");
    benchmark::DoNotOptimize(index);
  }
}
BENCHMARK(BM_IndexHledani)->Unit(benchmark::kMillisecond);

void BM_HlavickaKurzu(benchmark::State& state) {
  for (auto _ : state) {
    THlavickaKurzu h = NactiHlavickuKurzu(Adresar);
    if (!h.Uspech) state.SkipWithError("čtení selhalo");
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_HlavickaKurzu)->Unit(benchmark::kMillisecond);

const TIndexHledani& Index() {
  static TIndexHledani index = [] {
    TIndexHledani i;
    if (!NactiIndexHledani(Adresar, i).Uspech) std::abort();
    return i;
  }();
  return index;
}

// What a user types, letter by letter: each prefix is one keystroke's search.
const QStringList& Uhozy() {
  static const QStringList u = [] {
    QStringList v;
    const QString dotaz = QStringLiteral("technicke prohlidky vozidla");
    for (int i = 1; i <= dotaz.size(); ++i) v << dotaz.left(i);
    v << QStringLiteral("1") << QStringLiteral("12") << QStringLiteral("123");
    return v;
  }();
  return u;
}

void BM_HledaniUhoz(benchmark::State& state) {
  const TIndexHledani& index = Index();
  qsizetype i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.Hledej(Uhozy()[i++ % Uhozy().size()], 100));
  }
}
BENCHMARK(BM_HledaniUhoz)->Unit(benchmark::kMicrosecond);

void BM_ContainsBezSkladani(benchmark::State& state) {
  const TIndexHledani& index = Index();
  qsizetype i = 0;
  for (auto _ : state) {
    const QString& dotaz = Uhozy()[i++ % Uhozy().size()];
    std::vector<int> nalezene;
    for (size_t k = 0; k < index.Polozky().size(); ++k)
      if (index.Polozky()[k].Popis.contains(dotaz, Qt::CaseInsensitive) && nalezene.size() < 100)
        nalezene.push_back(int(k));
    benchmark::DoNotOptimize(nalezene);
  }
}
BENCHMARK(BM_ContainsBezSkladani)->Unit(benchmark::kMicrosecond);

void BM_UlozHistorii(benchmark::State& state) {
  const QString cesta = Adresar + QStringLiteral("historie.xml");
  QFile::remove(cesta);
  for (int i = 0; i < NejvicTestuVHistorii; ++i)
    if (!ZapisTestDoHistorie(cesta, TestProBench(i))) std::abort();
  int i = NejvicTestuVHistorii;
  for (auto _ : state) {
    if (!ZapisVyukuDoHistorie(cesta, i % 50, 30, 20, QDateTime::currentDateTime()))
      state.SkipWithError("zápis selhal");
    ++i;
  }
}
BENCHMARK(BM_UlozHistorii)->Unit(benchmark::kMillisecond);

void BM_UlozHistoriiSTestem(benchmark::State& state) {
  const QString cesta = Adresar + QStringLiteral("historie_t.xml");
  QFile::remove(cesta);
  for (int i = 0; i < NejvicTestuVHistorii; ++i)
    if (!ZapisTestDoHistorie(cesta, TestProBench(i))) std::abort();
  int i = NejvicTestuVHistorii;
  const THistorickyTest t = TestProBench(7);
  for (auto _ : state) {
    if (!ZapisTestDoHistorie(cesta, t)) state.SkipWithError("zápis selhal");
    ++i;
  }
}
BENCHMARK(BM_UlozHistoriiSTestem)->Unit(benchmark::kMillisecond);

void BM_UlozChybneOdpovedi(benchmark::State& state) {
  const QString cesta = Adresar + QStringLiteral("otazky_err.xml");
  std::vector<QString> chybne;
  for (int i = 0; i < 50; ++i) chybne.push_back(QString::number(1000 + i));
  int i = 0;
  for (auto _ : state)
    if (!UlozChybneOdpovedi(cesta, i++ % 10, chybne)) state.SkipWithError("zápis selhal");
}
BENCHMARK(BM_UlozChybneOdpovedi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir slozka;
  Adresar = slozka.path() + QStringLiteral("/");
  TSyntetickyKurz kurz;
  kurz.Skupin = 50;
  kurz.OtazekVeSkupine = 200;
  if (!slozka.isValid() || !ZapisSyntetickyKurz(Adresar, kurz)) {
    std::fprintf(stderr, "cannot write the synthetic course\n");
    return 1;
  }
  // Peers alternate: each benchmark runs in several interleaved repetitions.
  std::vector<char*> argumenty(argv, argv + argc);
  char opakovani[] = "--benchmark_repetitions=5";
  char stridani[] = "--benchmark_enable_random_interleaving=true";
  argumenty.insert(argumenty.begin() + 1, {opakovani, stridani});
  int pocet = int(argumenty.size());
  benchmark::Initialize(&pocet, argumenty.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
