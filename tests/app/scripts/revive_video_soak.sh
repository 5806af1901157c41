#!/usr/bin/env bash
# The long revive-video soak: GAMES games (default 200) through the program,
# headless, menu -> Plus One with revive videos at about 20 s and 50 s -> end
# screen, the sandbox networks in turn; every watched video must pay.
#   tests/app/scripts/revive_video_soak.sh [GAMES] [BUILD_DIR]
set -euo pipefail
games="${1:-200}"
build="${2:-$(dirname "$0")/../../../build/release}"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}"
cmake --build "$build" --target app_tests
start=$(date +%s)
NUMBLOOM_REVIVE_SOAK_GAMES="$games" "$build/app_tests" \
    --gtest_filter='ReviveVideoSoak.EveryWatchedVideoPays' 2>/dev/null |
    grep -E 'revive soak:|OK|FAILED|Failure|Which is|trace|taps at'
echo "wall time: $(($(date +%s) - start)) s"
