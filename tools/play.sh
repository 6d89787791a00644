#!/usr/bin/env bash
# Installs what is missing, builds the game (only what playing needs: no tests, no benchmarks),
# and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh contrail
exec ./build/contrail "$@"
