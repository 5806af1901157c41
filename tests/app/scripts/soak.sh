#!/usr/bin/env bash
# Soak: random taps, drags, keys, background/foreground and scene switches in
# one mode, with the invariants checked after every action: board cells in
# the mode's range, 0 <= score <= best, health 0..5 (Plus One), and input
# never stuck for more than 30 s of game time with no panel up in the
# foreground. Run it on the sanitizer build to catch memory and UB faults
# (any sanitizer report fails the run).
# Usage: soak.sh numbloom [actions] [seed] [mode]
# (mode: PlusOne, MatchTwo, AddThree, MergeSeven, MakeTen or TwoN; default PlusOne)
set -uo pipefail
game=$(realpath "$1")
actions=${2:-2000}
seed=${3:-1}
mode=${4:-PlusOne}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "${SOAK_KEEP:-}" ] && trap - EXIT && echo "work: $work"
RANDOM=$seed

health=""
case $mode in
PlusOne) scene=Model1 first=FirstEnterModel1 score=Model1Score best=Model1BestScore health=Model1Health ;;
MatchTwo) scene=Model2 first=FirstEnterModel2 score=Model2Score best=Model2BestScore ;;
AddThree) scene=Model3 first=FirstEnterModel3 score=Model3Score best=Model3BestScore ;;
MergeSeven) scene=Model7 first=ModeSevenFirst score=ModeSevenScore best=ModeSevenBest ;;
MakeTen) scene=OtherMode first=ModeTenFirst score=ModeTenScore best=ModeTenBest ;;
TwoN) scene=OtherMode first=ModeTwonFirst score=ModeTwonScore best=ModeTwonBest ;;
*)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac

# Sets the variable $1 to the decimal of $2 hundredths (no subshells: a
# long run draws millions of numbers, all from the one seeded RANDOM).
decimal() {
    local sign=""
    local v=$2
    if ((v < 0)); then sign=- v=$((-v)); fi
    printf -v "$1" '%s%d.%02d' "$sign" $((v / 100)) $((v % 100))
}
# A board gesture of the mode: from a cell to a neighbour (a merge, a chain
# step or a swipe), or in Merge Seven the offered piece carried onto the board.
board_drag() {
    local x1 y1 x2 y2
    if [ "$mode" = MergeSeven ]; then
        # Cells are 1.74 apart from (-3.46, 1.97); a held piece floats 2 above the finger.
        local ci=$((RANDOM % 5)) cj=$((RANDOM % 5)) jx=$(((RANDOM % 61) - 30)) jy=$(((RANDOM % 61) - 30))
        decimal x1 $(((RANDOM % 100) - 50))
        decimal x2 $((-346 + 174 * ci + jx))
        decimal y2 $((197 - 174 * cj - 200 + jy))
        echo "drag $x1 -6.45 $x2 $y2 0.$((RANDOM % 4 + 5))"
        return
    fi
    local i=$((RANDOM % 5)) j=$((RANDOM % 5))
    local di=$(((RANDOM % 3) - 1)) dj=$(((RANDOM % 3) - 1))
    decimal x1 $((-420 + 210 * i))
    decimal y1 $((220 - 210 * j))
    decimal x2 $((-420 + 210 * (i + di)))
    decimal y2 $((220 - 210 * (j + dj)))
    echo "drag $x1 $y1 $x2 $y2 0.$((RANDOM % 5 + 2))"
}

