#!/usr/bin/env bash
# `numbloom sim` with one seed plays the same games in two runs of the
# program (everything but the real time matches), and another seed plays
# other games.
# Usage: sim_seed_repeats.sh PROGRAM
set -euo pipefail
program=$1
games() {
  "$program" sim --mode "$1" --games 2 --seed "$2" --json 2>/dev/null |
    python3 -c 'import json, sys
for m in json.load(sys.stdin)["modes"]:
    m.pop("realSeconds"); m.pop("speed")
    print(json.dumps(m, sort_keys=True))'
}
for mode in AddThree MergeSeven TwoN; do
  first=$(games "$mode" 11)
  again=$(games "$mode" 11)
  other=$(games "$mode" 12)
  [ -n "$first" ] || { echo "$mode: no report" >&2; exit 1; }
  [ "$first" = "$again" ] || { echo "$mode: seed 11 played other games the second time" >&2; echo "$first" >&2; echo "$again" >&2; exit 1; }
  [ "$first" != "$other" ] || { echo "$mode: seeds 11 and 12 played the same games" >&2; exit 1; }
done
echo "same seed, same games"
