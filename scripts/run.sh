#!/usr/bin/env bash
# Builds Kvizel, installs it with the sample content into a portable program directory and
# starts it. The directory stays between runs: programs and delivered files are updated, the
# user's App.Config and course data are kept.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=build/release
program=${KVIZEL_PROGRAM_DIR:-$PWD/out/Kvizel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVIZEL_BUILD_TESTS=OFF \
  -DKVIZEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target Kvizel KvizelProtokol

mkdir -p "$program"
# Programs side by side, replaced whole so a running copy keeps its old file.
for p in Kvizel KvizelProtokol; do
  install -m 755 "$build/bin/$p" "$program/$p.novy"
  mv -f "$program/$p.novy" "$program/$p"
done
install -m 644 data/potlesk.mp3 "$program/potlesk.mp3"
for d in navod prilohy; do
  if [ -d "data/$d" ]; then mkdir -p "$program/$d" && cp -r "data/$d/." "$program/$d/"; fi
done
# Sample courses only where the user has none yet: course data and wrong answers are theirs.
for kurz in kt kte ktk ktadr; do
  if [ -d "data/$kurz" ] && [ ! -f "$program/$kurz/otazky.xml" ]; then
    mkdir -p "$program/$kurz" && cp "data/$kurz/"* "$program/$kurz/"
  fi
done
# A new user starts with the sample course KT selected.
if [ ! -f "$program/App.Config" ]; then
  printf '\xEF\xBB\xBF<?xml version="1.0" encoding="utf-8"?>\r\n<Kvizel>\r\n  <vyuka>\r\n    <vybranyKurz>0</vybranyKurz>\r\n    <opakovani>1</opakovani>\r\n  </vyuka>\r\n</Kvizel>\r\n' \
    >"$program/App.Config"
fi

echo "Kvizel je nainstalován v $program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Není k dispozici grafické prostředí (DISPLAY); spusťte $program/Kvizel na ploše." >&2
  exit 1
fi
exec "$program/Kvizel"
