#!/usr/bin/env bash
# Kill test: a game of one mode on a prepared board (moves that merge in
# several steps, then the move that ends the game, the end screen's "again",
# a few moves of the new game and a restart from the restart panel) is
# stopped with SIGKILL before each of its write points in turn and at random
# moments; after every stop the game starts again and what it restores
# (board, score, best, largest number, counts, health and round state) must
# be one of the moments of the uninterrupted game, never a mix of two.
# Usage: kill_test.sh numbloom write_kill_shim.so [random kills] [every Nth write point] [game]
# (game: a mode, PlusOne, MatchTwo, AddThree, MergeSeven, MakeTen or TwoN, or
# MergeSevenBlast, a Merge Seven game whose sevens blast; default PlusOne)
set -uo pipefail
game=$(realpath "$1")
shim=$(realpath "$2")
kills=${3:-20}
stride=${4:-1}
game_name=${5:-PlusOne}
mode=$game_name
work=$(realpath "$(mktemp -d)")
trap 'rm -rf "$work"' EXIT

# Per mode: scene, board file, stored keys, the prepared board (rows from the
# top, 0 an empty cell), the stored values set before the game, the moves
# from the prepared board (each is played to rest), the move that ends the
# game and moves for the new game after "again".
fatal_frames=60
case $game_name in
PlusOne)
    scene=Model1 file=panel1.json init=SaveModel1Panel
    keys="Model1Score Model1BestScore Model1MaxNum Model1Health Model1PlayCount SaveModel1Panel WatchCount End RealEnd StayRevive"
    # A tap on the bottom-left 1 makes three 2s gather into a 3, and the
    # tiles that fall in line three 3s up: a cascade; then misses until the
    # health runs out, the revive offer lapses and the game ends (the screen
    # writes at several frames, so every frame is a moment).
    rows=("4 5 4 6 5" "6 4 6 5 4" "5 6 5 4 6" "2 3 4 6 5" "1 2 3 5 6")
    prefs="FirstEnterModel1=1 Model1Health=5 Model1Score=100 Model1BestScore=100 Model1PutoffCount=2 Model1FreashCount=2"
    moves=("cell 0 4" "cell 4 0" "cell 4 0" "cell 2 0" "cell 4 0")
    fatal="cell 2 0" fatal_frames=900
    fresh=("cell 2 2" "cell 0 0")
    ;;
MatchTwo)
    scene=Model2 file=panel2.json init=SaveModel2Panel
    keys="Model2Score Model2BestScore Model2MaxNum Model2PlayCount SaveModel2Panel CrazyTimeMode_2_RoundScore Model2PutoffCount End RealEnd"
    # Two pairs of 256 among numbers no neighbour shares: each drag flies,
    # doubles, closes its column and drops in a new tile; the second leaves
    # no pair.
    rows=("32 128 32 128 256" "64 256 64 256 64" "32 128 32 128 32" "64 256 64 256 64" "256 128 32 128 32")
    prefs="FirstEnterModel2=1 Model2Score=100 Model2BestScore=100 Model2PutoffCount=2 Model2FreashCount=2"
    moves=("drag -4.2 -6.2 -2.1 -4.1")
    fatal="drag 4.2 2.2 2.1 0.1"
    fresh=("drag 0.0 2.2 -2.1 0.1" "drag 4.2 -6.2 4.2 -4.1" "drag 0.0 2.2 0.0 0.1")
    ;;
AddThree)
    scene=Model3 file=panel3.json init=SaveModel3Panel
    keys="Model3Score Model3BestScore Model3MaxNum Model3PlayCount SaveModel3Panel CrazyTimeMode_3_RoundScore Model3PutoffCount End RealEnd"
    # A full board whose only merge is the two 3s of the top row: the swipe
    # slides and merges them, the new tile fills the last cell, no merge is left.
    rows=("3 3 48 12 24" "48 12 24 48 12" "24 48 12 24 48" "12 24 48 12 24" "48 12 24 48 12")
    prefs="FirstEnterModel3=1 Model3Score=100 Model3BestScore=100 Model3PutoffCount=2 Model3FreashCount=2"
    moves=()
    fatal="key left"
    fresh=("key left" "key up" "key right" "key down")
    ;;
