/*
 * Moves the carousel by keeping its offset x apart from its snap target x_aim. XMoveSet and
 * XMoveUp choose the target, XMoveMove shifts the offset directly, and XMoveUpdate closes the gap
 * frame by frame. The last drag step stays in x_v until the release reads and clears it.
 */
#include "velkolib/frame/rect_move.hpp"

#include <algorithm>
#include <limits>

namespace VelkoLib {

namespace {
// Products of pixels and 65536 outgrow int for long carousels; they are
// worked out wide and kept within int.
int ToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
std::int64_t Fixed(std::int64_t px) { return px * RectMove::kOne; }
}  // namespace

void RectMove::XMoveSet(int num, int num_max, int step, bool isLoop) {
    x_step = step;
    x_num_max = num_max;
    loop = isLoop;
    const std::int64_t aim =
        std::min(Fixed(std::int64_t{num} * step), Fixed(std::int64_t{num_max} * step));
    x_aim = ToInt(aim);
    x = ToInt(aim - Fixed(step) / 2);
}

void RectMove::XMoveInto() { x = x_aim; }

void RectMove::XMoveUpdate() {
    const std::int64_t limit = Fixed(SELECT_MAX);
    // The distance is limited before it is quartered, so a frame moves at most 162.5 px. A
    // positive distance below 4 units shifts to 0, so a glide upwards can stop 3 units short.
    const std::int64_t d = std::clamp<std::int64_t>(std::int64_t{x_aim} - x, -limit, limit);
    // An arithmetic shift: rounds towards minus infinity.
    x = ToInt(x + (d >> 2));
}

void RectMove::XMoveMove(int x_derta) {
    x = ToInt(x - Fixed(x_derta));
    x_v = x_derta;
}

void RectMove::XMoveUp() {
    const std::int64_t t = Fixed(x_step / 7);
    const std::int64_t off = std::int64_t{x} - x_aim;
    std::int64_t aim = x_aim;
    // With a 1220 px step the threshold is 174 px: released at 300 px with target 0, the new
    // target is 1220 px.
    if (off > t || x_v < -10) {
        aim += Fixed(x_step);
    } else if (off < -t || x_v > 10) {
        aim -= Fixed(x_step);
    }
    if (!loop) {
        // Targets run negative: five items 1220 px apart allow -4880 to 0 px.
        const std::int64_t first =
            std::min<std::int64_t>(-Fixed(std::int64_t{std::max(x_num_max - 1, 0)} * x_step), 0);
        aim = std::clamp<std::int64_t>(aim, first, 0);
    }
    x_aim = ToInt(aim);
    x_v = 0;
}

}  // namespace VelkoLib
