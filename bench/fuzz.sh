#!/usr/bin/env bash
# Runs every libFuzzer target for a while (clang, ASan + UBSan), each on a
# scratch copy of its seed corpus; prints executions and findings.
# Usage: bench/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
dir=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMBLOOM_LIBFUZZER=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -g" \
    >/dev/null
targets=(board_file settings_file ad_items download_handler)
cmake --build "$dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-4}" --target "${targets[@]/#/fuzz_}"
status=0
for t in "${targets[@]}"; do
    work=$(mktemp -d)
    cp -r "tests/fuzz/corpus/$t/." "$work/"
    if "$dir/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/$t-" \
        "$work" >"$dir/$t.log" 2>&1; then
        result=clean
    else
        result="FINDING (see $dir/$t.log and $dir/$t-*)"
        status=1
    fi
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/$t.log")
    echo "$t: ${execs:-?} executions in ${seconds} s, $result"
    rm -rf "$work"
done
exit $status
