#!/usr/bin/env bash
# Installs the Debian packages the build needs; safe to run again.
set -euo pipefail
PKGS=(
  cmake g++ make pkg-config clang-format ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libfreetype-dev libharfbuzz-dev
  libgl-dev libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0
  libchipmunk-dev nlohmann-json3-dev libpugixml-dev
  libcurl4-openssl-dev libstb-dev
  libcpp-httplib-dev libsqlite3-dev libssl-dev
  libboost-dev libpng-dev libjpeg62-turbo-dev
  fonts-noto-cjk fonts-noto-color-emoji
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null 2>&1 || {
  apt-get update >/dev/null 2>&1
  apt-get install -y --no-install-recommends "${missing[@]}"
}
