#!/usr/bin/env bash
# Makes a packages directory for KvizelSluzba from the project's data/ directory:
# one link per course (kt, kte, ktk, ktadr), the attachments (data/prilohy, or a placeholder
# until it exists) and a sluzba.conf whose versions follow the files ("verze = auto": the
# newest change in the package, so editing a course in data/ raises its version).
# Usage: server/priprav-balicky.sh [DATA] [BALICKY]
set -euo pipefail

data=$(realpath "${1:-$(dirname "$0")/../data}")
balicky=${2:-$(dirname "$0")/../build/balicky}
mkdir -p "$balicky"
balicky=$(realpath "$balicky")

for kurz in kt kte ktk ktadr; do
  if [ -d "$data/$kurz" ]; then
    ln -sfn "$data/$kurz" "$balicky/$kurz"
  fi
done
if [ -d "$data/prilohy" ]; then
  ln -sfn "$data/prilohy" "$balicky/prilohy"
elif [ ! -e "$balicky/prilohy" ]; then
  mkdir -p "$balicky/prilohy"
  printf 'Přílohy budou doplněny.\n' >"$balicky/prilohy/zastupce.txt"
fi

if [ ! -f "$balicky/sluzba.conf" ]; then
  cat >"$balicky/sluzba.conf" <<'CONF'
# Nabídka služby Kvizel. Sekce = balíček; verze je yymmddhhnn nebo "auto" (podle
# nejnovější změny souborů balíčku); dostupny 1 = nabízen, 0 = nenabízen.
[kt]
verze = auto
dostupny = 1
[kte]
verze = auto
dostupny = 1
[ktk]
verze = auto
dostupny = 1
[ktadr]
verze = auto
dostupny = 1
[prilohy]
verze = auto
dostupny = 1
[informace]
verze = 2601010000
dostupny = 1
# Odpověď na kontrolu nové verze; dostupna = auto nabídne verzi programům s nižším
# kódem verze než "kod". \n v textu je nový řádek.
[novaVerze]
verze = 2.24.0.55
url = https://www.kvizel.cz
coNoveho = Kurzy se stahují ze služby Kvizel.
dostupna = 0
kod = 55
CONF
fi
echo "$balicky"
