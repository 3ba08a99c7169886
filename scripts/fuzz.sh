#!/usr/bin/env bash
# Fuzzes the readers of files that come from outside (course files, wrong-answer file, settings,
# protocol exchange file) with libFuzzer, each for a bounded time. Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
sekund=${1:-60}
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKVIZEL_FUZZ=ON -DKVIZEL_BUILD_GUI=OFF -DKVIZEL_BUILD_TESTS=OFF -DKVIZEL_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target fuzz_kurz fuzz_nastaveni fuzz_protokol
for cil in kurz nastaveni protokol; do
  korpus="$build/korpus_$cil"
  mkdir -p "$korpus"
  case $cil in
    kurz)
      cp data/kt/otazky.xml "$korpus/vzor.xml"
      cp tests/data/course/kt/otazky.xml "$korpus/male.xml"
      cp tests/data/course/kt/otazky_err.xml "$korpus/chyby.xml"
      ;;
    nastaveni) printf '<Kvizel><vyuka><vybranyKurz>0</vybranyKurz></vyuka></Kvizel>' >"$korpus/a" ;;
    protokol) printf '<Kvizel><test nadpis="a"><zpracovani jmeno="b"/></test><testoveOtazky><otazka cislo="1" vybrano="0" spravne="1"><odpoved popis="x"/></otazka></testoveOtazky></Kvizel>' >"$korpus/a" ;;
  esac
  echo "== fuzz_$cil ($sekund s)"
  "$build/tests/fuzz/fuzz_$cil" -max_total_time="$sekund" -max_len=65536 -timeout=10 "$korpus"
done
