#!/usr/bin/env bash
# End to end through a real window: starts the game under Xvfb, clicks the
# start menu's "next mode" arrow with a real pointer event, closes the window
# and checks the stored choice with the headless driver.
# Usage: window_e2e.sh [path/to/numbloom]
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../../../build/release/app/numbloom}
game=$(realpath "$game")
source "$here/xvfb_env.sh"
# A sanitizer build reports the system's D-Bus library leaking at exit.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

data="$work/data"
mode_now() {
  "$game" --headless --data-dir "$data" --script - <<<'pref get Mode' 2>/dev/null | sed -n 's/.*"value": *\([0-9]*\).*/\1/p'
}

# Only one game runs on a data folder at a time: the first run's choice is
# read before the window opens (the start menu makes it either way).
before=$(mode_now)
"$game" --data-dir "$data" --width 450 --height 800 --lang en >"$work/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_window) || { cat "$work/game.log" >&2; exit 1; }
# A second game on the same folder is refused while the window runs.
"$game" --headless --data-dir "$data" --script - <<<'quit' >/dev/null 2>"$work/second.log" && second=0 || second=$?
# Let the menu's entrance animation finish before clicking.
sleep 1.5

# The right arrow sits at canvas (242, 388) of 750 × 1334; in a 450 × 800
# window that is (370, 167).
xdotool mousemove --window "$window" 370 167 click 1
sleep 0.5
# 300 × 900: the picture is 300 × 533 with bars of 183 above and below, so
# the arrow is at (150 + 242 × 0.4, 183 + 266.5 − 388 × 0.4) = (247, 294).
xdotool windowsize "$window" 300 900
sleep 0.5
xdotool mousemove --window "$window" 247 294 click 1
sleep 0.5
kill -TERM "$game_pid"   # SDL turns this into the close-window request
wait "$game_pid" && status=0 || status=$?
game_pid=""
after=$(mode_now)

echo "mode before: $before, after: $after, exit status: $status, second game: $second"
if [ "$second" -ne 3 ] || ! grep -q "already running" "$work/second.log"; then
  cat "$work/second.log" >&2; echo "FAIL: a second game on the folder was not refused" >&2; exit 1
fi
if [ "$status" -ne 0 ]; then cat "$work/game.log" >&2; echo "FAIL: the game did not quit cleanly" >&2; exit 1; fi
if [ -z "$before" ] || [ "$after" != "$((before + 2))" ]; then
  cat "$work/game.log" >&2
  echo "FAIL: the clicks did not both reach the next-mode arrow" >&2
  exit 1
fi
echo "PASS"
