#!/usr/bin/env bash
# Plays the installed client against the local game world, as
# scripts/run-client.sh plays the client of a build folder: the world
# (card-world, test support, which is never installed) starts on 127.0.0.1
# from the build folder the install was made from, the installed client
# opens pointed at it, and both end together. Arguments go to the client;
# WORLD_SCENARIO picks the player and world as for run-client.sh.
#
#   bash scripts/play-installed.sh [CLIENT ARGUMENTS...]
#
# CARD_INSTALLED_CLIENT names the installed program (default
# ~/.local/bin/card-client), CARD_BUILD_DIR the build folder whose world
# is used (default build-install, the one the README installs from).
set -euo pipefail
cd "$(dirname "$0")/.."
client="${CARD_INSTALLED_CLIENT:-$HOME/.local/bin/card-client}"
build="${CARD_BUILD_DIR:-build-install}"
if [ ! -x "$client" ]; then
  echo "play-installed: no installed client at $client (see \"Install it\" in README.md)" >&2
  exit 1
fi
if [ ! -x "$build/card-world" ]; then
  echo "play-installed: no local world in $build/ (build it with: cmake --build $build)" >&2
  exit 1
fi
# run-client.sh starts the client and the world of one folder: a folder of
# the build's own, holding a link to each. The installed client finds its
# assets from where the link leads, its own prefix.
links="$build/play-installed"
mkdir -p "$links"
ln -sfn "$(realpath "$client")" "$links/card-client"
ln -sfn "$(realpath "$build/card-world")" "$links/card-world"
CARD_BUILD_DIR="$(realpath "$links")" RUN_CLIENT_SKIP_BUILD=1 exec bash scripts/run-client.sh "$@"
