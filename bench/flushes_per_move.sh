#!/usr/bin/env bash
# Disk flushes (fsync + fdatasync) per Plus One move, counted with strace:
# a headless game with N taps against the same game with none. A move is a
# tap that the game played (each ends with one board save, a rename of
# panel1.json); taps on a busy board are not moves.
# Usage: bench/flushes_per_move.sh [numbloom binary] [taps]
set -euo pipefail
bin=${1:-build/release/app/numbloom}
taps=${2:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

script() {  # $1: taps
    echo "pref set FirstEnterModel1 1"
    echo "mode PlusOne"
    echo "scene Model1"
    echo "settle"
    for ((k = 0; k < $1; k++)); do
        echo "cell $((k % 5)) $(((k / 5) % 5))"
        echo "settle"
    done
    echo "dump"
}

run() {  # $1: taps; prints "flushes saves"
    rm -rf "$work/data"
    script "$1" > "$work/script.txt"
    strace -f -qq -e trace=fsync,fdatasync,rename -o "$work/trace" \
        "$bin" --headless --data-dir "$work/data" --seed 7 --script "$work/script.txt" > "$work/out" 2>/dev/null || true  # a game over ends the script early
    echo "$(grep -cE '^[0-9]+ +(fsync|fdatasync)\(' "$work/trace") $(grep -cE 'rename\(.*panel1\.json"\) = 0' "$work/trace")"
}

read -r base_flushes base_saves < <(run 0)
read -r flushes saves < <(run "$taps")
moves=$((saves - base_saves))
echo "without moves: $base_flushes flushes (start-up and quitting)"
echo "$taps taps, $moves moves: $flushes flushes"
awk -v a="$flushes" -v b="$base_flushes" -v n="$moves" \
    'BEGIN { if (n > 0) printf "flushes per move: %.2f\n", (a - b) / n; else print "no moves" }'
