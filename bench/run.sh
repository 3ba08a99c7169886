#!/usr/bin/env bash
# Runs the window benchmarks and prints one table: each figure with its peer from the same run.
# Usage: bench/run.sh [build dir]   (a Release or RelWithDebInfo build with
#        -DKVIZEL_BUILD_GUI=ON -DKVIZEL_BUILD_BENCH=ON; default build/release)
set -euo pipefail
bd="${1:-$(dirname "$0")/../build/release}"
for b in bench/gui/bench_start bench/gui/holy_start bench/gui/bench_okno bench/study/bench_foto; do
  [ -x "$bd/$b" ] || { echo "missing $bd/$b: build the benchmarks first" >&2; exit 1; }
done
radek() { printf '%s\n' "--- $1 ---"; }

radek "start-up, offscreen"
QT_QPA_PLATFORM=offscreen "$bd/bench/gui/bench_start"
if command -v xvfb-run >/dev/null; then
  radek "start-up, Xvfb"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$bd/bench/gui/bench_start"
else
  echo "start-up under Xvfb: skipped (no xvfb-run)"
fi
radek "groups and the test (figure, then its peer or goal)"
QT_QPA_PLATFORM=offscreen "$bd/bench/gui/bench_okno"
radek "picture viewer (open beside a reduced-scale decode)"
QT_QPA_PLATFORM=offscreen "$bd/bench/study/bench_foto" --benchmark_format=console \
  --benchmark_min_time=0.5 2>/dev/null | grep -E '^(BM_|Benchmark|-)'
