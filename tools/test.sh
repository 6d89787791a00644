#!/usr/bin/env bash
# Installs what is missing, builds, and runs the test suite. Fails when any test fails.
#
#   tools/test.sh              the suite in build/, then a sanitizer check that fits CI: the
#                              autopilot levels, scenario runs and the store, core, progress,
#                              app and fuzz tests built with the address and undefined-behaviour
#                              sanitizers, in build-sanitize/
#   tools/test.sh --sanitize   the whole headless suite and every autopilot level under the
#                              sanitizers, in build-sanitize/ (a long run)
#
# CONTRAIL_JOBS sets the build's parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${CONTRAIL_JOBS:-$(nproc)}

# Configures build-sanitize/ and builds the targets given (all when none).
sanitize_build() {
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # -O1 -g1 keeps the build quick and the reports exact (line tables, frame pointers); assertions
  # stay on. GCC's flow warnings misfire on instrumented code, so they do not stop this build.
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCONTRAIL_WERROR=OFF "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build build-sanitize --parallel "$jobs" --target "$@"
  else
    cmake --build build-sanitize --parallel "$jobs"
  fi
}

sanitize_env() {
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizer/lsan.supp:print_suppressions=0"
}

if [ "${1:-}" = "--sanitize" ]; then
  ./tools/install-deps.sh
  sanitize_build
  sanitize_env
  cd build-sanitize
  # Windowed runs go through the software GL driver, whose own leaks and speed under the
  # sanitizers are not ours to test.
  # The render tests open a window too, and a JVM cannot load a sanitized library.
  exec ctest --output-on-failure --timeout 1800 -j "$jobs" -LE "windowed|showcase|bench" -E "^WindowedRender\\.|^jvm_host_bridge$"
fi

./tools/build.sh
(cd build && ctest --output-on-failure --timeout 900 -j "$(nproc)")

# The sanitizer check that fits CI's time on two cores: the game with every autopilot level and
# the scenario and command-line runs, the tests of the save store (files, damage, kills, full
# disks), of the engine core, of progress and the save transfer and of the app, and a short run
# of each fuzz target. The other test programs are left out only to save their build time.
sanitize_build contrail test_platform_store test_platform_core test_progress test_app \
  fuzz_SceneFile fuzz_PrefabFile fuzz_TextTable fuzz_ScenarioScript fuzz_CommandLine fuzz_SaveDocument
sanitize_env
cd build-sanitize
ctest --output-on-failure --timeout 1800 -j "$jobs" -L "^(autopilot|scenario|app|fuzz|platform_store|platform_core|progress)$"
