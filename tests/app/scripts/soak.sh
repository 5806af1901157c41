#!/usr/bin/env bash
# Soak: random taps, drags, keys, background/foreground and scene switches in
# Plus One (every mode with a scene), with the invariants checked after every
# action: board cells in range, 0 <= score <= best, health 0..5, and input
# never stuck for more than 30 s of game time with no panel up in the
# foreground. Run it on the sanitizer build to catch memory and UB faults
# (any sanitizer report fails the run).
# Usage: soak.sh numbloom [actions] [seed]
set -uo pipefail
game=$(realpath "$1")
actions=${2:-2000}
seed=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "${SOAK_KEEP:-}" ] && trap - EXIT && echo "work: $work"
RANDOM=$seed

{
    echo "pref set FirstEnterModel1 1"
    echo "mode PlusOne"
    echo "scene Model1"
    echo "settle"
    for ((k = 0; k < actions; k++)); do
        r=$((RANDOM % 100))
        x=$(( (RANDOM % 1100) - 550 )); y=$(( (RANDOM % 1900) - 950 ))
        x="$((x / 100)).$(printf '%02d' $(( (x < 0 ? -x : x) % 100 )))"; y="$((y / 100)).$(printf '%02d' $(( (y < 0 ? -y : y) % 100 )))"
        if ((r < 55)); then
            echo "tap $x $y"
        elif ((r < 65)); then
            echo "drag $x $y $(( (RANDOM % 9) - 4 )) $(( (RANDOM % 17) - 8 )) 0.$((RANDOM % 9 + 1))"
        elif ((r < 72)); then
            keys=(escape menu a)
            echo "key ${keys[RANDOM % 3]}"
        elif ((r < 76)); then
            echo "background"
            echo "wait 0.$((RANDOM % 9 + 1))"
            echo "foreground"
        elif ((r < 79)); then
            scenes=(Start Model1 End Setting)
            echo "mode PlusOne"
            echo "scene ${scenes[RANDOM % 4]}"
        else
            echo "wait 0.$((RANDOM % 9 + 1))"
        fi
        echo "wait 0.1"
        echo "pref get Model1Score"
        echo "pref get Model1BestScore"
        echo "pref get Model1Health"
        echo "dump"
    done
} >"$work/soak.txt"

"$game" --headless --data-dir "$work/data" --seed "$seed" --script "$work/soak.txt" >"$work/out" 2>"$work/err"
status=$?
# Simulated seconds per action step (wait 0.1 and the waits drawn above are
# not tracked one by one: the check uses a lower bound of 0.1 s per action).
awk -v actions="$actions" '
  /^\{"pref"/ { k = $0; sub(/.*"pref": *"/, "", k); sub(/".*/, "", k)
                v = $0; sub(/.*"value": */, "", v); sub(/\}.*/, "", v); pref[k] = v; next }
  /^\{/ {
    n++
    scene = $0; sub(/.*"scene":"/, "", scene); sub(/".*/, "", scene)
    s = pref["Model1Score"] + 0; b = pref["Model1BestScore"] + 0; h = pref["Model1Health"]
    if (s < 0 || s > b) { print "action " n ": score " s " best " b; bad++ }
    if (h != "null" && (h < 0 || h > 5)) { print "action " n ": health " h; bad++ }
    if (scene == "Model1" && match($0, /"board":\[\[[^]]*\](,\[[^]]*\])*\]/)) {
      cells = substr($0, RSTART + 8, RLENGTH - 8); gsub(/[][]/, "", cells)
      m = split(cells, c, ",")
      for (i = 1; i <= m; i++) if (c[i] < 0 || c[i] > 999) { print "action " n ": cell " c[i]; bad++; break }
    }
    panel = ($0 ~ /_panel|_Panel|AdBreak|Watch_panel/)
    if (scene == "Model1" && $0 ~ /"canPressUI":false/ && !panel) stuck += 0.1; else stuck = 0
    if (stuck > 30) { print "action " n ": input stuck for " stuck " s"; bad++; stuck = 0 }
  }
  END { printf "actions checked: %d of %d; invariant breaks: %d\n", n, actions, bad + 0; exit (bad > 0 || n < actions) }
' "$work/out"
checked=$?
reports=$(grep -cE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/err")
echo "sanitizer reports: $reports; exit status: $status"
if [ "$status" -ne 0 ] || [ "$checked" -ne 0 ] || [ "$reports" -ne 0 ]; then
    grep -E "Sanitizer|runtime error|^line [0-9]+:" "$work/err" | head -20 >&2
    echo FAIL
    exit 1
fi
echo PASS
