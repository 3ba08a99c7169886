#!/usr/bin/env bash
# Checks of the installed program, called by CTest:
#   validace <desktop file> <metainfo file>   desktop-file-validate and appstreamcli
#   sestav <build dir> <package dir>           cpack -G DEB into the package directory
#   spust <package dir>                        dpkg -x into a throw-away root, start it there;
#                                              in CI as root on Debian: apt-get install, start
#                                              /usr/bin/Kvizel, apt-get remove
#   lintian <package dir>                      lintian finds no errors
# Exit code 77: skipped, a tool is missing.
set -euo pipefail

preskoc() {
  echo "Přeskočeno: $*"
  exit 77
}
chyba() {
  echo "CHYBA: $*" >&2
  exit 1
}
balicek() {
  local nalez=("$1"/kvizel_*.deb)
  [ -f "${nalez[0]}" ] || preskoc "balíček v $1 není sestaven"
  echo "${nalez[0]}"
}

case "$1" in
validace)
  command -v desktop-file-validate >/dev/null || preskoc "chybí desktop-file-validate"
  command -v appstreamcli >/dev/null || preskoc "chybí appstreamcli"
  desktop-file-validate "$2"
  # Infos are advice; warnings and errors fail.
  appstreamcli validate --no-net "$3"
  ;;

sestav)
  for n in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$n" >/dev/null || preskoc "chybí $n"
  done
  rm -rf "$3"
  mkdir -p "$3"
  cpack -G DEB --config "$2/CPackConfig.cmake" -B "$3"
  balicek "$3" >/dev/null
  ;;

