// The history and the search over a 10,000-question course, each beside a peer measured in the
// same run, interleaved:
// - the search index built from otazky.xml, beside the course header read of the same file
//   (what start-up already pays);
// - one keystroke's search, beside a plain case-insensitive QString::contains over the same
//   texts (no accent folding, no ranking);
// - a history save (a test, and a learning run, added to 200 stored tests of 30 questions),
//   beside the wrong-answer store's save of a group, and what handing a test to the history's
//   writer costs the window's thread.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Stridani.h"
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

double Ms(const std::chrono::steady_clock::duration& d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double CpuVlaknaMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Times one call: wall and this thread's CPU, added to the two sums.
template <typename F>
bool Zmer(F&& f, double& stena, double& cpu) {
  const double c0 = CpuVlaknaMs();
  const auto t0 = std::chrono::steady_clock::now();
  const bool ok = f();
  stena += Ms(std::chrono::steady_clock::now() - t0);
  cpu += CpuVlaknaMs() - c0;
  return ok;
}

// One test added to a full history (200 tests of 30 questions), and a learning run added to
// it, beside the wrong-answer store's save of a group: the three alternate in every iteration,
// in turning order, and each is printed as wall and CPU time. "predani" is what the window's
// thread pays for a finished test: the record built from the test's questions and handed to
// the writer's thread (which then saves it, waited for outside the measurement).
void BM_UlozeniHistorie(benchmark::State& state) {
  const QString cesta = Adresar + QStringLiteral("historie.xml");
  const QString chyby = Adresar + QStringLiteral("otazky_err.xml");
  QFile::remove(cesta);
  QDir(Adresar + QStringLiteral("historie")).removeRecursively();
  for (int i = 0; i < NejvicTestuVHistorii; ++i)
    if (!ZapisTestDoHistorie(cesta, TestProBench(i))) std::abort();
  std::vector<QString> chybne;
  for (int i = 0; i < 50; ++i) chybne.push_back(QString::number(1000 + i));
  const THistorickyTest vzor = TestProBench(7);
  const TNacteneOtazky otazky = OtazkyZHistorie(vzor);
  TZapisovacHistorie zapisovac;
  double test = 0, testCpu = 0, vyuka = 0, vyukaCpu = 0, peer = 0, peerCpu = 0, predani = 0,
         predaniCpu = 0;
  int i = NejvicTestuVHistorii;
  for (auto _ : state) {
    const double pred = test;
    for (int krok = 0; krok < 3; ++krok) {
      bool ok = true;
      switch ((krok + i) % 3) {
        case 0:
          ok = Zmer([&] { return ZapisTestDoHistorie(cesta, TestProBench(i)); }, test, testCpu);
          break;
        case 1:
          ok = Zmer(
              [&] {
                return ZapisVyukuDoHistorie(cesta, i % 50, 30, 20, QDateTime::currentDateTime());
              },
              vyuka, vyukaCpu);
          break;
        default:
          ok = Zmer([&] { return UlozChybneOdpovedi(chyby, i % 10, chybne); }, peer, peerCpu);
          break;
      }
      if (!ok) state.SkipWithError("zápis selhal");
    }
    Zmer(
        [&] {
          zapisovac.ZapisTest(cesta, TestProHistorii(vzor.Vysledek, otazky));
          return true;
        },
        predani, predaniCpu);
    zapisovac.Pockej();
    state.SetIterationTime((test - pred) / 1e3);
    ++i;
  }
  const auto Prumer = [](double ms) {
    return benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
  };
  state.counters["test_ms"] = Prumer(test);
  state.counters["test_cpu_ms"] = Prumer(testCpu);
  state.counters["vyuka_ms"] = Prumer(vyuka);
  state.counters["vyuka_cpu_ms"] = Prumer(vyukaCpu);
  state.counters["chybne_ms"] = Prumer(peer);
  state.counters["chybne_cpu_ms"] = Prumer(peerCpu);
  state.counters["predani_ms"] = Prumer(predani);
  state.counters["predani_cpu_ms"] = Prumer(predaniCpu);
}
BENCHMARK(BM_UlozeniHistorie)->UseManualTime()->Unit(benchmark::kMillisecond);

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
  return SpustStridaveBenchmarky(argc, argv);
}
