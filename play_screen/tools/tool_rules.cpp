#include "play_screen/tools/tool_rules.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace tools {

namespace {
constexpr std::array<const char*, 6> kScciorKeys = {"Model1PutoffCount", "Model2PutoffCount",
                                                    "Model3PutoffCount", "ModeSevenSccior",
                                                    "ModeTenSccior",     "ModeTwonSccior"};
constexpr std::array<const char*, 6> kFreashKeys = {"Model1FreashCount", "Model2FreashCount",
                                                    "Model3FreashCount", "ModeSevenFreash",
                                                    "ModeTenFreash",     "ModeTwonFreash"};
constexpr std::array<const char*, 6> kModeIndex = {"01", "02", "03", "07", "10", "20"};

bool InRange(int mode) { return mode >= 1 && mode <= 6; }
}  // namespace

const char* StockKey(Tool tool) {
    switch (tool) {
        case Tool::Sccior:
            return "TotalPut";
        case Tool::Freash:
            return "TotalFreash";
        case Tool::NextOne:
            return "TotalNextOne";
        case Tool::None:
            break;
    }
    return "";
}

const char* ScciorKeyOf(int mode) { return InRange(mode) ? kScciorKeys[mode - 1] : ""; }
const char* FreashKeyOf(int mode) { return InRange(mode) ? kFreashKeys[mode - 1] : ""; }
const char* ModeIndexOf(int mode) { return InRange(mode) ? kModeIndex[mode - 1] : ""; }

std::string ToolUseContent(Tool tool, int mode) {
    if (!InRange(mode)) return "";
    if (tool == Tool::Sccior) return std::string("Scissors_") + ModeIndexOf(mode);
    if (tool == Tool::Freash) return std::string("Refresh_") + ModeIndexOf(mode);
    return "";
}

std::string ToolVideoContent(Tool tool, int mode) {
    if (tool == Tool::NextOne) return "GetNextOne_07";
    if (!InRange(mode)) return "";
    if (tool == Tool::Sccior) return std::string("GetScissors_") + ModeIndexOf(mode);
    if (tool == Tool::Freash) return std::string("GetRefresh_") + ModeIndexOf(mode);
    return "";
}

PerGameCharge ChargePerGame(int count) {
    if (count <= 1) return {0, true};
    return {count - 1, false};
}

std::string ClockText(int seconds) {
    seconds = std::max(0, seconds);
    return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

CooldownView Cooldown(int lastVideo, int now) {
    CooldownView view;
    if (lastVideo > now) {
        // A clock set back (or a time zone change) must not lock the video out for hours.
        view.restamp = true;
        lastVideo = now;
    }
    if (static_cast<long long>(lastVideo) + kVideoCooldown < now) {
        view.videoOffered = true;
        return view;
    }
    view.clock = ClockText(lastVideo - now + kVideoCooldown);
    return view;
}

}  // namespace tools
