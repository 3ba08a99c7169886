#!/usr/bin/env bash
# Builds everything and runs every test, headless; then builds the whole suite again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs it once more (KVIZEL_SANITIZERS=0
# skips that for a quick local run). Usage: scripts/test.sh [ctest arguments]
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

if [ "${KVIZEL_SANITIZERS:-1}" = 0 ]; then
  echo "== Sanitizéry vynechány (KVIZEL_SANITIZERS=0)"
  exit 0
fi
echo "== ASan + UBSan"
asan=${KVIZEL_ASAN_DIR:-build/asan}
# Test discovery runs the binaries while building, so the options hold for the build too.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
sanitizery="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVIZEL_WERROR=ON \
  -DKVIZEL_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$sanitizery" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizery" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizery" >/dev/null
cmake --build "$asan"
ctest --test-dir "$asan" --output-on-failure --timeout 600 -j "$(nproc)" "$@"
