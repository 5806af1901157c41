#pragma once
// The start menu's and the end screen's rules as plain computations: arrow
// stepping through the modes, the score's font size, the new-best badge and
// when to ask for a rating.
#include <cstdint>
#include <optional>

namespace menus {

inline constexpr int kFirstMode = 1;  // PlusOne
inline constexpr int kLastMode = 6;   // TwoN

// Whether the carousel's two arrow buttons are enabled.
struct Arrows {
    bool left = true;
    bool right = true;
    bool operator==(const Arrows&) const = default;
};

// One arrow press: the new mode and the arrows after it.
struct ModeStep {
    int mode = kFirstMode;
    Arrows arrows;
};

// ChooseMode: reserve steps left (previous mode), else right. Nothing happens
// (nullopt) at the end of the row or for a value outside the modes.
std::optional<ModeStep> ChooseMode(bool reserve, int mode, Arrows arrows);

// Arrows once a stored mode is shown: the first mode disables left, the last
// disables right, the others keep the arrows as they are.
Arrows ArrowsForStoredMode(int mode, Arrows current);

// Arrows for a mode chosen afresh (first start, server default): each arrow is
// enabled exactly when there is a mode on its side.
Arrows ArrowsForMode(int mode);

// The statistics' font-size steps (ChangeMainUIFontsize, the score's steps)
// start at these sizes for short numbers.
inline constexpr int kBestStepBase = 80;
inline constexpr int kLargestStepBase = 38;
inline constexpr int kScoreStepBase = 100;
// A stepped size carried onto the type scale: base becomes target and the
// smaller steps for longer numbers shrink in proportion (never below 1).
int OnTypeScale(int size, int base, int target);

// Font size of the end screen's score text for a score.
int ScoreFontSize(std::int64_t score);

// The new-best badge shows when the finished game's score is the best score.
bool ShowNewBadge(std::int64_t score, std::int64_t best);

// The rating prompt opens after more than four games started since the last
// refusal, until the player has agreed once.
bool ShouldAskForRating(bool hasCount, int count, bool hasShowComment);

}  // namespace menus
