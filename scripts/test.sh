#!/usr/bin/env bash
# Builds everything and runs every test, headless. Usage: scripts/test.sh [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

echo "== Formátování (clang-format)"
mapfile -t zdroje < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${zdroje[@]}"; then
  echo "Soubory nejsou naformátovány: spusťte clang-format -i na vypsané soubory." >&2
  exit 1
fi

build=${KVIZEL_BUILD_DIR:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVIZEL_WERROR=ON >/dev/null
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)" "$@"
