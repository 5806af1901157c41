#!/usr/bin/env bash
# Memory over a long run: samples resident and anonymous memory of one game
# process every INTERVAL seconds for DURATION seconds and reports the slope
# (least squares, MiB per hour) over all samples and after the warm-up.
#   window: the window under a private Xvfb (software rendering) with blind
#           taps over the whole window, two a second, so the run wanders
#           through every screen and mode as a careless player would;
#   sim:    `numbloom sim --mode all` in one process (bots, simulated time),
#           restarted with the next seed only if it ends before DURATION.
# Usage: memory_soak.sh [window|sim] [build dir]   (DURATION, INTERVAL, WARMUP)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
kind=${1:-window}
build=$(realpath "${2:-$here/../build/release}")
game="$build/app/numbloom"
duration=${DURATION:-3600}
interval=${INTERVAL:-60}
warmup=${WARMUP:-300}

case "$kind" in
  window) source "$here/../tests/desktop/scripts/xvfb_env.sh" ;;
  sim)
    work=$(mktemp -d)
    game_pid=""
    trap '[ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT ;;
  *) echo "usage: $0 [window|sim] [build dir]" >&2; exit 2 ;;
esac

# Links the game may open (rating, more games) go nowhere during the soak.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

start_game() {  # $1: seed
  if [ "$kind" = window ]; then
    NUMBLOOM_RENDERER=software "$game" --data-dir "$work/data" --seed "$1" --width 450 --height 800 \
      >"$work/game.log" 2>&1 &
  else
    "$game" sim --mode all --games 100000 --seed "$1" --data-dir "$work/data" >"$work/game.log" 2>&1 &
  fi
  game_pid=$!
}

taps_pid=""
blind_taps() {  # $1: window; taps until killed
  local window=$1 w h i=0
  eval "$(xdotool getwindowgeometry --shell "$window")"
  w=$WIDTH h=$HEIGHT
  while true; do
    i=$((i + 1))
    xdotool mousemove --window "$window" $(((i * 53 + RANDOM) % w)) $(((i * 37 + RANDOM) % h)) click 1 \
      sleep 0.5 2>/dev/null || true
  done
}

seed=1
start_game "$seed"
if [ "$kind" = window ]; then
  window=$(wait_for_window)
  sleep 2
  blind_taps "$window" &
  taps_pid=$!
  trap '[ -n "$taps_pid" ] && kill "$taps_pid" 2>/dev/null; cleanup' EXIT
fi

kib() { awk -v k="$1" '$1 == k":" { print $2 }' "/proc/$game_pid/smaps_rollup" 2>/dev/null; }
t0=$(date +%s)
samples="$work/samples"
: >"$samples"
printf '| minute | RSS (MiB) | anonymous (MiB) |\n|---|---|---|\n'
while true; do
  now=$(date +%s)
  elapsed=$((now - t0))
  if ! kill -0 "$game_pid" 2>/dev/null; then
    [ "$kind" = sim ] || { echo "the game ended after ${elapsed} s" >&2; tail -n 5 "$work/game.log" >&2; break; }
    seed=$((seed + 1))
    start_game "$seed"
    sleep 1
  fi
  rss=$(kib Rss) anon=$(kib Anonymous)
  if [ -n "$rss" ]; then
    echo "$elapsed $rss $anon" >>"$samples"
    awk -v t="$elapsed" -v r="$rss" -v a="$anon" 'BEGIN { printf "| %.1f | %.1f | %.1f |\n", t / 60, r / 1024, a / 1024 }'
  fi
  [ "$elapsed" -ge "$duration" ] && break
  sleep "$interval"
done

# Least squares slope of y over t, in MiB per hour; $1: column, $2: from second.
slope() {
  awk -v c="$1" -v from="$2" '$1 >= from { n++; x = $1 / 3600; y = $c / 1024; sx += x; sy += y; sxx += x * x; sxy += x * y }
    END { d = n * sxx - sx * sx; if (n < 3 || d == 0) print "-"; else printf "%+.2f", (n * sxy - sx * sy) / d }' "$samples"
}
echo
echo "kind: $kind, $(wc -l <"$samples") samples over $(awk 'END { printf "%.1f", $1 / 60 }' "$samples") minutes"
echo "slope, whole run: RSS $(slope 2 0) MiB/h, anonymous $(slope 3 0) MiB/h"
echo "slope, after ${warmup} s: RSS $(slope 2 "$warmup") MiB/h, anonymous $(slope 3 "$warmup") MiB/h"
[ "$kind" = sim ] && grep -c . "$work/game.log" >/dev/null && tail -n 3 "$work/game.log" || true
