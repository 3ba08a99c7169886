#include <benchmark/benchmark.h>

#include "study/Losovani.h"

using namespace kvizel;

// A course of `skupin` groups of `otazek` questions each, `kvota` of them per test.
static TSkupinyOtazek Kurz(int skupin, int otazek, int kvota) {
  TSkupinyOtazek skupiny(static_cast<std::size_t>(skupin));
  for (TSkupinaOtazek& s : skupiny) {
    s.PocetOtazek = otazek;
    s.OtazekTestu = kvota;
  }
  return skupiny;
}

// Real courses: about ten groups of a few hundred questions, 30 questions per test.
static void BM_LosujTestBezny(benchmark::State& stav) {
  const TSkupinyOtazek skupiny = Kurz(10, 300, 3);
  std::mt19937 nahoda(1);
  for (auto _ : stav) benchmark::DoNotOptimize(LosujTest(skupiny, nahoda));
}
BENCHMARK(BM_LosujTestBezny);

// The worst case of redrawing: every question of large groups.
static void BM_LosujTestCeleSkupiny(benchmark::State& stav) {
  const int otazek = static_cast<int>(stav.range(0));
  const TSkupinyOtazek skupiny = Kurz(10, otazek, otazek);
  std::mt19937 nahoda(1);
  for (auto _ : stav) benchmark::DoNotOptimize(LosujTest(skupiny, nahoda));
  stav.SetItemsProcessed(stav.iterations() * 10 * otazek);
}
BENCHMARK(BM_LosujTestCeleSkupiny)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
