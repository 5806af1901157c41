#pragma once
// The waves in which a merging group gathers onto its first tile: each
// tile's distance to it through the group.
#include <vector>

#include "core/board_value.hpp"

namespace board_value {

// Distance of every group tile to the first one (the gathering cell), through
// the group, by layers built in group order; -1 for a tile the group does not
// reach.
std::vector<int> LayerSteps(const std::vector<Cell>& group);
// Number of layers (largest step + 1); 0 for an empty group.
int LayerCount(const std::vector<int>& steps);

}  // namespace board_value
