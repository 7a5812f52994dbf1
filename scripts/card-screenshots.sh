#!/usr/bin/env bash
# Writes the headless pictures of the card and rune widgets in every size,
# the detail popup, the reward slideshow and the contact sheet of every
# embedded picture (pictures-sheet.png, each with its name under it) to
# docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-test/CMakeCache.txt ]; then
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCARD_SANITIZE=ON
fi
cmake --build build-test --target card_collection_tests card_base_tests
mkdir -p docs/screenshots
CARD_SCREENSHOT_DIR="$PWD/docs/screenshots" ./build-test/card_collection_tests --gtest_filter='WidgetScreenshots.*'
CARD_SCREENSHOT_DIR="$PWD/docs/screenshots" ./build-test/card_base_tests \
  --gtest_filter='EmbeddedPicturesTest.ContactSheetOfAllPictures'
ls docs/screenshots
