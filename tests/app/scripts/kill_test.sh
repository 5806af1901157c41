#!/usr/bin/env bash
# Kill test: a Plus One game on a prepared board (a tap that cascades, then
# misses until the health runs out, the revive offer lapses and the game
# ends) is stopped with SIGKILL before each of its write points in turn and
# at random moments; after every stop the game starts again and what it
# restores (board, score, best, health, round state) must be one of the
# moments of the uninterrupted game, never a mix of two.
# Usage: kill_test.sh numbloom write_kill_shim.so [random kills] [every Nth write point]
set -uo pipefail
game=$(realpath "$1")
shim=$(realpath "$2")
kills=${3:-20}
stride=${4:-1}
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT
keys="Model1Score Model1BestScore Model1Health SaveModel1Panel WatchCount End RealEnd StayRevive"

# Board rows from the top; a tap on the bottom-left 1 makes three 2s gather
# into a 3, and the tiles that fall in line three 3s up: a cascade.
rows=("4 5 4 6 5" "6 4 6 5 4" "5 6 5 4 6" "2 3 4 6 5" "1 2 3 5 6")
prepare() {  # $1: data folder
    mkdir -p "$1"
    local json='{"Items":[' first=1
    for i in 0 1 2 3 4; do
        for j in 0 1 2 3 4; do
            read -ra row <<<"${rows[$j]}"
            [ $first -eq 1 ] || json+=','
            first=0
            json+="{\"ChessNumber\":\"${row[$i]}\",\"chessSpriteNum\":${row[$i]}}"
        done
    done
    echo "$json]}" >"$1/panel1.json"
    "$game" --headless --data-dir "$1" --seed 3 --script - >/dev/null 2>&1 <<SCRIPT
pref set FirstEnterModel1 1
pref set SaveModel1Panel 1
pref set Model1Health 5
pref set Model1Score 100
pref set Model1BestScore 100
pref set Model1PutoffCount 2
pref set Model1FreashCount 2
SCRIPT
}

# Prints one line per state: the stored values, then the board when a game is saved.
state_commands() {
    for k in $keys; do echo "pref get $k"; done
    echo "dump"
}
play_script() {
    echo "mode PlusOne"
    echo "scene Model1"
    echo "settle"
    state_commands
    for cell in "0 4" "4 0" "4 0" "2 0" "4 0"; do
        echo "cell $cell"
        echo "settle"
        state_commands
    done
    # The last health goes: the revive offer opens, lapses, and the game
    # ends; the screen writes at several frames, so every frame is a moment.
    echo "cell 2 0"
    for ((f = 0; f < 900; f++)); do
        echo "wait 0.0167"
        state_commands
    done
}

# Turns driver output into state lines: "k=v ... board" (board "-" when
# no game is saved or the play screen is not showing).
states() {
    awk '
      /^\{"pref"/ { match($0, /"pref": *"[^"]*"/); k = substr($0, RSTART, RLENGTH); sub(/.*: *"/, "", k); sub(/"$/, "", k)
                    v = $0; sub(/.*"value": */, "", v); sub(/\}.*/, "", v); line = line k "=" v " "; next }
      /^\{/ { b = "-"; if (match($0, /"board":\[\[[^]]*\](,\[[^]]*\])*\]/)) b = substr($0, RSTART + 8, RLENGTH - 8)
              if (line ~ /SaveModel1Panel=0/ || $0 !~ /"scene":"Model1"/) b = "-"
              print line b; line = "" }'
}

restart_state() {  # $1: data folder
    { echo "mode PlusOne"; echo "pref get SaveModel1Panel"; } >"$work/probe.txt"
    local saved
    saved=$("$game" --headless --data-dir "$1" --script "$work/probe.txt" 2>/dev/null | sed -n 's/.*"value": *\([0-9]*\).*/\1/p')
    if [ "$saved" = "1" ]; then
        { echo "mode PlusOne"; echo "scene Model1"; echo "settle"; state_commands; } >"$work/restart.txt"
    else
        state_commands >"$work/restart.txt"
    fi
    "$game" --headless --data-dir "$1" --seed 11 --script "$work/restart.txt" 2>>"$work/restart.log" | states
}

play_script >"$work/play.txt"
prepare "$work/prepared"
cp -r "$work/prepared" "$work/ref"
NB_KILL_DIR="$work/ref" NB_KILL_COUNT_FILE="$work/count" LD_PRELOAD="$shim" \
    "$game" --headless --data-dir "$work/ref" --seed 5 --script "$work/play.txt" 2>"$work/ref.log" | states >"$work/moments"
points=$(cat "$work/count")
sort -u "$work/moments" -o "$work/moments"
moments=$(wc -l <"$work/moments")
if [ "$moments" -lt 5 ] || ! grep -q "End=1" "$work/moments"; then
    cat "$work/moments" >&2
    echo "FAIL: the scripted game did not play out (moments: $moments)" >&2
    exit 1
fi
[ -n "${KILL_TEST_SHOW:-}" ] && { cat "$work/moments"; grep -v "\] \[info\]" "$work/ref.log" | tail -5; }

mixed=0 restarts=0
check() {  # $1: data folder, $2: what stopped it
    local got
    got=$(restart_state "$1")
    restarts=$((restarts + 1))
    if ! grep -qxF -- "$got" "$work/moments"; then
        mixed=$((mixed + 1))
        echo "MIXED after $2: $got" >&2
    fi
}

for ((n = 1; n <= points; n += stride)); do
    rm -rf "$work/run" && cp -r "$work/prepared" "$work/run"
    NB_KILL_DIR="$work/run" NB_KILL_AT=$n LD_PRELOAD="$shim" \
        "$game" --headless --data-dir "$work/run" --seed 5 --script "$work/play.txt" >/dev/null 2>&1 &
    wait $! 2>/dev/null
    check "$work/run" "write point $n"
done

start=$(date +%s%N)
"$game" --headless --data-dir "$work/prepared-copy" --seed 5 --script "$work/play.txt" >/dev/null 2>&1
span_ms=$(( ($(date +%s%N) - start) / 1000000 + 20 ))
for ((r = 0; r < kills; r++)); do
    rm -rf "$work/run" && cp -r "$work/prepared" "$work/run"
    "$game" --headless --data-dir "$work/run" --seed 5 --script "$work/play.txt" >/dev/null 2>&1 &
    pid=$!
    delay=$((RANDOM % span_ms))
    sleep "$(printf '0.%03d' "$delay")" 2>/dev/null || sleep "$((delay / 1000))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    check "$work/run" "a kill after $delay ms"
done

echo "moments of the game: $moments; write points: $points (every ${stride}th stopped); random kills: $kills; restarts: $restarts; mixed: $mixed"
[ "$mixed" -eq 0 ] && echo PASS || { echo FAIL; exit 1; }
