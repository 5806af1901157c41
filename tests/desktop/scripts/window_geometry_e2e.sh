#!/usr/bin/env bash
# The window opens where the player left it: moved and resized under a
# private X server, closed and opened again; a remembered place that is off
# every screen is not used.
# Usage: window_geometry_e2e.sh [path/to/numbloom]
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../../../build/release/app/numbloom}
game=$(realpath "$game")
source "$here/xvfb_env.sh"
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

data="$work/data"
fail() { cat "$work/game.log" >&2; echo "FAIL: $*" >&2; exit 1; }
# Prints "X Y W H" of the game's window.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x, y, w, h}'
}
open_game() {
  "$game" --data-dir "$data" --lang en >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(wait_for_window) || fail "no game window"
  sleep 0.5
}
close_game() {
  kill -TERM "$game_pid"
  wait "$game_pid" || fail "the game did not quit cleanly"
  game_pid=""
}

open_game
first=$(geometry "$window")
echo "first run: $first"
[ "$first" = "415 112 450 800" ] || fail "a first run opens centred at 450 x 800"
xdotool windowmove "$window" 100 60
xdotool windowsize "$window" 360 640
sleep 0.5
close_game

open_game
again=$(geometry "$window")
echo "second run: $again"
[ "$again" = "100 60 360 640" ] || fail "the window did not open where it was left"
close_game

# A place on a screen that is no longer there.
"$game" --headless --data-dir "$data" --script - >/dev/null 2>&1 <<<'pref set window.x 5000'
open_game
off=$(geometry "$window")
echo "off-screen place: $off"
[ "$off" = "460 192 360 640" ] || fail "an off-screen place must give a centred window"
close_game
echo "PASS"
