#!/usr/bin/env bash
# Fuzzes the loaders with libFuzzer under the address and undefined-behaviour sanitizers:
#
#   tools/fuzz.sh SECONDS [TARGET...]     each target (default: all six) for SECONDS
#
# Targets: SceneFile, PrefabFile, TextTable, ScenarioScript, CommandLine, SaveDocument
# (tools/fuzz). Builds with clang into build-fuzz/; each target's corpus grows in
# build-fuzz/corpus/<target>, seeded from content/, tests/ and tools/fuzz/corpus/. A crash leaves
# its input as build-fuzz/crash-<target>-* and fails the run. CONTRAIL_FUZZ_JOBS=N runs N targets
# at once (default 1, one after the other); each run's output is in build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: tools/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(SceneFile PrefabFile TextTable ScenarioScript CommandLine SaveDocument)
./tools/install-deps.sh --fuzz
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCONTRAIL_FUZZ=ON -DCONTRAIL_WERROR=OFF "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz --parallel "${CONTRAIL_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
seed() {
  case "$1" in
    SceneFile) echo content/scenes ;;
    PrefabFile) echo content/prefabs ;;
    TextTable) echo content/My ;;
    ScenarioScript) echo tests/scenarios ;;
    *) echo "tools/fuzz/corpus/$1" ;;
  esac
}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizer/lsan.supp"
mkdir -p build-fuzz/logs
run() {
  local t=$1 corpus=build-fuzz/corpus/$1
  mkdir -p "$corpus"
  build-fuzz/fuzz/fuzz_$t "$corpus" "$(seed "$t")" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=4096 -artifact_prefix="build-fuzz/crash-$t-" -print_final_stats=1 >"build-fuzz/logs/$t.log" 2>&1 || true
  echo "== $t: $seconds s"
  grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==|SUMMARY|artifact_prefix)" "build-fuzz/logs/$t.log" || true
}
export -f run seed
export seconds
printf '%s\n' "${targets[@]}" | xargs -P "${CONTRAIL_FUZZ_JOBS:-1}" -I{} bash -c 'run {}'
failed=0
for t in "${targets[@]}"; do
  if ls build-fuzz/crash-$t-* >/dev/null 2>&1; then
    echo "$t: crashing inputs in build-fuzz/crash-$t-*"
    failed=1
  fi
done
exit $failed
