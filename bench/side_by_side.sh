#!/usr/bin/env bash
# Numbloom against three desktop peers under one private Xvfb (software
# rendering): time to the mapped window and to the first painted frame (from
# the X server's map event and the window's pixels, by numbloom_window_watch),
# resident and anonymous memory, CPU of a still screen and CPU during play.
# Runs are interleaved; the table shows medians. The peers are installed from
# Debian here only (they are no dependency of the project).
# Usage: side_by_side.sh [build dir]   (RUNS, IDLE_SECONDS, BUSY_SECONDS)
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/release}")
game="$build/app/numbloom"
watch="$build/bench/numbloom_window_watch"
runs=${RUNS:-5}
idle_seconds=${IDLE_SECONDS:-20}
busy_seconds=${BUSY_SECONDS:-20}
[ -x "$watch" ] || { echo "build numbloom_window_watch first" >&2; exit 1; }

peers=(sgt-puzzles gnome-2048 2048-qt)
missing=()
for p in "${peers[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
source "$here/../tests/desktop/scripts/xvfb_env.sh"
export LIBGL_ALWAYS_SOFTWARE=1 NUMBLOOM_RENDERER=software QT_QPA_PLATFORM=xcb

names=(numbloom sgt-net 2048-qt gnome-2048)
command_of() {
  case "$1" in
    numbloom) echo "$game --data-dir $work/nb-$2 --width 450 --height 800" ;;
    sgt-net) echo "/usr/games/sgt-net" ;;
    2048-qt) echo "/usr/games/2048-qt" ;;
    gnome-2048) echo "/usr/games/gnome-2048" ;;
  esac
}
# Input of play, two a second through the X server's test extension (as a
# real mouse or keyboard): taps spread over the middle of the window, or
# arrow keys to the focused window.
play_input() {
  local window=$1 name=$2 n=$((busy_seconds * 2)) w h
  eval "$(xdotool getwindowgeometry --shell "$window")"
  w=$WIDTH h=$HEIGHT
  case "$name" in
    numbloom | sgt-net)
      local args=()
      for i in $(seq "$n"); do
        args+=(mousemove --window "$window" $((w / 5 + (i * 53) % (3 * w / 5))) $((h * 3 / 10 + (i * 37) % (h / 2))) click 1 sleep 0.5)
      done
      xdotool "${args[@]}" ;;
    *)
      local keys=(Left Up Right Down) seq=()
      for i in $(seq "$n"); do seq+=("${keys[$((i % 4))]}"); done
      xdotool windowfocus --sync "$window" key --delay 500 "${seq[@]}" ;;
  esac
}
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
cpu_percent() { # pid seconds command...
  local pid=$1 seconds=$2 c0 t0 c1 t1
  shift 2
  c0=$(cpu_ticks "$pid"); t0=$(now_ms)
  "$@"
  c1=$(cpu_ticks "$pid"); t1=$(now_ms)
  awk -v c="$((c1 - c0))" -v hz="$ticks" -v ms="$((t1 - t0))" 'BEGIN { printf "%.2f", 100 * c / hz / (ms / 1000) }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print v[int((NR + 1) / 2)] }'; }

declare -A map first rss anon idle idle_play busy
for run in $(seq "$runs"); do
  for name in "${names[@]}"; do
    read -r -a cmd <<<"$(command_of "$name" "$run")"
    line=$("$watch" "${cmd[@]}" 2>/dev/null) || { echo "$name run $run: no window ($line)" >&2; }
    pid=$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$line")
    map[$name]+="$(sed -n 's/.*map_ms=\([0-9-]*\).*/\1/p' <<<"$line") "
    first[$name]+="$(sed -n 's/.*first_ms=\([0-9-]*\).*/\1/p' <<<"$line") "
    if [ "$run" -eq "$runs" ] && [ -n "$pid" ]; then
      sleep 5
      rss[$name]=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
      anon[$name]=$(awk '/^RssAnon/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
      idle[$name]=$(cpu_percent "$pid" "$idle_seconds" sleep "$idle_seconds")
      window=$(xdotool search --all --pid "$pid" --onlyvisible 2>/dev/null | tail -n 1)
      if [ -n "$window" ]; then
        if [ "$name" = numbloom ]; then
          # Into a Plus One game: the grid's Plus One button, then its teaching card away.
          xdotool mousemove --window "$window" 132 316 click 1 sleep 2 mousemove --window "$window" 225 700 click 1 sleep 3
          idle_play[$name]=$(cpu_percent "$pid" "$idle_seconds" sleep "$idle_seconds")
        else
          idle_play[$name]=${idle[$name]}
        fi
        busy[$name]=$(cpu_percent "$pid" "$busy_seconds" play_input "$window" "$name")
      fi
    fi
    [ -n "$pid" ] && { kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
  done
done

printf '| program | map (ms) | first frame (ms) | RSS (MiB) | anonymous (MiB) | idle CPU, first screen (%%) | idle CPU, play screen (%%) | play CPU (%%) |\n'
printf '|---|---|---|---|---|---|---|---|\n'
for name in "${names[@]}"; do
  printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$name" \
    "$(tr ' ' '\n' <<<"${map[$name]}" | grep -v '^$' | median)" \
    "$(tr ' ' '\n' <<<"${first[$name]}" | grep -v '^$' | median)" \
    "${rss[$name]:--}" "${anon[$name]:--}" "${idle[$name]:--}" "${idle_play[$name]:--}" "${busy[$name]:--}"
done
