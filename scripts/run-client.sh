#!/usr/bin/env bash
# Sets up, builds and starts the client. With a display it opens a window;
# without one it runs headless through a demo script (scripts/demo.script,
# or the one of the WORLD_SCENARIO below) and writes screenshots of what a
# player would see into screenshots/.
#
# Unless server settings are given (--set http_root=..., --set
# passport_root=..., --config FILE or CARD_SET_HTTP_ROOT /
# CARD_SET_PASSPORT_ROOT, names in any case), the local game world
# (card-world, test support) is started on 127.0.0.1 with the default
# scenario and the client is pointed at it; it stops when the client ends.
# Without a display, a --script FILE given here is played in place of the
# demo script. WORLD_SCENARIO picks a
# variant of the world, each with its demo script:
#   newplayer  role creation first, then the tutorial
#   maze       a player whose first map's maze is open (scripts/demo-maze.script)
#   invite     a server that offers invitations (scripts/demo-invite.script)
#   crafting   a level-30 player with cards and chips to craft (scripts/demo-crafting.script)
#   boss       a server with a world boss (scripts/demo-boss.script)
#   duel       the friend Maple plays duels (scripts/demo-duel.script)
#   arenaguide a level-11 player before the arena tutorial (scripts/demo-arenaguide.script)
#   dungeonguide a level-30 player before the dungeon's tutorial (scripts/demo-dungeonguide.script)
#   temple     a level-30 player at the temple (scripts/demo-temple.script)
#   events     both event rows in the lobby's list (scripts/demo-events.script)
#   runeguide  a level-6 player before the rune tutorial (scripts/demo-runeguide.script)
#   faction    the faction battle on, its row in the lobby (scripts/demo-faction.script)
#   cardfight  a level-20 player at the card tournament (scripts/demo-cardfight.script)
#   teammaze   a player whose first map's team maze is open (scripts/demo-teammaze.script)
#   peakwar    the peak war's test entrance on, its row in the lobby, a match against a scripted opponent (scripts/demo-peakwar.script)
#   legion     the head of a legion whose honour shop may exchange (scripts/demo-legion.script)
#   corps      the corps battle's territories and a line-up (scripts/demo-corps.script)
#   teammazemap the team maze's run on a small map with two mates (scripts/demo-teammazemap.script)
#
# Ending this script (SIGTERM, SIGHUP from a closed terminal, Ctrl-C) ends
# the client and the world; the world also ends with the client, even when
# this script was killed outright. For the tests: CARD_BUILD_DIR names
# another build folder and RUN_CLIENT_SKIP_BUILD=1 skips the set-up and the
# build.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${CARD_BUILD_DIR:-build-release}"
if [ "${RUN_CLIENT_SKIP_BUILD:-}" != 1 ]; then
  bash scripts/setup.sh
  cmake -S . -B "$bin" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARD_TESTS=OFF -DCARD_BENCH=ON >/dev/null
  cmake --build "$bin"
fi

# Whether a setting name is one of the server settings. The client reads
# names in any case (CARD_SET_HTTP_ROOT sets http_root), and so does this.
server_setting() {
  case "${1,,}" in
    http_root | passport_root) return 0 ;;
  esac
  return 1
}
own_servers=""
own_script=""
previous=""
for arg in "$@"; do
  if [ "$previous" = --set ] && server_setting "${arg%%=*}"; then own_servers=1; fi
  [ "$previous" = --script ] && own_script="$arg"
  [ "$arg" = --config ] && own_servers=1
  previous="$arg"
done
while IFS= read -r name; do
  if server_setting "${name#CARD_SET_}" && [ -n "${!name}" ]; then own_servers=1; fi
done < <(compgen -e -X '!CARD_SET_*')

