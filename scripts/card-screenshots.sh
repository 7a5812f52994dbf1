#!/usr/bin/env bash
# Makes every picture under docs/screenshots anew: the DemoScripts tests
# play each demo script (scripts/demo*.script) headless against its local
# world, three at a time, and write the pictures its screenshot lines name;
# these then take the place of everything under docs/screenshots. When a
# script fails, or shows a language key as it stands, nothing is replaced.
# CARD_BUILD_DIR names another build folder (default build-test),
# SCREENSHOT_JOBS the number of scripts played at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${CARD_BUILD_DIR:-build-test}"
if [ ! -f "$bin/build.ninja" ]; then
  cmake -S . -B "$bin" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARD_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 >/dev/null
fi
cmake --build "$bin" --target card-client card-world card_world_tests
fresh="$(mktemp -d)"
trap 'rm -rf "$fresh"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
CARD_SCREENSHOT_DIR="$fresh" ctest --test-dir "$bin" -R '^DemoScripts/DemoScriptRun\.' --no-tests=error \
  -j "${SCREENSHOT_JOBS:-3}" --timeout 900 --output-on-failure
shopt -s nullglob
made=("$fresh"/*.png)
if [ "${#made[@]}" -eq 0 ]; then
  echo "card-screenshots: the demo scripts wrote no picture" >&2
  exit 1
fi
mkdir -p docs/screenshots
rm -f docs/screenshots/*.png
mv "${made[@]}" docs/screenshots/
echo "card-screenshots: ${#made[@]} pictures written to docs/screenshots/"
