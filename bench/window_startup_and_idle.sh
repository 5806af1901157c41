#!/usr/bin/env bash
# Measures the window under Xvfb: time to a mapped window, time to the first
# painted frame, resident memory and CPU on the still start menu.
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
cpu() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
c0=$(cpu); t0=$(now_ms)
sleep 10
c1=$(cpu); t1=$(now_ms)
awk -v c="$((c1 - c0))" -v hz="$ticks" -v ms="$((t1 - t0))" \
  'BEGIN { printf "CPU on the still start menu: %.2f %% of one core\n", 100 * c / hz / (ms / 1000) }'
grep -E '^(VmRSS|VmHWM)' "/proc/$game_pid/status"
awk '/^Private_(Clean|Dirty)/ { s += $2 } END { printf "private memory: %d kB\n", s }' "/proc/$game_pid/smaps_rollup"
