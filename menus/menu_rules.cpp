/*
 * Plain rules without engine access or stored state: each function works only from its arguments,
 * so the caller has to keep the mode and arrows that come back.
 */
#include "menus/menu_rules.hpp"

#include <algorithm>
#include <cmath>

namespace menus {

std::optional<ModeStep> ChooseMode(bool reserve, int mode, Arrows arrows) {
    if (reserve) {
        if (mode <= kFirstMode || mode > kLastMode) return std::nullopt;
        // Leaving an end re-enables the arrow towards it: from mode 6 a left step gives 5 with
        // right enabled, while from 2 it gives 1 with left disabled.
        ModeStep step{mode - 1, arrows};
        if (step.mode == kFirstMode) {
            step.arrows.left = false;
        } else {
            step.arrows.right = true;
        }
        return step;
    }
    if (mode < kFirstMode || mode >= kLastMode) return std::nullopt;
    ModeStep step{mode + 1, arrows};
    if (step.mode == kLastMode) {
        step.arrows.right = false;
    } else {
        step.arrows.left = true;
    }
    return step;
}

Arrows ArrowsForStoredMode(int mode, Arrows current) {
    if (mode == kFirstMode) current.left = false;
    if (mode == kLastMode) current.right = false;
    return current;
}

Arrows ArrowsForMode(int mode) { return Arrows{mode != kFirstMode, mode != kLastMode}; }

int ScoreFontSize(std::int64_t score) {
    if (score <= 99'999) return 100;
    if (score <= 999'999) return 95;
    if (score <= 9'999'999) return 85;
    if (score <= 99'999'999) return 78;
    if (score <= 999'999'999) return 73;
    return 63;
}

bool ShowNewBadge(std::int64_t score, std::int64_t best) { return score == best; }

bool ShouldAskForRating(bool hasCount, int count, bool hasShowComment) {
    return hasCount && count > 4 && !hasShowComment;
}

int OnTypeScale(int size, int base, int target) {
    if (base <= 0) return target;
    // Example: size 85 with base 100 and target 60 gives 51. The product is taken in double, so it
    // cannot overflow int.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(size) * target / base)));
}

}  // namespace menus
