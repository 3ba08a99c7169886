#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace kvizel {

// Runs the registered benchmarks so that each figure and its peer see the same machine: every
// benchmark in five repetitions, interleaved at random with the others. Returns main's code.
inline int SpustStridaveBenchmarky(int argc, char** argv) {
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

}  // namespace kvizel
