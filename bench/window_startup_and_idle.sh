#!/usr/bin/env bash
# Measures the window under Xvfb: time to a mapped window, time to the first
# painted frame, resident memory, and the CPU and wake-ups of the still start
# menu and of a still Plus One screen.
# Usage: window_startup_and_idle.sh [path/to/numbloom] [renderer: auto|software|gpu]
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../build/release/app/numbloom}
game=$(realpath "$game")
renderer=${2:-auto}
source "$here/../tests/desktop/scripts/xvfb_env.sh"

runs=5
for run in $(seq $runs); do
  data="$work/data$run"
  start=$(now_ms)
  NUMBLOOM_RENDERER=$renderer "$game" --data-dir "$data" --verbose >"$work/game$run.log" 2>&1 &
  game_pid=$!
  wait_for_window >/dev/null
  mapped=$(now_ms)
  for _ in $(seq 500); do grep -q "first frame painted" "$work/game$run.log" && break; sleep 0.002; done
  first=$(grep -m1 "first frame painted" "$work/game$run.log" | sed 's/^\[\([^]]*\)\].*/\1/')
  first_ms=$(date -d "$first" +%s%3N)
  echo "run $run: window mapped after $((mapped - start)) ms, first frame after $((first_ms - start)) ms"
  if [ "$run" -lt "$runs" ]; then kill -TERM "$game_pid"; wait "$game_pid" || true; game_pid=""; fi
done

# The last run stays up: let the menu's entrance animation end, then watch.
sleep 3
ticks=$(getconf CLK_TCK)
seconds=${IDLE_SECONDS:-20}
cpu() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
# Voluntary context switches of every thread: how often the program woke up.
wakes() { cat /proc/"$game_pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
watch_still() {
  local c0 w0 t0 c1 w1 t1
  c0=$(cpu); w0=$(wakes); t0=$(now_ms)
  sleep "$seconds"
  c1=$(cpu); w1=$(wakes); t1=$(now_ms)
  awk -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v hz="$ticks" -v ms="$((t1 - t0))" -v what="$1" \
    'BEGIN { printf "%s: %.2f %% of one core, %.1f wake-ups a second\n", what, 100 * c / hz / (ms / 1000), w / (ms / 1000) }'
}
watch_still "CPU on the still start menu"
grep -E '^(VmRSS|VmHWM)' "/proc/$game_pid/status"
awk '/^Private_(Clean|Dirty)/ { s += $2 } END { printf "private memory: %d kB\n", s }' "/proc/$game_pid/smaps_rollup"
if [ "${SKIP_PLUS_ONE:-}" != 1 ]; then
  kill -TERM "$game_pid"; wait "$game_pid" || true; game_pid=""
  # A Plus One game with its teaching already seen, opened from the grid button.
  data="$work/plus_one"
  "$game" --headless --data-dir "$data" --script - >/dev/null 2>&1 <<'SCRIPT'
mode PlusOne
scene Model1
settle
click CloseTeach
settle
scene Start
settle
SCRIPT
  "$game" --data-dir "$data" --width 450 --height 800 >"$work/plus_one.log" 2>&1 &
  game_pid=$!
  window=$(wait_for_window)
  sleep 2
  # The grid's Plus One button: canvas (−155, 140) in a 450 × 800 window.
  xdotool mousemove --window "$window" 132 316 click 1
  sleep 4
  watch_still "CPU on the still Plus One screen"
fi
