#!/bin/sh
# Progress carried between stores through the game's own command line:
#   run_save_transfer.sh CONTRAIL SCRATCH
# The menu played from a fresh store a (profile, hangar, level 1 by the autopilot), exported
# without a key left out, imported into a fresh store b, and exported again gives the same
# document; a file of a newer game is refused and leaves b as it was.
set -u
game=$1 dir=$2
rm -rf "$dir" && mkdir -p "$dir" || exit 1
fail() { echo "FAILED: $*"; exit 1; }

"$game" --headless --quiet --autopilot --store "$dir/a.db" --script tests/scenarios/menu_to_level2_by_taps.script \
  >/dev/null || fail "the menu run"
out=$("$game" --store "$dir/a.db" --export-save "$dir/a.json" 2>"$dir/export.err") || fail "export: $out"
echo "$out"
[ ! -s "$dir/export.err" ] || fail "the export left keys out: $(cat "$dir/export.err")"
grep -q '"key": "Coins", "type": "int", "value": [1-9]' "$dir/a.json" || fail "no coins in $(cat "$dir/a.json")"
out=$("$game" --store "$dir/b.db" --import-save "$dir/a.json") || fail "import: $out"
echo "$out"
echo "$out" | grep -qF "imported" || fail "import says: $out"
"$game" --store "$dir/b.db" --export-save "$dir/b.json" >/dev/null || fail "second export"
grep -v '"exported"' "$dir/a.json" > "$dir/a.keys"
grep -v '"exported"' "$dir/b.json" > "$dir/b.keys"
cmp "$dir/a.keys" "$dir/b.keys" || fail "the keys differ: $(diff "$dir/a.keys" "$dir/b.keys")"

cp "$dir/b.db" "$dir/b.before"
printf '{"format": "contrail-save", "version": 9, "keys": []}\n' > "$dir/newer.json"
out=$("$game" --store "$dir/b.db" --import-save "$dir/newer.json" 2>&1)
code=$?
echo "$out"
[ $code -eq 1 ] || fail "a newer file gave exit code $code"
echo "$out" | grep -qF "import refused: $dir/newer.json: it has save format version 9, from a newer game" || fail "message: $out"
cmp "$dir/b.db" "$dir/b.before" || fail "the refused import changed the store"
[ "$(ls "$dir" | grep -c before-import)" -eq 1 ] || fail "backups: $(ls "$dir")"
echo "ok"
