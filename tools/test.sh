#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. Fails when any test fails.
#
#   tools/test.sh              the suite in build/
#   tools/test.sh --sanitize   the headless part of the suite and the autopilot levels built with
#                              the address and undefined-behaviour sanitizers, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--sanitize" ]; then
  ./tools/install-deps.sh
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build build-sanitize --parallel "${CONTRAIL_JOBS:-$(nproc)}"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizer/lsan.supp:print_suppressions=0"
  cd build-sanitize
  # Windowed runs go through the software GL driver, whose own leaks and speed under the
  # sanitizers are not ours to test; the crash tests kill their writers on purpose.
  exec ctest --output-on-failure --timeout 1800 -j "$(nproc)" -LE "windowed|showcase|bench"
fi
./tools/build.sh
cd build
ctest --output-on-failure --timeout 900 -j "$(nproc)"
