#!/usr/bin/env bash
# Disk flushes per move: bots play whole games of one mode with their files
# flushed as a player's are (`sim --flush`) under the write shim, which counts
# the flushes of the data folder by kind of file. A seed plays the same games
# again, so a run of 2N games repeats the N games of a run of N and then
# plays N more: the difference is what N games cost, without the run's start
# (opening the databases) and end (closing them). A move flushes its board
# file at most once, a new game's deal not at all; the settings store
# flushes only at its checkpoints (three flushes per thousand pages of its
# log, roughly 800 moves), and nothing else is flushed during play.
# Usage: flush_count_test.sh numbloom write_kill_shim.so [games] [mode]
set -uo pipefail
game=$(realpath "$1")
shim=$(realpath "$2")
games=${3:-3}
mode=${4:-PlusOne}
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

run() {  # $1: games; prints "moves board store other"
    rm -rf "$work/data"
    mkdir -p "$work/data"
    NB_KILL_DIR="$work/data" NB_FLUSH_COUNT_FILE="$work/flushes" LD_PRELOAD="$shim" \
        "$game" sim --mode "$mode" --games "$1" --seed 7 --flush --json --data-dir "$work/data" \
        >"$work/out" 2>"$work/err" || { cat "$work/err" >&2; echo "FAIL: the games did not run" >&2; exit 1; }
    local moves
    moves=$(grep -o '"totalMoves":[0-9]*' "$work/out" | head -1 | cut -d: -f2)
    echo "$moves $(cat "$work/flushes")"
}

read -r m1 b1 s1 o1 < <(run "$games")
read -r m2 b2 s2 o2 < <(run $((2 * games)))
moves=$((m2 - m1)) board=$((b2 - b1)) store=$((s2 - s1)) other=$((o2 - o1))
echo "$mode: $games games, $moves moves: board-file flushes $board, settings $store, other $other"
status=0
if [ "$moves" -le 0 ]; then
    echo "FAIL: the second $games games made no moves" >&2
    exit 1
fi
if [ "$board" -gt "$moves" ]; then
    echo "FAIL: more board-file flushes than moves" >&2
    status=1
fi
if [ "$store" -gt $((3 * (1 + moves / 250))) ]; then
    echo "FAIL: the settings store flushed more than its checkpoints do" >&2
    status=1
fi
if [ "$other" -gt 0 ]; then
    echo "FAIL: other files were flushed during play" >&2
    status=1
fi
[ $status -eq 0 ] && echo PASS || echo FAIL
exit $status
