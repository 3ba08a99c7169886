// Reading a large course: the header (whole file parsed) next to a bare pugixml load of the
// same file, one group of 1,000 questions, and the questions of a drawn test.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

#include "SyntetickyKurz.h"
#include "course/ChybneOdpovedi.h"
#include "course/CteniKurzu.h"

using namespace kvizel;

namespace {

// 10 groups of 1,000 questions: 10,000 in the course, 1,000 in each group.
const QString& AdresarKurzu() {
  // Both statics are built on the first call: the course is written once per process and removed
  // at exit with dir; on failure abort, since no benchmark can run.
  static QTemporaryDir dir;
  static const QString adresar = [] {
    const QString a = dir.path() + QStringLiteral("/");
    TSyntetickyKurz kurz;
    kurz.Skupin = 10;
    kurz.OtazekVeSkupine = 1000;
    std::vector<QString> chybne;
    // i = 1, 11, …, 991 gives 100 numbers, 5001 to 5991. With 1,000 questions a group, numbers
    // 5001–6000 belong to group 5, so all 100 wrong answers fall in that group.
    for (int i = 1; i <= 1000; i += 10) chybne.push_back(QString::number(5000 + i));
    if (!ZapisSyntetickyKurz(a, kurz) ||
        !UlozChybneOdpovedi(a + QStringLiteral("otazky_err.xml"), 5, chybne))
      std::abort();
    return a;
  }();
  return adresar;
}

void VelikostSouboru(benchmark::State& state) {
  // Counts the whole file per iteration, even for the header read, so throughput compares with the
  // bare parse.
  const qint64 bajtu = QFileInfo(AdresarKurzu() + QStringLiteral("otazky.xml")).size();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bajtu);
}

void BM_NactiHlavickuKurzu(benchmark::State& state) {
  const QString a = AdresarKurzu();
  for (auto _ : state) {
    THlavickaKurzu h = NactiHlavickuKurzu(a);
    if (!h.Uspech || h.Skupiny.size() != 10) state.SkipWithError("čtení selhalo");
    benchmark::DoNotOptimize(h);
  }
  VelikostSouboru(state);
}
BENCHMARK(BM_NactiHlavickuKurzu)->Unit(benchmark::kMillisecond);

void BM_PugixmlLoadFile(benchmark::State& state) {
  const QByteArray cesta = (AdresarKurzu() + QStringLiteral("otazky.xml")).toLocal8Bit();
  for (auto _ : state) {
    pugi::xml_document doc;
    if (!doc.load_file(cesta.constData())) state.SkipWithError("čtení selhalo");
    benchmark::DoNotOptimize(doc);
  }
  VelikostSouboru(state);
}
BENCHMARK(BM_PugixmlLoadFile)->Unit(benchmark::kMillisecond);

void BM_NactiOtazkySkupiny(benchmark::State& state) {
  const QString a = AdresarKurzu();
  // Arg 0 reads all 1,000 questions of group 5; Arg 1 reads only the 100 in the wrong-answer file.
  const bool jenChybne = state.range(0) != 0;
  for (auto _ : state) {
    TOtazkySkupiny v = NactiOtazkySkupiny(a, 5, jenChybne);
    if (!v.Uspech || v.Otazky.size() != (jenChybne ? 100u : 1000u))
      state.SkipWithError("čtení selhalo");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_NactiOtazkySkupiny)
    ->ArgName("jenChybne")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_NactiVybraneOtazky(benchmark::State& state) {
  const QString a = AdresarKurzu();
  std::vector<TVybranaOtazka> vybrane;
  // 3 questions from each of the 10 groups, 30 in all; ids 17, 503 and 998 all fall below 1,000.
  for (int g = 0; g < 10; ++g)
    for (int q : {17, 503, 998}) vybrane.push_back({g, q});
  for (auto _ : state) {
    TOtazkyTestu t = NactiVybraneOtazky(a, vybrane);
    if (!t.Uspech || t.Otazky.size() != vybrane.size()) state.SkipWithError("čtení selhalo");
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_NactiVybraneOtazky)->Unit(benchmark::kMillisecond);

}  // namespace

// Default runner: these benchmarks run in plain order, without SpustStridaveBenchmarky's
// repetitions and interleaving.
BENCHMARK_MAIN();
