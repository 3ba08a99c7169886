#!/usr/bin/env bash
# Renders every icon of src/app/gui/ikony/ at 100 px on a white and on a steel-blue ground
# and puts them into one labelled sheet, to look at the set as a whole.
#
# Needs: rsvg-convert (librsvg2-bin), ImageMagick.
set -euo pipefail

koren=$(cd "$(dirname "$0")/../.." && pwd)
cil=${1:-/tmp/nahled-ikon}
mkdir -p "$cil"
dlazdice=()
for svg in "$koren"/src/app/gui/ikony/*.svg; do
  jmeno=$(basename "$svg" .svg)
  rsvg-convert -w 100 -h 100 "$svg" -o "$cil/$jmeno.png"
  convert "$cil/$jmeno.png" -background white -flatten "$cil/$jmeno-bila.png"
  convert "$cil/$jmeno.png" -background '#4682B4' -flatten "$cil/$jmeno-modra.png"
  convert "$cil/$jmeno-bila.png" "$cil/$jmeno-modra.png" +append "$cil/$jmeno-par.png"
  dlazdice+=(-label "$jmeno" "$cil/$jmeno-par.png")
done
montage -font DejaVu-Sans -pointsize 14 "${dlazdice[@]}" -tile 5x -geometry +8+8 \
  -background '#dddddd' "$cil/nahled.png"
echo "$cil/nahled.png"
