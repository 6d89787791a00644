#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Contrail need.
# Only missing packages are installed: as root through apt-get, otherwise through sudo.
#
#   tools/install-deps.sh          what the build and the test suite need
#   tools/install-deps.sh --fuzz   and clang with libFuzzer, for tools/fuzz.sh
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
  libbullet-dev libopenal-dev libsqlite3-dev nlohmann-json3-dev
  libfreetype-dev libfontconfig-dev fonts-wqy-microhei libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth sox python3
  openjdk-17-jdk-headless
)
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
