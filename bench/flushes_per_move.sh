#!/usr/bin/env bash
# Disk flushes (fsync + fdatasync) per Plus One move, counted with strace:
# a headless game with N taps against the same game with none. A move is a
# tap that the game played (each ends with one board save, a rename of
# panel1.json); taps on a busy board are not moves.
# Usage: bench/flushes_per_move.sh [numbloom binary] [taps]
#        bench/flushes_per_move.sh --modes [numbloom binary] [games]  (every mode, whole games:
#        the flushes of the second half of a run of 2 x games, so without start and end)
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

if [ "${1:-}" = "--modes" ]; then
    # Every mode: bots play whole games (game ends and restarts included)
    # with files flushed as the game does; moves from the simulator's report.
    # A seed plays the same games again, so a run of 2N games repeats the N
    # games of the shorter run and then plays N more: the difference between
    # the two runs is what N games cost, without the run's start (opening the
    # databases) and end (closing them, which flushes them).
    bin=${2:-build/release/app/numbloom}
    games=${3:-3}
    sim() {  # $1: mode, $2: games; prints "moves flushes board-file-flushes store-flushes"
        rm -rf "$work/data"
        strace -f -qq -y -e trace=fsync,fdatasync -o "$work/trace" \
            "$bin" sim --mode "$1" --games "$2" --seed 7 --flush --json \
            --data-dir "$work/data" > "$work/out" 2>/dev/null
        local moves
        moves=$(grep -o '"totalMoves":[0-9]*' "$work/out" | head -1 | cut -d: -f2)
        grep -E '^[0-9]+ +f(data)?sync\(' "$work/trace" | awk -v n="$moves" '
            /\.json\.tmp/ { board++ }
            /settings\.db/ { store++ }
            { all++ }
            END { printf "%d %d %d %d\n", n, all, board, store }'
    }
    printf '| mode | games | moves | flushes (board file, settings) | per move | whole run of %d games: flushes, per move |\n' $((2 * games))
    printf '|---|---|---|---|---|---|\n'
    for mode in PlusOne MatchTwo AddThree MergeSeven MakeTen TwoN; do
        read -r m1 f1 b1 s1 < <(sim "$mode" "$games")
        read -r m2 f2 b2 s2 < <(sim "$mode" $((2 * games)))
        awk -v mode="$mode" -v g="$games" -v m=$((m2 - m1)) -v f=$((f2 - f1)) -v b=$((b2 - b1)) \
            -v s=$((s2 - s1)) -v wf="$f2" -v wm="$m2" 'BEGIN {
            printf "| %s | %d | %d | %d (%d, %d) | %.3f | %d, %.3f |\n", mode, g, m, f, b, s,
                (m > 0 ? f / m : 0), wf, (wm > 0 ? wf / wm : 0) }'
    done
    exit 0
fi

read -r base_flushes base_saves < <(run 0)
read -r flushes saves < <(run "$taps")
moves=$((saves - base_saves))
echo "without moves: $base_flushes flushes (start-up and quitting)"
echo "$taps taps, $moves moves: $flushes flushes"
awk -v a="$flushes" -v b="$base_flushes" -v n="$moves" \
    'BEGIN { if (n > 0) printf "flushes per move: %.2f\n", (a - b) / n; else print "no moves" }'
