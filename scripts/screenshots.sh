#!/usr/bin/env bash
# Screenshots of every screen and panel, in both languages, at the window's
# default size and at a wide and a narrow window, taken headless through the
# driver into one folder, plus one contact sheet per screen (its six pictures
# side by side) in OUT/sheets/.
#
#   scripts/screenshots.sh [OUT] [PROGRAM]
#
# OUT defaults to build/screenshots, PROGRAM to build/release/app/numbloom.
# Pictures are named <screen>_<lang>_<size>.png. Set SCREENS to a list of
# screen names to take only those (e.g. SCREENS="start end_new").
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
program=${2:-$root/build/release/app/numbloom}
sheet_tool=${SHEET_TOOL:-$(dirname "$program")/../scripts/contact_sheet}
jobs=${JOBS:-4}
if [[ ! -x $program ]]; then
    echo "no program at $program (build it first)" >&2
    exit 1
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Window sizes: name and the options that give it.
declare -A size_options=(
    [default]="--width 450 --height 800"
    [wide]="--width 1920 --height 1080"
    [narrow]="--width 360 --height 780"
)
sizes=(default wide narrow)
langs=(en zh)

# Plus One board files: "stuck" merges nowhere (a tap only loses health);
# "centre" merges only at cell [2, 2] (with its left and right neighbours).
write_board() {  # folder kind
    python3 - "$1/panel1.json" "$2" <<'PY'
import json, sys
path, kind = sys.argv[1], sys.argv[2]
odd = lambda c, r: 1 + 2 * ((c + 2 * r) % 5)
items = []
for k in range(25):
    c, r = divmod(k, 5)
    n = odd(c, r)
    if kind == "centre" and r == 2 and c in (1, 3):
        n = odd(2, 2) + 1
    items.append({"ChessNumber": str(n), "chessSpriteNum": n % 10})
json.dump({"Items": items}, open(path, "w"))
PY
}

# The first visit of every mode is done (no teaching panel) unless a screen wants it.
tutorials_done='pref set FirstEnterGame 1
pref set FirstEnterModel1 1
pref set FirstEnterModel2 1
pref set FirstEnterModel3 1
pref set ModeSevenFirst 1
pref set ModeTenFirst 1
pref set ModeTwonFirst 1'

# A Plus One game resumed from a prepared board file.
resume_plus_one() {  # health
    cat <<EOS
$tutorials_done
pref del panel1.json.cells
pref del panel1.json.before
pref set SaveModel1Panel 1
pref set Model1Health $1
pref set Model1Score 30
mode PlusOne
scene Model1
settle
wait 0.5
EOS
}

# Each screen: a function printing the driver script up to the picture
# ("SHOT" is replaced by the picture's file), and the board it needs.
declare -A board=()
declare -A extra_options=()
screen_start() { printf 'settle\nwait 1\nSHOT\n'; }
screen_start_stats() {
    cat <<EOS
$tutorials_done
pref set Mode 1
pref set Model1BestScore 1234567
pref set Model1MaxNum 12
pref set Model1PlayCount 42
pref set Model2BestScore 880
scene Start
settle
wait 1
SHOT
EOS
}
screen_leaderboards() { printf 'settle\nwait 1\nclick ShowLeaderboard\nwait 1\nSHOT\n'; }
screen_setting() { printf '%s\nscene Setting\nsettle\nwait 1\nSHOT\n' "$tutorials_done"; }
# mode name, scene, tutorial key per mode
modes=(PlusOne:Model1:FirstEnterModel1 MatchTwo:Model2:FirstEnterModel2
       AddThree:Model3:FirstEnterModel3 MergeSeven:Model7:ModeSevenFirst
       MakeTen:OtherMode:ModeTenFirst TwoN:OtherMode:ModeTwonFirst)
for entry in "${modes[@]}"; do
    IFS=: read -r m scene key <<<"$entry"
    eval "screen_play_$m() { printf '%s\nmode $m\nscene $scene\nsettle\nwait 1\nSHOT\n' \"\$tutorials_done\"; }"
    eval "screen_teach_$m() { printf 'pref set FirstEnterGame 1\nmode $m\nscene $scene\nsettle\nwait 1\nSHOT\n'; }"
