#!/usr/bin/env bash
# The long durability runs in every mode: the kill test stopping the game at
# every write point and at KILLS random moments (Release build; also the Merge
# Seven game whose sevens blast), and the soak
# of ACTIONS random actions (best on the sanitizer build). Runs JOBS at once
# at low priority and prints one summary line per run; the logs stay in OUT.
# Usage: durability_long.sh RELEASE_NUMBLOOM KILL_SHIM SOAK_NUMBLOOM [KILLS] [ACTIONS] [JOBS] [OUT]
# (defaults: 200 kills, 100000 actions, 3 jobs, a new folder under /tmp)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
release=$(realpath "$1")
shim=$(realpath "$2")
soaked=$(realpath "$3")
kills=${4:-200}
actions=${5:-100000}
jobs=${6:-3}
out=${7:-$(mktemp -d /tmp/numbloom-durability.XXXXXX)}
mkdir -p "$out"
modes="PlusOne MatchTwo AddThree MergeSeven MakeTen TwoN"
{
    for m in $modes MergeSevenBlast; do echo "kill_test.sh $release $shim $kills 1 $m > $out/kill_$m.log 2>&1"; done
    for m in $modes; do echo "soak.sh $soaked $actions 1 $m > $out/soak_$m.log 2>&1"; done
} | nice -n 10 xargs -P "$jobs" -I{} sh -c "cd '$here' && ./{}"
status=0
for m in $modes MergeSevenBlast; do
    for run in kill soak; do
        [ "$run" = soak ] && [ "$m" = MergeSevenBlast ] && continue
        log="$out/${run}_$m.log"
        summary=$(grep -E "^$m: |^actions checked" "$log" | tr '\n' ' ')
        result=$(tail -n 1 "$log")
        echo "$run $m: $summary$result"
        [ "$result" = PASS ] || status=1
    done
done
echo "logs: $out"
exit $status