MergeSeven)
    scene=Model7 file=panel7.json init=ModeSevenInit
    keys="ModeSevenScore ModeSevenBest ModeSevenNumber ModeSevenCount ModeSevenInit CrazyTimeMode_4_RoundScore ModeSevenSccior End RealEnd"
    # The offered 2 between two 2s makes a 3 beside two 3s: a cascade to 4;
    # the next offers (drawn from the seed) fill the board without a merge.
    rows=("2 0 2 6 5" "6 3 6 5 6" "5 3 5 6 5" "6 5 6 5 6" "5 6 5 6 5")
    prefs="ModeSevenFirst=1 ModeSevenScore=100 ModeSevenBest=100 ModeSevenSccior=2 ModeSevenFreash=2"
    moves=("place 1 0" "place 0 0" "place 1 2" "place 1 1")
    fatal="place 2 0"
    fresh=("place 2 2" "place 0 0" "place 4 4")
    ;;
MergeSevenBlast)
    mode=MergeSeven scene=Model7 file=panel7.json init=ModeSevenInit
    keys="ModeSevenScore ModeSevenBest ModeSevenNumber ModeSevenCount ModeSevenInit CrazyTimeMode_4_RoundScore ModeSevenSccior End RealEnd"
    # Two harmless pieces, then the offered 6 at the top makes a 7 of the
    # 6s beside it, which blasts with the 7s below it (the move saves its
    # board at the blast and after the clear); the offers that follow fill
    # the board without a merge.
    rows=("5 5 0 6 6" "6 3 7 4 3" "4 1 7 1 4" "6 4 3 4 6" "0 0 0 0 0")
    prefs="ModeSevenFirst=1 ModeSevenScore=100 ModeSevenBest=100 ModeSevenSccior=2 ModeSevenFreash=2"
    moves=("place 0 4" "place 4 4" "place 2 0" "place 1 0" "place 2 0" "place 3 0" "place 2 1" "place 1 1" "place 3 1" "place 2 4")
    fatal="place 2 2"
    fresh=("place 2 2" "place 0 0" "place 4 4")
    ;;
MakeTen)
    scene=OtherMode file=panel10.json init=ModeTenInit
    keys="ModeTenScore ModeTenBest ModeTenNumber ModeTenCount ModeTenInit CrazyTimeMode_5_RoundScore ModeTenSccior End RealEnd"
    # 3 + 3 + 4 along the bottom row make a ten (the columns close, new
    # tiles drop in); then the pair of 160 doubles and no move is left.
    rows=("10 20 40 80 160" "320 640 1280 2560 160" "10240 20480 40960 81920 163840" "327680 655360 1310720 2621440 5242880" "10485760 3 3 4 40")
    prefs="ModeTenFirst=1 ModeTenScore=100 ModeTenBest=100 ModeTenSccior=2 ModeTenFreash=2"
    moves=("drag -2.1 -6.2 2.1 -6.2")
    fatal="drag 4.2 2.2 4.2 0.1"
    fresh=("drag -4.2 2.2 -4.2 -6.2" "drag -4.2 2.2 4.2 2.2")
    ;;
TwoN)
    scene=OtherMode file=panel2N.json init=ModeTwonInit
    keys="ModeTwonScore ModeTwonBest ModeTwonNumber ModeTwonCount ModeTwonInit CrazyTimeMode_6_RoundScore ModeTwonSccior End RealEnd"
    # A chain of three 64s collapses (falls, new tiles); then the last pair
    # of 64s, and no equal neighbours are left.
    rows=("16 32 16 32 64" "32 16 32 16 64" "64 32 16 32 16" "64 16 32 16 32" "64 32 16 32 16")
    prefs="ModeTwonFirst=1 ModeTwonScore=100 ModeTwonBest=100 ModeTwonSccior=2 ModeTwonFreash=2"
    moves=("drag -4.2 -2.0 -4.2 -6.2")
    fatal="drag 4.2 2.2 4.2 0.1"
    fresh=("drag -4.2 2.2 -4.2 -6.2" "drag -4.2 2.2 4.2 2.2" "drag 0.0 2.2 0.0 -6.2")
    ;;
