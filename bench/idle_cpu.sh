#!/usr/bin/env bash
# CPU of a still play screen in the window (Xvfb, software rendering), idle
# tool hints included: each mode's screen is opened with its number key from
# the start menu (teaching cards already seen), then left alone for
# IDLE_SECONDS. Prints CPU, wake-ups and the loop's own paint count.
# Usage: idle_cpu.sh [build dir] [mode number ...]   (IDLE_SECONDS, default 600)
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/release}")
shift || true
modes=("${@:-1 2}")
read -r -a modes <<<"${modes[*]}"
game="$build/app/numbloom"
seconds=${IDLE_SECONDS:-600}
source "$here/../tests/desktop/scripts/xvfb_env.sh"
export NUMBLOOM_RENDERER=software

# Nanoseconds on a CPU, all threads (finer than the clock ticks of /proc/PID/stat).
cpu() { cat /proc/"$game_pid"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }
wakes() { cat /proc/"$game_pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
names=(- "Plus One" "Match Two" "Add Three" "Merge Seven" "Make Ten" "2N")
printf '| screen | seconds | CPU (%% of a core) | wake-ups a second | paints |\n|---|---|---|---|---|\n'
for m in "${modes[@]}"; do
  data="$work/data$m"
  "$game" --headless --data-dir "$data" --script - >/dev/null 2>&1 <<'SCRIPT'
pref set FirstEnterModel1 1
pref set FirstEnterModel2 1
pref set FirstEnterModel3 1
pref set ModeSevenFirst 1
pref set ModeTenFirst 1
pref set ModeTwonFirst 1
quit
SCRIPT
  "$game" --data-dir "$data" --width 450 --height 800 --verbose >"$work/game$m.log" 2>&1 &
  game_pid=$!
  window=$(wait_for_window)
  sleep 3
  xdotool windowfocus --sync "$window" key "$m" 2>/dev/null || xdotool key --window "$window" "$m"
  sleep 3
  # One click on an empty spot: the idle clock of the tool hints runs from a release.
  xdotool mousemove --window "$window" 10 130 click 1
  sleep 2
  scene=$(grep "scene '.*' active" "$work/game$m.log" | tail -n 1 | sed "s/.*scene '\(.*\)' active.*/\1/")
  c0=$(cpu) w0=$(wakes) t0=$(now_ms) l0=$(wc -l <"$work/game$m.log")
  sleep "$seconds"
  c1=$(cpu) w1=$(wakes) t1=$(now_ms)
  paints=$(tail -n +"$l0" "$work/game$m.log" | sed -n 's/.*steps and \([0-9]*\) paints.*/\1/p' | awk '{ s += $1 } END { print s + 0 }')
  awk -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v ms="$((t1 - t0))" -v what="${names[$m]} ($scene)" -v p="$paints" \
    'BEGIN { printf "| %s | %.0f | %.3f | %.1f | %d |\n", what, ms / 1000, 100 * c / 1e9 / (ms / 1000), w / (ms / 1000), p }'
  [ -n "${KEEP_LOG:-}" ] && cp "$work/game$m.log" "$KEEP_LOG.$m"
  kill -TERM "$game_pid"; wait "$game_pid" || true; game_pid=""
done
