#!/usr/bin/env bash
# Installs what is missing and builds into build/: everything, or only the targets named
# (./tools/build.sh contrail builds just the game).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -gt 0 ]; then
  cmake --build build --target "$@"
else
  cmake --build build
fi
