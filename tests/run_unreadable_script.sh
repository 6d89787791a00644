#!/bin/sh
# A script that cannot be read is an error before anything runs, not an empty script that passes:
#   run_unreadable_script.sh CONTRAIL SCRATCH
# Root reads every file, so the unreadable case runs as the user nobody; without a way to become
# nobody it is skipped (exit 77).
set -u
game=$1 dir=$2
fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$dir" && mkdir -p "$dir" || exit 1

out=$("$game" --headless --store :memory: --script tests/scenarios 2>&1)
code=$?
echo "$out"
[ $code -eq 2 ] && echo "$out" | grep -qF "cannot read script tests/scenarios: it is not a file" || fail "a folder as script: $code"

printf 'wait 1\n' > "$dir/secret.script"
chmod 000 "$dir/secret.script"
as=""
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$dir"
  command -v setpriv >/dev/null || { echo "setpriv is missing: cannot run as nobody"; exit 77; }
  setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null || { echo "cannot become nobody"; exit 77; }
  as="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
out=$($as "$game" --headless --store :memory: --script "$dir/secret.script" 2>&1)
code=$?
echo "$out"
[ $code -eq 2 ] && echo "$out" | grep -qF "cannot read script $dir/secret.script: no such file or no permission" || fail "an unreadable script: $code"
echo "ok"
