#pragma once
// The tools' bookkeeping as plain values: stored keys per mode, analytics
// contents, the per-game charge and the video cooldown clock. Modes are the
// stored `Mode` values (1 PlusOne … 6 TwoN); anything else is "no mode".
#include <string>

namespace tools {

// Which tool the player holds; the numbers are those of `ToolSelect`.
enum class Tool { Sccior = 0, Freash = 1, NextOne = 2, None = 3 };

// Stock key shared by all modes ("TotalPut", "TotalFreash", "TotalNextOne"); "" for None.
const char* StockKey(Tool tool);
// Per-game scissors and refresh keys of a mode ("Model1PutoffCount", …); "" outside 1–6.
const char* ScciorKeyOf(int mode);
const char* FreashKeyOf(int mode);
// Two-digit mode index of the analytics names ("01" … "20"); "" outside 1–6.
const char* ModeIndexOf(int mode);

// Content reported when a tool is used ("Scissors_01", "Refresh_07"); "" when nothing is reported.
std::string ToolUseContent(Tool tool, int mode);
// Content reported when a video grants a tool ("GetScissors_01", "GetNextOne_07"); "" for None.
std::string ToolVideoContent(Tool tool, int mode);

// Stock given by a tool video (set, not added).
inline constexpr int kVideoStock = 2;
// Seconds between two tool videos.
inline constexpr int kVideoCooldown = 60;

// One use charged to a per-game count: what the count becomes and whether the
// tool's button goes off for the rest of the game. A count never goes below 0.
struct PerGameCharge {
    int count = 0;
    bool disableButton = false;
};
PerGameCharge ChargePerGame(int count);
// A resumed game keeps a tool's button off once its per-game count is used up.
inline bool ToolButtonOff(int perGameCount) { return perGameCount <= 0; }

// What the free panel shows for the video refill.
struct CooldownView {
    bool videoOffered = false;  // video icon shown and watch button enabled
    std::string clock;          // "mm:ss" left while waiting, "" when offered
    // The stored time lies ahead of the clock (clock set back): the caller
    // stores `now` so the wait never exceeds one cooldown.
    bool restamp = false;
};
// lastVideo: stored "VideoTimeAboutFreash"; now: seconds since 2018 on the local clock.
CooldownView Cooldown(int lastVideo, int now);
// Seconds as "{0:d2}:{1:d2}" (minutes, seconds).
std::string ClockText(int seconds);

// The idle hint pulses the tool buttons at 20, 40, 60 … whole seconds idle.
inline constexpr int kShakeTipEvery = 20;
inline bool ShakeTipDue(int idleSeconds, bool started) {
    return idleSeconds >= kShakeTipEvery && idleSeconds % kShakeTipEvery == 0 && !started;
}
// Idle seconds from idleSeconds to the next pulse's moment.
double SecondsToNextShakeTip(double idleSeconds);

}  // namespace tools