spust)
  command -v dpkg-deb >/dev/null || preskoc "chybí dpkg-deb"
  deb=$(balicek "$2")
  dpkg-deb -I "$deb"
  tmp=$(mktemp -d)
  program=
  instalovano=
  uklid() {
    [ -n "$program" ] && kill -KILL "$program" 2>/dev/null
    [ -n "$instalovano" ] && apt-get remove -y kvizel >/dev/null 2>&1
    rm -rf "$tmp"
  }
  trap uklid EXIT

  # Every file the package must bring, below the root it was put into.
  zkontroluj_soubory() {
    local koren=$1 f
    for f in usr/bin/Kvizel usr/bin/KvizelProtokol \
      usr/share/applications/cz.kvizel.Kvizel.desktop \
      usr/share/metainfo/cz.kvizel.Kvizel.metainfo.xml \
      usr/share/icons/hicolor/scalable/apps/cz.kvizel.Kvizel.svg \
      usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/cz.kvizel.Kvizel.png \
      usr/share/kvizel/App.Config usr/share/kvizel/potlesk.mp3 \
      usr/share/kvizel/{kt,kte,ktk,ktadr}/otazky.xml usr/share/kvizel/navod/navod.xml \
      usr/share/kvizel/prilohy/prilohy.xml usr/share/doc/kvizel/copyright; do
      [ -f "$koren/$f" ] || chyba "v balíčku chybí $f"
    done
    [ -x "$koren/usr/bin/Kvizel" ] && [ -x "$koren/usr/bin/KvizelProtokol" ] ||
      chyba "programy nejsou spustitelné"
    # The applause player, a plug-in the program opens at the first applause.
    find "$koren/usr/lib" -path '*/kvizel/kvizel_prehravac.so' 2>/dev/null | grep -q . ||
      chyba "v balíčku chybí přehrávač potlesku (kvizel_prehravac.so)"
  }

  # Starts the program offscreen with a temporary home until it has filled the per-user
  # directory from the installed content and settled on its home page, then ends it.
  spust_program() {
    local kvizel=$1 obsah=$2 f
    local domov="$tmp/domov"
    mkdir -p "$domov"
    data="$domov/.local/share/Kvizel"
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u DISPLAY -u WAYLAND_DISPLAY \
      HOME="$domov" QT_QPA_PLATFORM=offscreen "$kvizel" >"$tmp/vystup" 2>&1 &
    program=$!
    # The per-user directory is filled before the window opens; the record comes last.
    for _ in $(seq 1 600); do
      [ -f "$data/.nasazeno" ] && break
      kill -0 "$program" 2>/dev/null || break
      sleep 0.1
    done
    [ -f "$data/.nasazeno" ] || { cat "$tmp/vystup"; chyba "osobní datový adresář nebyl naplněn"; }
    for f in App.Config potlesk.mp3 kt/otazky.xml kte/otazky.xml ktk/otazky.xml \
      ktadr/otazky.xml navod/navod.xml prilohy/prilohy.xml; do
      cmp -s "$obsah/$f" "$data/$f" || chyba "$f nebyl zkopírován"
      grep -q "  $f\$" "$data/.nasazeno" || chyba "$f chybí v záznamu naplnění"
    done
    # Then it opens its window, reads the copied settings and the selected sample course and
    # settles in its event loop on the home page: wait until it stops using processor time.
    cas() { awk '{print $14 + $15}' "/proc/$program/stat" 2>/dev/null || echo konec; }
    local predtim ted
    predtim=$(cas)
    for _ in $(seq 1 150); do
      sleep 0.2
      ted=$(cas)
      [ "$ted" = "$predtim" ] && break
      predtim=$ted
    done
    kill -0 "$program" 2>/dev/null || { cat "$tmp/vystup"; chyba "program skončil"; }
    kill -TERM "$program"
    wait "$program" 2>/dev/null || true
    program=
    cat "$tmp/vystup"
  }

  if [ "${CI:-}" = true ] && [ "$(id -u)" = 0 ] && [ -f /etc/debian_version ] &&
    command -v apt-get >/dev/null && ! dpkg -s kvizel >/dev/null 2>&1; then
    # A real install in CI: apt resolves the dependencies the package declares (only those
    # already on the machine, so no download), the launcher lands where menus look, and
    # removing it leaves nothing of it.
    instalovano=1
    apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=60 "$(realpath "$deb")"
    zkontroluj_soubory /
    touch "$tmp/znacka"
    spust_program /usr/bin/Kvizel /usr/share/kvizel
    zapsano=$(find /usr -xdev -newer "$tmp/znacka" 2>/dev/null | head -20)
    [ -z "$zapsano" ] || { echo "$zapsano"; chyba "program zapsal pod /usr"; }
    apt-get remove -y -o DPkg::Lock::Timeout=60 kvizel
    instalovano=
    [ ! -e /usr/bin/Kvizel ] && [ ! -e /usr/share/applications/cz.kvizel.Kvizel.desktop ] ||
      chyba "odebraný balíček po sobě nechal soubory"
    echo "Balíček se nainstaloval přes apt, program z něj běžel a balíček se odebral; data v $data."
  else
    koren="$tmp/koren"
    dpkg -x "$deb" "$koren"
    zkontroluj_soubory "$koren"
    # Every name, size, time and mode of the extracted tree, to see that nothing is written there.
    stav() { (cd "$koren" && find . -printf '%p %s %T@ %m\n' | LC_ALL=C sort); }
    pred=$(stav)
    spust_program "$koren/usr/bin/Kvizel" "$koren/usr/share/kvizel"
    [ "$(stav)" = "$pred" ] || { diff <(echo "$pred") <(stav) || true; chyba "program zapsal do instalace"; }
    echo "Balíček se rozbalil a program se z něj spustil; data v $data."
  fi
  ;;

lintian)
  command -v lintian >/dev/null || preskoc "chybí lintian"
  deb=$(balicek "$2")
  # Errors fail; warnings are listed and kept in mind (see README).
  lintian --fail-on error --tag-display-limit 0 "$deb"
  ;;

*)
  chyba "neznámý příkaz $1"
  ;;
esac