done
screen_restart() { printf '%s\nmode PlusOne\nscene Model1\nsettle\nkey r\nwait 1\nSHOT\n' "$tutorials_done"; }
screen_tools() {
    printf '%s\npref set TotalPut 2\nmode PlusOne\nscene Model1\nsettle\nclick PressScciorBtn\nwait 1\nSHOT\n' \
        "$tutorials_done"
}
screen_scissors() {
    printf '%s\npref set TotalPut 2\nmode PlusOne\nscene Model1\nsettle\nclick PressScciorBtn\nwait 0.5\nclick UseToolBtn\nwait 1\nSHOT\n' \
        "$tutorials_done"
}
screen_empty_stock() {
    printf '%s\npref set TotalPut 0\npref set Model1PutoffCount 0\nmode PlusOne\nscene Model1\nsettle\nclick PressScciorBtn\nwait 1\nSHOT\n' \
        "$tutorials_done"
}
board[revive]=stuck
screen_revive() { resume_plus_one 1; printf 'pref set RealEnd 0\nwait 3\ncell 0 0\nwait 1.5\nSHOT\n'; }
board[crazy_offer]=centre
screen_crazy_offer() {
    printf 'pref set CrazyTimeMode_1_RoundScore 899\n'
    resume_plus_one 5
    printf 'cell 2 2\nsettle\nwait 2\nSHOT\n'
}
board[crazy_offer_video]=centre
screen_crazy_offer_video() {
    printf 'pref set CrazyTimeMode_1_RoundScore 899\npref set CrazyTimeFirstTime 1\n'
    printf 'pref set CrazyTimeMode_1_ShowFirst 1\n'
    resume_plus_one 5
    printf 'cell 2 2\nsettle\nwait 2\nSHOT\n'
}
board[crazy_running]=centre
screen_crazy_running() {
    printf 'pref set CrazyTimeMode_1_RoundScore 899\n'
    resume_plus_one 5
    printf 'cell 2 2\nsettle\nwait 2\nclick nowatch_Btn\nwait 3\nSHOT\n'
}
board[ad_video]=centre
screen_ad_video() {
    printf 'pref set CrazyTimeMode_1_RoundScore 899\npref set CrazyTimeFirstTime 1\n'
    printf 'pref set CrazyTimeMode_1_ShowFirst 1\n'
    resume_plus_one 5
    printf 'cell 2 2\nsettle\nwait 2\nclick watch_Btn\nwait 1\nSHOT\n'
}
# The more-games list, served from config/more_games on a loopback port.
extra_options[more_games]="--settings $work/more_games_settings.json"
screen_more_games() { printf 'settle\nwait 1\nclick MoreGameLink\nsettle 5\nwait 1\nSHOT\n'; }
screen_ad_inter() { printf 'settle\nwait 61\n%s\nclick PlayMode1\nwait 1\nSHOT\n' "$tutorials_done"; }
screen_welcome_back() { resume_plus_one 5; printf 'background\nwait 2\nforeground\nwait 0.5\nSHOT\n'; }
end_screen() {  # score best count
    cat <<EOS
$tutorials_done
pref set Model1Score $1
pref set Model1BestScore $2
pref set Model1MaxNum 9
pref set Model1PlayCount 7
pref set Count $3
mode PlusOne
scene End
wait 0.02
SHOT_FIRST
settle
wait 3
SHOT
EOS
}
screen_end_new() { end_screen 4321 4321 1; }
screen_end() { end_screen 1200 4321 1; }
screen_end_rating() { end_screen 1200 4321 6; }

# The dark theme: the same screens with the theme switched on first.
dark_screens=(start setting leaderboards play_PlusOne crazy_offer_video ad_video ad_inter
              welcome_back end_new end_rating more_games)
for screen in "${dark_screens[@]}"; do
    [[ -n ${board[$screen]:-} ]] && board[${screen}_dark]=${board[$screen]}
    eval "screen_${screen}_dark() { printf 'pref set DarkTheme 1\nscene Start\nsettle\n'; screen_$screen; }"
done

all_screens=(start start_stats leaderboards setting)
for entry in "${modes[@]}"; do all_screens+=("play_${entry%%:*}"); done
for entry in "${modes[@]}"; do all_screens+=("teach_${entry%%:*}"); done
all_screens+=(restart tools scissors empty_stock revive crazy_offer crazy_offer_video crazy_running ad_video
              ad_inter welcome_back end_new end end_rating more_games)
for screen in "${dark_screens[@]}"; do all_screens+=("${screen}_dark"); done
read -r -a screens <<<"${SCREENS:-${all_screens[*]}}"

shoot() {  # screen lang size
    local screen=$1 lang=$2 size=$3
    local name="${screen}_${lang}_${size}"
    local dir="$work/$name"
    mkdir -p "$dir"
    if [[ -n ${board[$screen]:-} ]]; then
        mkdir -p "$dir/data"
        write_board "$dir/data" "${board[$screen]}"
    fi
    "screen_$screen" | sed -e "s|^SHOT_FIRST\$|screenshot $out/first/$name.png|" \
        -e "s|^SHOT\$|screenshot $out/$name.png|" >"$dir/script.txt"
    # shellcheck disable=SC2086
    if ! "$program" --headless --data-dir "$dir/data" --seed 7 --lang "$lang" \
        ${size_options[$size]} ${extra_options[${screen%_dark}]:-} \
        --script "$dir/script.txt" >"$dir/log.txt" 2>&1; then
        echo "failed: $name (see below)" >&2
        tail -5 "$dir/log.txt" >&2
        return 1
    fi
}

# A loopback server for the more-games list (stopped on exit).
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$root/config/more_games" "$port" \
    >"$work/http.log" 2>&1 &
server=$!
disown "$server"  # not one of the screenshot jobs waited for below
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
python3 - "$root/config/settings.json" "$work/more_games_settings.json" "$port" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1]))
base = "http://127.0.0.1:" + sys.argv[3] + "/"
settings["moreGamesUrl"] = base + "moregame.json"
settings["iconServerUrl"] = base
json.dump(settings, open(sys.argv[2], "w"))
PY

mkdir -p "$out/first"
failed=0
for screen in "${screens[@]}"; do
    for lang in "${langs[@]}"; do
        for size in "${sizes[@]}"; do
            while (($(jobs -rp | wc -l) >= jobs)); do wait -n || failed=1; done
            shoot "$screen" "$lang" "$size" &
        done
    done
done
while (($(jobs -rp | wc -l) > 0)); do wait -n || failed=1; done
rmdir "$out/first" 2>/dev/null || true

if [[ -x $sheet_tool ]]; then
    mkdir -p "$out/sheets"
    for screen in "${screens[@]}"; do
        pictures=()
        for lang in "${langs[@]}"; do
            for size in "${sizes[@]}"; do
                [[ -f $out/${screen}_${lang}_${size}.png ]] && pictures+=("$out/${screen}_${lang}_${size}.png")
            done
        done
        ((${#pictures[@]})) && "$sheet_tool" "$out/sheets/$screen.png" "${pictures[@]}"
    done
else
    echo "no contact sheets: build the contact_sheet target for them" >&2
fi
echo "screenshots in $out"
exit "$failed"
