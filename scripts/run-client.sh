#!/usr/bin/env bash
# Sets up, builds and starts the client. With a display it opens a window;
# without one it runs headless through scripts/demo.script and writes
# screenshots of what a player would see into screenshots/.
#
# Unless server settings are given (--set http_root=..., --set
# passport_root=..., --config FILE or CARD_SET_HTTP_ROOT /
# CARD_SET_PASSPORT_ROOT), the local game world (card-world, test support)
# is started on 127.0.0.1 with the default scenario and the client is
# pointed at it; it stops when the client ends. WORLD_SCENARIO=newplayer
# plays the new-player variant (role creation first, then the tutorial),
# WORLD_SCENARIO=maze a player whose first map's maze is open
# (scripts/demo-maze.script), WORLD_SCENARIO=invite a server that offers
# invitations (scripts/demo-invite.script), WORLD_SCENARIO=crafting a
# level-30 player with cards and chips to craft (scripts/demo-crafting.script),
# WORLD_SCENARIO=temple a level-30 player at the temple
# (scripts/demo-temple.script).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARD_TESTS=OFF -DCARD_BENCH=ON >/dev/null
cmake --build build-release

own_servers=""
for arg in "$@"; do
  case "$arg" in
    http_root=* | passport_root=* | --config) own_servers=1 ;;
  esac
done
[ -n "${CARD_SET_HTTP_ROOT:-}${CARD_SET_PASSPORT_ROOT:-}" ] && own_servers=1

world_args=()
world_pid=""
stop_world() {
  if [ -n "$world_pid" ]; then
    kill "$world_pid" 2>/dev/null || true
    wait "$world_pid" 2>/dev/null || true
  fi
}
if [ -z "$own_servers" ] && [ -x build-release/card-world ]; then
  scenarios=(--scenario tests/fixtures/world/default)
  # The crafting and the temple players are the veteran with cards and
  # chips to craft, spare cards and runes, masters and fragments.
  if [ "${WORLD_SCENARIO:-}" = crafting ] || [ "${WORLD_SCENARIO:-}" = temple ]; then
    scenarios+=(--scenario tests/fixtures/world/veteran)
  fi
  if [ -n "${WORLD_SCENARIO:-}" ]; then
    scenarios+=(--scenario "tests/fixtures/world/$WORLD_SCENARIO")
  fi
  # A new player goes on into the tutorial.
  if [ "${WORLD_SCENARIO:-}" = newplayer ]; then
    scenarios+=(--scenario tests/fixtures/world/tutorial)
  fi
  port_file="$(mktemp -u)"
  ./build-release/card-world "${scenarios[@]}" --port-file "$port_file" >/dev/null &
  world_pid=$!
  trap stop_world EXIT
  for _ in $(seq 1 100); do
    [ -s "$port_file" ] && break
    sleep 0.05
  done
  if [ ! -s "$port_file" ]; then
    echo "run-client: the local world did not start" >&2
    exit 1
  fi
  # One "--set NAME=VALUE" per setting the world wrote.
  while IFS= read -r setting; do
    world_args+=(--set "$setting")
  done < <(sed -e 's/.*"settings": \[//' -e 's/\].*//' -e 's/","/\n/g' -e 's/"//g' "$port_file")
  rm -f "$port_file"
  echo "run-client: the local world runs on ${world_args[1]#http_root=}"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  ./build-release/card-client "${world_args[@]}" "$@"
  exit $?
fi
mkdir -p screenshots
echo "run-client: no display here; running headless with scripts/demo.script"
# A fresh storage folder, so that the demo starts as a new player would.
demo_storage="$(mktemp -d)/storage"
script=scripts/demo.script
case "${WORLD_SCENARIO:-}" in
  newplayer) script=scripts/demo-newplayer.script ;;
  maze) script=scripts/demo-maze.script ;;
  invite) script=scripts/demo-invite.script ;;
  crafting) script=scripts/demo-crafting.script ;;
  temple) script=scripts/demo-temple.script ;;
esac
./build-release/card-client --headless --storage "$demo_storage" --script "$script" "${world_args[@]}" "$@"
echo "run-client: screenshots written to $(pwd)/screenshots/:"
ls -1 screenshots/*.png
