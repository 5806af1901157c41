/*
 * Answers questions about the tools from the arguments and the game-wide key table, keeping no
 * state of its own. The stock keys, analytics contents and charges come back as plain values, and
 * writing them anywhere is left to the caller. The two timing functions likewise take the time as
 * a parameter, so the same input gives the same answer.
 */
#include "play_screen/tools/tool_rules.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/global_manager.hpp"

namespace tools {

namespace {
// The keys live in the game-wide table; 1..6 are the stored mode values.
const GlobalManager::ModeKeys* KeysOf(int mode) {
    return GlobalManager::KeysOf(static_cast<GlobalManager::Mode>(mode));
}

// A null entry from the table is the range test itself, so the key getters dereference KeysOf only
// after it.
bool InRange(int mode) { return KeysOf(mode) != nullptr; }
}  // namespace

const char* StockKey(Tool tool) {
    switch (tool) {
        case Tool::Sccior:
            return GlobalManager::Sccior;
        case Tool::Freash:
            return GlobalManager::Freash;
        case Tool::NextOne:
            return GlobalManager::NextOne;
        case Tool::None:
            break;
    }
    return "";
}

const char* ScciorKeyOf(int mode) { return InRange(mode) ? KeysOf(mode)->Sccior : ""; }
const char* FreashKeyOf(int mode) { return InRange(mode) ? KeysOf(mode)->Freash : ""; }
const char* ModeIndexOf(int mode) { return InRange(mode) ? KeysOf(mode)->Index : ""; }

std::string ToolUseContent(Tool tool, int mode) {
    if (!InRange(mode)) return "";
    if (tool == Tool::Sccior) return std::string("Scissors_") + ModeIndexOf(mode);
    if (tool == Tool::Freash) return std::string("Refresh_") + ModeIndexOf(mode);
    return "";
}

std::string ToolVideoContent(Tool tool, int mode) {
    // Handled ahead of the mode check because this content does not depend on the mode.
    if (tool == Tool::NextOne) return "GetNextOne_07";
    if (!InRange(mode)) return "";
    if (tool == Tool::Sccior) return std::string("GetScissors_") + ModeIndexOf(mode);
    if (tool == Tool::Freash) return std::string("GetRefresh_") + ModeIndexOf(mode);
    return "";
}

PerGameCharge ChargePerGame(int count) {
    // The last use and an already empty count end alike: 1 or 0 gives 0 with the button off, while
    // 3 gives 2 with it on.
    if (count <= 1) return {0, true};
    return {count - 1, false};
}

std::string ClockText(int seconds) {
    seconds = std::max(0, seconds);
    return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

double SecondsToNextShakeTip(double idleSeconds) {
    const double idle = std::max(0.0, idleSeconds);
    // The next multiple lies strictly ahead: 45 idle seconds give 20 × 3 = 60, so 15 remain, and
    // exactly 20 gives 20, not 0.
    const double next = kShakeTipEvery * (std::floor(idle / kShakeTipEvery) + 1.0);
    return next - idle;
}

CooldownView Cooldown(int lastVideo, int now) {
    CooldownView view;
    if (lastVideo > now) {
        // A clock set back (or a time zone change) must not lock the video out for hours.
        view.restamp = true;
        lastVideo = now;
    }
    // Widened so that the sum cannot overflow int. The comparison is strict: with lastVideo 100,
    // the time 160 still waits at "00:00" and 161 offers the video.
    if (static_cast<long long>(lastVideo) + kVideoCooldown < now) {
        view.videoOffered = true;
        return view;
    }
    // Here the difference lies between 0 and 60: lastVideo 100 and now 130 leave "00:30".
    view.clock = ClockText(lastVideo - now + kVideoCooldown);
    return view;
}

}  // namespace tools
