# Shared by the window scripts: installs what they need, starts a private
# X server and cleans up after it. Source it; it sets DISPLAY.
set -euo pipefail

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
command -v xwininfo >/dev/null || need+=(x11-utils)
if [ ${#need[@]} -gt 0 ]; then
  echo "installing: ${need[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

work=$(mktemp -d)
# The server picks a free display itself and writes its number: several test
# runs on one machine must never share (or steal) a display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
display_number=$(head -n 1 "$work/display" 2>/dev/null || true)
if [ -z "$display_number" ]; then
  cat "$work/xvfb.log" >&2
  echo "the X server did not start" >&2
  exit 1
fi
export DISPLAY=":$display_number"
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done

# Milliseconds since the epoch.
now_ms() { date +%s%3N; }

# Waits until the game's window is mapped; prints its id. The wait is by the
# clock, not by a count of polls (each poll spawns xdotool, which a loaded
# machine slows down), and ends at once when the game ($game_pid) has exited.
wait_for_window() {
  local id="" deadline=$(( $(now_ms) + 60000 ))
  while [ "$(now_ms)" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name '^Numbloom$' 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    if [ -n "${game_pid:-}" ] && ! kill -0 "$game_pid" 2>/dev/null; then
      echo "the game exited before its window appeared" >&2
      return 1
    fi
    sleep 0.002
  done
  echo "the window did not appear within 60 s; the server's windows:" >&2
  xwininfo -root -tree 2>&1 | head -n 20 >&2 || true
  return 1
}
