#!/usr/bin/env bash
# Synthesises data/potlesk.mp3, a short applause of a small audience (about 3.8 s).
#
# One clap is a burst of white noise, band-passed and cut off by a fast fade. Every clapper
# gets its own timbre, loudness, tempo and start; the clappers are mixed into two channels
# and the whole gets a little room echo and a fade in and out. Random numbers come from a
# fixed seed (bash) and sox's repeatable mode, so a re-run gives the same sound.
#
# Needs: sox, lame (apt-get install -y sox lame).
set -euo pipefail

koren=$(cd "$(dirname "$0")/../.." && pwd)
cil=${1:-$koren/data/potlesk.mp3}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Times are kept in whole milliseconds. $RANDOM is read only in this shell, never inside a
# command substitution: bash reseeds it in subshells, which would break the repeatability.
RANDOM=4711
vzorkovani=44100
delka_ms=3800
tlesk_ms=60
tleskajicich=18 # per channel

sekundy() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# Clap timbres: the centre of the band gives the hand shape (cupped low, flat high).
pasma=(800 1000 1200 1450 1700 2000 2400 2800)
for i in "${!pasma[@]}"; do
  sox -R -n -r "$vzorkovani" -c 1 -b 16 "$tmp/tlesk$i.wav" \
    synth "$(sekundy "$tlesk_ms")" whitenoise bandpass "${pasma[$i]}" 1.2q fade l 0.001 0.06 0.055 gain -n -1
done

# One track per clapper: leading silence, then claps with a jittered interval.
stopa() {
  local soubor=$1 cas zacatek interval hlasitost barva mezera
  local casti=()
  zacatek=$((RANDOM % 450))
  interval=$((190 + RANDOM % 100))
  hlasitost=$((35 + RANDOM % 65))
  barva=$((RANDOM % ${#pasma[@]}))
  casti+=("|sox -R -n -r $vzorkovani -c 1 -p trim 0 $(sekundy "$zacatek")")
  cas=$zacatek
  while ((cas < delka_ms)); do
    # the interval wanders by up to 15 % either way from clap to clap
    mezera=$((interval * (85 + RANDOM % 31) / 100 - tlesk_ms))
    casti+=("|sox -R $tmp/tlesk$barva.wav -p vol 0.$hlasitost pad 0 $(sekundy "$mezera")")
    cas=$((cas + mezera + tlesk_ms))
    # now and then a clapper's hands move and the timbre shifts
    if ((RANDOM % 5 == 0)); then
      barva=$(((barva + 1) % ${#pasma[@]}))
    fi
  done
  sox -R "${casti[@]}" "$soubor" trim 0 "$(sekundy "$delka_ms")"
}

for kanal in levy pravy; do
  stopy=()
  for ((n = 0; n < tleskajicich; n++)); do
    stopa "$tmp/$kanal$n.wav"
    stopy+=("$tmp/$kanal$n.wav")
  done
  sox -R -m "${stopy[@]}" "$tmp/$kanal.wav" gain -n -3
done

sox -R -M "$tmp/levy.wav" "$tmp/pravy.wav" "$tmp/potlesk.wav" \
  highpass 180 reverb 25 50 40 100 0 compand 0.002,0.08 6:-60,-60,-30,-20,0,-8 trim 0 "$(sekundy "$delka_ms")" \
  fade t 0.25 "$(sekundy "$delka_ms")" 1.3 gain -n -1

lame --quiet --noreplaygain -m j -b 112 "$tmp/potlesk.wav" "$cil"
ls -l "$cil"