{
    echo "pref set $first 1"
    echo "mode $mode"
    echo "scene $scene"
    echo "settle"
    keys=(escape menu a r enter up down left right w s d)
    scenes=(Start "$scene" End Setting "$scene")
    for ((k = 0; k < actions; k++)); do
        r=$((RANDOM % 100))
        decimal x $(((RANDOM % 1100) - 550))
        decimal y $(((RANDOM % 1900) - 950))
        if ((r < 40)); then
            echo "tap $x $y"
        elif ((r < 60)); then
            board_drag
        elif ((r < 65)); then
            echo "drag $x $y $(( (RANDOM % 9) - 4 )) $(( (RANDOM % 17) - 8 )) 0.$((RANDOM % 9 + 1))"
        elif ((r < 74)); then
            echo "key ${keys[RANDOM % ${#keys[@]}]}"
        elif ((r < 78)); then
            echo "background"
            echo "wait 0.$((RANDOM % 9 + 1))"
            echo "foreground"
            # Mostly the player goes on past the welcome-back panel (back key).
            ((RANDOM % 4)) && echo "key escape"
        elif ((r < 81)); then
            echo "mode $mode"
            echo "scene ${scenes[RANDOM % ${#scenes[@]}]}"
        else
            echo "wait 0.$((RANDOM % 9 + 1))"
        fi
        echo "wait 0.1"
        echo "pref get $score"
        echo "pref get $best"
        [ -n "$health" ] && echo "pref get $health"
        echo "dump"
    done
} >"$work/soak.txt"

# The output is checked as it comes (a long run prints gigabytes). The key
# A saves a screenshot in the current folder: that is the work folder.
cd "$work" || exit 1
"$game" --headless --data-dir "$work/data" --seed "$seed" --script "$work/soak.txt" 2>"$work/err" |
    # Simulated seconds per action step (wait 0.1 and the waits drawn above
    # are not tracked one by one: the check uses a lower bound of 0.1 s per
    # action). The largest cell of each mode is what its merges can reach.
    awk -v actions="$actions" -v scoreKey="$score" -v bestKey="$best" -v healthKey="$health" '
  BEGIN { top["PlusOne"] = 999; top["MatchTwo"] = 1073741824; top["AddThree"] = 1610612736
          top["MergeSeven"] = 7; top["MakeTen"] = 2147483647; top["TwoN"] = 1073741824
          play["Model1"] = play["Model2"] = play["Model3"] = play["Model7"] = play["OtherMode"] = 1 }
  /^\{"pref"/ { k = $0; sub(/.*"pref": *"/, "", k); sub(/".*/, "", k)
                v = $0; sub(/.*"value": */, "", v); sub(/\}.*/, "", v); pref[k] = v; next }
  /^\{/ {
    n++
    scene = $0; sub(/.*"scene":"/, "", scene); sub(/".*/, "", scene)
    m = $0; if (!sub(/.*"mode":"/, "", m)) m = ""; sub(/".*/, "", m)
    s = pref[scoreKey] + 0; b = pref[bestKey] + 0
    if (s < 0 || s > b) { print "action " n ": score " s " best " b; bad++ }
    if (healthKey != "") {
      h = pref[healthKey]
      if (h != "null" && (h < 0 || h > 5)) { print "action " n ": health " h; bad++ }
    }
    if ((scene in play) && (m in top) && match($0, /"board":\[\[[^]]*\](,\[[^]]*\])*\]/)) {
      cells = substr($0, RSTART + 8, RLENGTH - 8); gsub(/[][]/, "", cells)
      c_n = split(cells, c, ",")
      for (i = 1; i <= c_n; i++) if (c[i] < 0 || c[i] > top[m]) { print "action " n ": " m " cell " c[i]; bad++; break }
    }
    panel = ($0 ~ /_panel|_Panel|AdBreak|Watch_panel/)
    if ((scene in play) && $0 ~ /"canPressUI":false/ && !panel) stuck += 0.1; else stuck = 0
    if (stuck > 30) { print "action " n ": input stuck for " stuck " s"; bad++; stuck = 0 }
  }
  END { printf "actions checked: %d of %d; invariant breaks: %d\n", n, actions, bad + 0; exit (bad > 0 || n < actions) }
'
statuses=("${PIPESTATUS[@]}")
status=${statuses[0]}
checked=${statuses[1]}
reports=$(grep -cE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/err")
echo "$mode: sanitizer reports: $reports; exit status: $status"
if [ "$status" -ne 0 ] || [ "$checked" -ne 0 ] || [ "$reports" -ne 0 ]; then
    grep -E "Sanitizer|runtime error|^line [0-9]+:" "$work/err" | head -20 >&2
    echo FAIL
    exit 1
fi
echo PASS