world_args=()
world_pid=""
client_pid=""
# The headless run's own folder (its storage, what was there before it).
run_dir=""
stop_world() {
  if [ -n "$world_pid" ]; then
    kill "$world_pid" 2>/dev/null || true
    wait "$world_pid" 2>/dev/null || true
    world_pid=""
  fi
}
# However the script ends (the client's end, a failure, a signal), the
# world stops and the run's folder goes; the client has ended by then.
end_run() {
  stop_world
  if [ -n "$run_dir" ]; then
    rm -rf "$run_dir"
    run_dir=""
  fi
}
trap end_run EXIT
# Ends the client, then the world, and leaves with the signal's status.
stop_all() {
  trap - TERM HUP INT
  if [ -n "$client_pid" ]; then
    kill -TERM "$client_pid" 2>/dev/null || true
    wait "$client_pid" 2>/dev/null || true
    client_pid=""
  fi
  stop_world
  exit "$1"
}
trap 'stop_all 143' TERM
trap 'stop_all 129' HUP
trap 'stop_all 130' INT
# Runs the client in the background, so that a signal to this script is
# heard at once, and waits for it; the client's status is the script's.
run_client() {
  "$@" &
  client_pid=$!
  local status=0
  wait "$client_pid" || status=$?
  client_pid=""
  return "$status"
}
if [ -z "$own_servers" ] && [ -x "$bin/card-world" ]; then
  scenarios=(--scenario tests/fixtures/world/default)
  # The crafting and the temple players are the veteran with cards and
  # chips to craft, spare cards and runes, masters and fragments.
  if [ "${WORLD_SCENARIO:-}" = crafting ] || [ "${WORLD_SCENARIO:-}" = temple ]; then
    scenarios+=(--scenario tests/fixtures/world/veteran)
  fi
  if [ "${WORLD_SCENARIO:-}" = teammazemap ]; then
    scenarios+=(--scenario tests/fixtures/world/teammaze)
  fi
  if [ -n "${WORLD_SCENARIO:-}" ]; then
    scenarios+=(--scenario "tests/fixtures/world/$WORLD_SCENARIO")
  fi
  # A new player goes on into the tutorial.
  if [ "${WORLD_SCENARIO:-}" = newplayer ]; then
    scenarios+=(--scenario tests/fixtures/world/tutorial)
  fi
  port_file="$(mktemp -u)"
  # The world reads a pipe whose writing end this script and the client
  # hold: when the last of them ends, so does the world.
  life="$(mktemp -u)"
  mkfifo -m 600 "$life"
  "$bin/card-world" "${scenarios[@]}" --port-file "$port_file" --until-stdin-closes <"$life" >/dev/null &
  world_pid=$!
  exec {world_life}>"$life"
  rm -f "$life"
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
  # The peak war opens only from its test entrance.
  if [ "${WORLD_SCENARIO:-}" = peakwar ]; then world_args+=(--set peakwar_entrance=on); fi
  echo "run-client: the local world runs on ${world_args[1]#http_root=}"
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  status=0
  run_client "$bin/card-client" "${world_args[@]}" "$@" || status=$?
  exit "$status"
fi
mkdir -p screenshots
# A fresh storage folder, so that the demo starts as a new player would
# (the database, the key file and cached pictures: tens of megabytes,
# removed when the run ends).
run_dir="$(mktemp -d)"
demo_storage="$run_dir/storage"
script=scripts/demo.script
case "${WORLD_SCENARIO:-}" in
  newplayer) script=scripts/demo-newplayer.script ;;
  maze) script=scripts/demo-maze.script ;;
  invite) script=scripts/demo-invite.script ;;
  boss) script=scripts/demo-boss.script ;;
  arenaguide) script=scripts/demo-arenaguide.script ;;
  dungeonguide) script=scripts/demo-dungeonguide.script ;;
  crafting) script=scripts/demo-crafting.script ;;
  runeguide) script=scripts/demo-runeguide.script ;;
  events) script=scripts/demo-events.script ;;
  temple) script=scripts/demo-temple.script ;;
  faction) script=scripts/demo-faction.script ;;
  crossserver) script=scripts/demo-teamserver.script ;;
  cardfight) script=scripts/demo-cardfight.script ;;
  duel) script=scripts/demo-duel.script ;;
  teammaze) script=scripts/demo-teammaze.script ;;
  peakwar) script=scripts/demo-peakwar.script ;;
  legion) script=scripts/demo-legion.script ;;
  corps) script=scripts/demo-corps.script ;;
  teammazemap) script=scripts/demo-teammazemap.script ;;
esac
# A script given on the command line is played in place of the demo's.
script_args=(--script "$script")
if [ -n "$own_script" ]; then
  script="$own_script"
  script_args=()
fi
echo "run-client: no display here; running headless with $script"
# The pictures there before the run, each with its time and size, so that
# only those this run wrote (new, or written again) are named after it.
pictures() { find screenshots -maxdepth 1 -name '*.png' -printf '%p\t%T@\t%s\n' | LC_ALL=C sort; }
pictures >"$run_dir/before"
run_client "$bin/card-client" --headless --storage "$demo_storage" "${script_args[@]}" "${world_args[@]}" "$@"
pictures >"$run_dir/after"
written="$(LC_ALL=C comm -13 "$run_dir/before" "$run_dir/after" | cut -f1)"
if [ -z "$written" ]; then
  echo "run-client: this run wrote no screenshots"
else
  echo "run-client: screenshots written to $(pwd)/screenshots/:"
  printf '%s\n' "$written"
fi
