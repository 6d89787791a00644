#!/usr/bin/env bash
# Frame rate in flight, old against new, in one run: builds the game as it was before the
# rendering and start-up work began (the commit before the tiled terrain landed) in a temporary
# worktree, then flies level 1 with the autopilot in both binaries, in turns, windowed at
# 1024x768 on software GL under Xvfb, and prints the median frame rate, draw calls and triangles
# per frame of each, and the ratio. bench/frame_counter.c, preloaded, counts the swaps and draws.
# Then the headless numbers of the new binary: whole levels 1, 2, 3 and 6 timed as processes
# (start-up included), the scene load in a fresh process, and resident memory in play.
#
#   bench/compare_frame_rate.sh [--repeats N] [--old COMMIT] [--keep]
# Needs build/contrail built (RelWithDebInfo) and xvfb-run. Wall-clock numbers: run it on a quiet
# machine, or read them as rough on a loaded one.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
repeats=3
old=""
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --repeats) repeats=$2; shift 2 ;;
    --old) old=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "usage: $0 [--repeats N] [--old COMMIT] [--keep]" >&2; exit 2 ;;
  esac
done
if [ -z "$old" ]; then
  tiling=$(git log --format=%H --grep '^Terrain in culled tiles' | tail -1)
  [ -n "$tiling" ] || { echo "cannot find the terrain tiling commit; pass --old COMMIT" >&2; exit 2; }
  old=$(git rev-parse "$tiling^")
fi
new_bin="$root/build/contrail"
[ -x "$new_bin" ] || { echo "build/contrail is missing: build it first" >&2; exit 2; }

work=${TMPDIR:-/tmp}/contrail-frame-rate
mkdir -p "$work"
old_tree="$work/old-$(git rev-parse --short "$old")"
old_bin="$old_tree/build/contrail"
if [ ! -x "$old_bin" ]; then
  echo "building the old game ($(git log -1 --format='%h %s' "$old" | cut -c1-70)) in $old_tree"
  rm -rf "$old_tree"
  git worktree prune
  git worktree add --detach "$old_tree" "$old" >/dev/null
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$old_tree" -B "$old_tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCONTRAIL_BENCH=OFF \
    "${launcher[@]}" >/dev/null
  cmake --build "$old_tree/build" --target contrail -j "${BUILD_JOBS:-4}" >/dev/null
fi
cleanup() {
  if [ "$keep" = 0 ]; then
    git worktree remove --force "$old_tree" 2>/dev/null || rm -rf "$old_tree"
    git worktree prune
  fi
}
trap cleanup EXIT

counter="$work/frame_counter.so"
cc -shared -fPIC -O2 -o "$counter" "$root/bench/frame_counter.c" -ldl

# One windowed flight: 300 frames to get into the air, 600 measured. The fixed delta makes both
# binaries show the same moments of the level whatever their speed.
fly() {
  local bin=$1
  FRAME_COUNTER_SKIP=300 FRAME_COUNTER_FRAMES=600 LIBGL_ALWAYS_SOFTWARE=1 LD_PRELOAD="$counter" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$bin" --store :memory: --quiet --level 1 --autopilot \
    --width 1024 --height 768 --dt 0.0166667 --frames 960 2>&1 >/dev/null | grep '^frame-counter:' || true
}
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

: > "$work/old.txt"
: > "$work/new.txt"
for i in $(seq 1 "$repeats"); do
  fly "$old_bin" >> "$work/old.txt"
  fly "$new_bin" >> "$work/new.txt"
done
field() { awk -v f="$1" '{ for (i = 1; i < NF; ++i) if ($i == f) print $(i + 1) }' "$2" | median; }
old_fps=$(field fps "$work/old.txt")
new_fps=$(field fps "$work/new.txt")
echo
echo "in flight, level 1, 1024x768, software GL, median of $repeats runs of 600 frames:"
printf '  %-38s %8s fps %8s draws %10s triangles per frame\n' "old $(git rev-parse --short "$old")" \
  "$old_fps" "$(field draws "$work/old.txt")" "$(field triangles "$work/old.txt")"
printf '  %-38s %8s fps %8s draws %10s triangles per frame\n' "new $(git rev-parse --short HEAD)" \
  "$new_fps" "$(field draws "$work/new.txt")" "$(field triangles "$work/new.txt")"
awk -v o="$old_fps" -v n="$new_fps" 'BEGIN { if (o > 0) printf "  new / old: %.2fx (goal 3x)\n", n / o }'

echo
echo "headless, whole levels flown by the autopilot, start-up included (goal 500x real time):"
for level in 1 2 3 6; do
  best=""
  for i in $(seq 1 "$repeats"); do
    start=$(date +%s.%N)
    report=$("$new_bin" --headless --store :memory: --quiet --level "$level" --autopilot --report | tail -1)
    end=$(date +%s.%N)
    seconds=$(echo "$report" | sed -n 's/.*"seconds": \([0-9.]*\).*/\1/p')
    x=$(awk -v s="$seconds" -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", s / (b - a) }')
    best=$(printf '%s\n%s\n' "$best" "$x" | sed '/^$/d' | sort -g | tail -1)
  done
  echo "  level $level: ${seconds} s of play, best ${best}x real time"
done

echo
echo "scene load in a fresh process (goal under 50 ms), median of $repeats:"
loader="$root/build/bench/scene_load_bench"
for scene in gameplay menu; do
  for i in $(seq 1 "$repeats"); do
    "$loader" --benchmark_filter="BM_FirstLoad/$scene/" --benchmark_format=csv 2>/dev/null |
      awk -F, '/^"BM_FirstLoad/ { print $3 }'
  done | median | xargs printf "  %-10s %s ms\n" "$scene"
done

echo
echo "resident memory in play, level 1 (goal: at most 120 MB windowed, 30 MB headless):"
kb=$(/usr/bin/time -f '%M' "$new_bin" --headless --store :memory: --quiet --level 1 --autopilot 2>&1 >/dev/null | tail -1)
echo "  headless  $((kb / 1024)) MB (peak of the whole run)"
echo "  windowed  $(field rss_mb "$work/new.txt") MB new, $(field rss_mb "$work/old.txt") MB old (peak at the end of the measured frames)"
