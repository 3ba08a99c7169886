#!/usr/bin/env bash
# Builds Kvizel, installs it into a portable program directory and starts it together with the
# course service KvizelSluzba on loopback, which offers the sample courses of data/. The
# directory stays between runs: programs and delivered files are updated, the user's
# App.Config and course data are kept. The service ends with the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=build/release
program=${KVIZEL_PROGRAM_DIR:-$PWD/out/Kvizel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVIZEL_BUILD_TESTS=OFF \
  -DKVIZEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target Kvizel KvizelProtokol KvizelSluzba kvizel_prehravac

mkdir -p "$program"
# Programs side by side, replaced whole so a running copy keeps its old file.
for p in Kvizel KvizelProtokol; do
  install -m 755 "$build/bin/$p" "$program/$p.novy"
  mv -f "$program/$p.novy" "$program/$p"
done
# The applause player, a plug-in the program opens from beside itself at the first applause.
install -m 644 "$build/bin/kvizel_prehravac.so" "$program/kvizel_prehravac.so.novy"
mv -f "$program/kvizel_prehravac.so.novy" "$program/kvizel_prehravac.so"
install -m 644 data/potlesk.mp3 "$program/potlesk.mp3"
for d in navod prilohy; do
  if [ -d "data/$d" ]; then mkdir -p "$program/$d" && cp -r "data/$d/." "$program/$d/"; fi
done

# A new user has no course yet: they download one from the service. The first App.Config
# keeps the date of the new-version announcement, so it comes at most once a day.
if [ ! -f "$program/App.Config" ]; then
  printf '\xEF\xBB\xBF<?xml version="1.0" encoding="utf-8"?>\r\n<Kvizel>\r\n  <vyuka>\r\n    <vybranyKurz>-1</vybranyKurz>\r\n    <opakovani>1</opakovani>\r\n  </vyuka>\r\n  <CheckNewVersion />\r\n</Kvizel>\r\n' \
    >"$program/App.Config"
fi

echo "Kvizel je nainstalován v $program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Není k dispozici grafické prostředí (DISPLAY); spusťte $program/Kvizel na ploše." >&2
  exit 1
fi

# The course service on loopback with the sample courses; versions follow the files in data/,
# so a course edited there is updated by the next start of Kvizel.
balicky=$(bash server/priprav-balicky.sh data "${program}-sluzba")
vystup=$(mktemp)
"$build/bin/KvizelSluzba" --balicky "$balicky" --port 0 --ca-soubor "$program/sluzba-ca.pem" \
  >"$vystup" 2>"${program}-sluzba.log" &
sluzba=$!
trap 'kill -TERM "$sluzba" 2>/dev/null || true; wait "$sluzba" 2>/dev/null || true; rm -f "$vystup"' EXIT
trap 'exit 130' INT TERM
adresa=
for _ in $(seq 1 150); do
  adresa=$(sed -n 's/^Naslouchám na \(https:\/\/[^ ]*\).*$/\1/p' "$vystup" | head -n 1)
  [ -n "$adresa" ] && break
  kill -0 "$sluzba" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$adresa" ]; then
  echo "Kurzová služba se nespustila, viz ${program}-sluzba.log." >&2
  exit 1
fi
echo "Kurzová služba naslouchá na $adresa"
# Point Kvizel at it: the <sluzba> element of App.Config, replaced or added.
if grep -q '<sluzba>' "$program/App.Config"; then
  sed -i "s#<adresa>[^<]*</adresa>#<adresa>$adresa</adresa>#" "$program/App.Config"
else
  sed -i "s#</Kvizel>#  <sluzba>\r\n    <adresa>$adresa</adresa>\r\n  </sluzba>\r\n</Kvizel>#" \
    "$program/App.Config"
fi
"$program/Kvizel"
