#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
cd build
ctest --output-on-failure --timeout 900 -j "$(nproc)"
