#!/usr/bin/env bash
# Sets up, builds and starts the client. With a display it opens a window;
# without one it runs headless through scripts/demo.script and writes
# screenshots of what a player would see into screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARD_TESTS=OFF -DCARD_BENCH=ON >/dev/null
cmake --build build-release
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build-release/card-client "$@"
fi
mkdir -p screenshots
echo "run-client: no display here; running headless with scripts/demo.script"
# A fresh storage folder, so that the demo starts as a new player would.
demo_storage="$(mktemp -d)/storage"
./build-release/card-client --headless --storage "$demo_storage" --script scripts/demo.script "$@"
echo "run-client: screenshots written to $(pwd)/screenshots/:"
ls -1 screenshots/*.png
