#!/usr/bin/env bash
# Paint time of a busy play screen (30 tiles, 40 texts, 3 particle bursts)
# at 450 x 800 with SDL's software renderer.
# Usage: paint_time.sh [path/to/desktop_tests]
here=$(cd "$(dirname "$0")" && pwd)
tests=${1:-$here/../build/release/desktop_tests}
"$tests" --gtest_filter='BusyScene.*' | grep 'busy scene:'