*)
    echo "unknown game $game_name" >&2
    exit 2
    ;;
esac

prepare() {  # $1: data folder
    mkdir -p "$1"
    local json='{"Items":[' first=1 n
    for i in 0 1 2 3 4; do
        for j in 0 1 2 3 4; do
            read -ra row <<<"${rows[$j]}"
            n=${row[$i]}
            [ $first -eq 1 ] || json+=','
            first=0
            if [ "$n" = 0 ]; then
                json+='{"ChessNumber":"","chessSpriteNum":0}'
            else
                json+="{\"ChessNumber\":\"$n\",\"chessSpriteNum\":$((n % 10))}"
            fi
        done
    done
    echo "$json]}" >"$1/$file"
    {
        echo "pref set $init 1"
        for p in $prefs; do echo "pref set ${p%%=*} ${p#*=}"; done
    } | "$game" --headless --data-dir "$1" --seed 3 --script - >/dev/null 2>&1
}

# Prints one line per state: the stored values, then the board when a game is saved.
state_commands() {
    for k in $keys; do echo "pref get $k"; done
    echo "dump"
}
frames() {  # $1: frames, each a moment
    for ((f = 0; f < $1; f++)); do
        echo "wait 0.0167"
        state_commands
    done
}
play_script() {
    echo "mode $mode"
    echo "scene $scene"
    echo "settle"
    state_commands
    for m in "${moves[@]}"; do
        echo "$m"
        echo "settle"
        state_commands
    done
    echo "$fatal"
    frames "$fatal_frames"
    echo "settle"
    state_commands
    # The end screen's "again": a new game is dealt and played a little.
    echo "click PressAgain"
    frames 90
    echo "settle"
    state_commands
    for m in "${fresh[@]}"; do
        echo "$m"
        echo "settle"
        state_commands
    done
    # The restart panel: the game is given up and a new one dealt.
    echo "click ReStartBtn"
    echo "click PressRestart"
    frames 90
    echo "settle"
    state_commands
}

# Turns driver output into state lines: "k=v ... board" (board "-" when
# no game is saved or the play screen is not showing; an absent key reads 0).
states() {
    awk -v init="$init" -v scene="$scene" '
      /^\{"pref"/ { match($0, /"pref": *"[^"]*"/); k = substr($0, RSTART, RLENGTH); sub(/.*: *"/, "", k); sub(/"$/, "", k)
                    v = $0; sub(/.*"value": */, "", v); sub(/\}.*/, "", v); if (v == "null") v = 0
                    line = line k "=" v " "; next }
      /^\{/ { b = "-"; if (match($0, /"board":\[\[[^]]*\](,\[[^]]*\])*\]/)) b = substr($0, RSTART + 8, RLENGTH - 8)
              if (line !~ (init "=1 ") || $0 !~ ("\"scene\":\"" scene "\"")) b = "-"
              print line b; line = "" }'
}

restart_state() {  # $1: data folder
    { echo "mode $mode"; echo "pref get $init"; } >"$work/probe.txt"
    local saved
    saved=$("$game" --headless --data-dir "$1" --script "$work/probe.txt" 2>/dev/null | sed -n 's/.*"value": *\([0-9]*\).*/\1/p')
    if [ "$saved" = "1" ]; then
        { echo "mode $mode"; echo "scene $scene"; echo "settle"; state_commands; } >"$work/restart.txt"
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
# The scripted game must have played out: a game ended (no saved game at a
# moment after the first) and a new one was saved after it.
if ! awk -v init="$init" '$0 ~ (init "=0 ") { ended = 1 } ended && $0 ~ (init "=1 ") { again = 1 } END { exit !again }' "$work/moments"; then
    tail -5 "$work/moments" >&2
    echo "FAIL: the scripted $game_name game did not play out" >&2
    exit 1
fi
sort -u "$work/moments" -o "$work/moments"
moments=$(wc -l <"$work/moments")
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
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    check "$work/run" "a kill after $delay ms"
done

echo "$game_name: moments of the game: $moments; write points: $points (every ${stride}th stopped); random kills: $kills; restarts: $restarts; mixed: $mixed"
[ "$mixed" -eq 0 ] && echo PASS || { echo FAIL; exit 1; }
