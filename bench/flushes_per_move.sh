#!/usr/bin/env bash
# Disk flushes (fsync + fdatasync) per Plus One move, counted with strace:
# a headless game with N taps against the same game with none.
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

flushes() {  # $1: taps
    rm -rf "$work/data"
    script "$1" > "$work/script.txt"
    strace -f -qq -e trace=fsync,fdatasync -o "$work/trace" \
        "$bin" --headless --data-dir "$work/data" --seed 7 --script "$work/script.txt" > "$work/out" 2>/dev/null
    grep -cE '^[0-9]+ +(fsync|fdatasync)\(' "$work/trace" || true
}

base=$(flushes 0)
with=$(flushes "$taps")
echo "flushes without moves: $base"
echo "flushes with $taps taps: $with"
awk -v a="$with" -v b="$base" -v n="$taps" 'BEGIN { printf "flushes per move: %.2f\n", (a - b) / n }'
