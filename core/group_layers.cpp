/*
 * Spreads breadth first from a group's first tile, so each tile reached gets its shortest distance
 * through the group, and counts the layers: a row of three gives steps 0, 1, 2 and three layers.
 */
#include "core/group_layers.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace board_value {

std::vector<int> LayerSteps(const std::vector<Cell>& group) {
    std::vector<int> steps(group.size(), -1);
    if (group.empty()) return steps;
    steps[0] = 0;
    std::vector<std::size_t> layer{0};
    std::vector<std::size_t> rest;
    for (std::size_t k = 1; k < group.size(); ++k) rest.push_back(k);
    for (int step = 1; !layer.empty(); ++step) {
        std::vector<std::size_t> next;
        for (std::size_t a : layer) {
            for (std::size_t b : rest) {
                if (steps[b] < 0 && ShareSide(group[a], group[b])) {
                    steps[b] = step;
                    next.push_back(b);
                }
            }
        }
        // Erased only after the whole layer is scanned, because the loops above iterate over rest.
        std::erase_if(rest, [&](std::size_t b) { return steps[b] >= 0; });
        layer = std::move(next);
    }
    return steps;
}

int LayerCount(const std::vector<int>& steps) {
    if (steps.empty()) return 0;
    return *std::max_element(steps.begin(), steps.end()) + 1;
}

}  // namespace board_value
