#!/usr/bin/env bash
# Runs one GUI test binary's window-manager cases on a private Xvfb display with openbox.
# Usage: spravce_oken.sh <test binary> <gtest filter>. Exits 77 (skipped) without Xvfb/openbox.
set -uo pipefail
binarka=$1
filtr=$2
command -v Xvfb >/dev/null && command -v openbox >/dev/null || exit 77

displej=""
for n in $(seq 91 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    displej=":$n"
    break
  fi
done
[ -n "$displej" ] || exit 77

Xvfb "$displej" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $spravce $xvfb 2>/dev/null; wait 2>/dev/null' EXIT
for _ in $(seq 600); do [ -e "/tmp/.X11-unix/X${displej#:}" ] && break; sleep 0.05; done
DISPLAY=$displej openbox >/dev/null 2>&1 &
spravce=$!
# openbox is up when it owns the window manager selection; on a busy machine that can take a
# while, and without it there is nothing to test.
pripraveno=0
for _ in $(seq 600); do
  if DISPLAY=$displej xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    pripraveno=1
    break
  fi
  sleep 0.05
done
[ "$pripraveno" = 1 ] || exit 77

# The system's libxkbcommon-x11 reads past a string's end in strndup while Qt connects to X;
# under the sanitizer run only that strict check is relaxed for this X11 test.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
# The private display has no session bus: say so, rather than let D-Bus try to start one.
DISPLAY=$displej QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
  "$binarka" --gtest_filter="$filtr"
