#!/usr/bin/env bash
# Fuzzes the readers of what comes from outside (course files, wrong-answer file, settings,
# protocol exchange file, service replies and file lists, attachments and guide) with
# libFuzzer, each for a bounded time, starting from the stored corpora. New interesting inputs
# go to build/fuzz/korpus_<target>; inputs that crash land in build/fuzz/nalezy_<target>: copy
# each into tests/fuzz/corpus/<target>/ with its fix, so the
# normal test run replays it for good.
# Usage: scripts/fuzz.sh [seconds per target] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
sekund=${1:-60}
shift || true
cile=("$@")
[ ${#cile[@]} -gt 0 ] || cile=(kurz nastaveni protokol sluzba prilohy)
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKVIZEL_FUZZ=ON -DKVIZEL_BUILD_GUI=OFF -DKVIZEL_BUILD_TESTS=OFF -DKVIZEL_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" -j2 --target "${cile[@]/#/fuzz_}"
for cil in "${cile[@]}"; do
  korpus="$build/korpus_$cil"
  nalezy="$build/nalezy_$cil"
  mkdir -p "$korpus" "$nalezy"
  echo "== fuzz_$cil ($sekund s)"
  "$build/tests/fuzz/fuzz_$cil" -max_total_time="$sekund" -max_len=1048576 -timeout=10 \
    -rss_limit_mb=4096 -artifact_prefix="$nalezy/" -print_final_stats=1 \
    "$korpus" "tests/fuzz/corpus/$cil"
done
