#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the client need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libcurl4-openssl-dev zlib1g-dev libssl-dev nlohmann-json3-dev libsimdjson-dev libsqlite3-dev
  libcairo2-dev libpango1.0-dev libglib2.0-dev libicu-dev libsdl2-dev libjpeg-dev libpng-dev
  fonts-dejavu-core fonts-droid-fallback fonts-nanum fonts-thai-tlwg
  libwebkit2gtk-4.1-dev openssl
  libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
  xvfb xdotool libx11-dev openbox
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
