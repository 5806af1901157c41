#!/bin/sh
# Replays a seeded headless script and compares everything it prints (dumps
# and stored values) with the recorded output. The script's "# run:" line
# holds the program's options. NUMBLOOM_REPLAY_UPDATE=1 records anew.
# The tool video's cooldown runs on the wall clock (it must survive a
# restart), so its minutes and seconds are left out of the comparison.
set -eu
program=$1
script=$2
expected=$3
options=$(sed -n 's/^# run: //p' "$script" | head -n 1)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
actual="$data/actual.out"
# shellcheck disable=SC2086
"$program" --headless --data-dir "$data/folder" $options --script "$script" >"$actual" 2>"$data/log" || {
    echo "the program failed on $script:" >&2
    tail -n 20 "$data/log" >&2
    exit 1
}
if [ "${NUMBLOOM_REPLAY_UPDATE:-0}" = 1 ]; then
    cp "$actual" "$expected"
    exit 0
fi
mask() { sed 's/"FreePanelTimeTxt":"[0-9:]*"/"FreePanelTimeTxt":"mm:ss"/g' "$1"; }
mask "$expected" >"$data/expected.masked"
mask "$actual" >"$data/actual.masked"
if ! cmp -s "$data/expected.masked" "$data/actual.masked"; then
    echo "output of $script differs from $expected:" >&2
    diff "$data/expected.masked" "$data/actual.masked" | cut -c 1-400 | head -n 40 >&2
    exit 1
fi
