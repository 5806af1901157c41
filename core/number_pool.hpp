#pragma once
// Dealing a fresh board out of a fixed pool of numbers.
#include "core/board_value.hpp"

namespace board_value {

// Deals one number out of the pool: an entry a, b is drawn (a first) until
// one not yet dealt (not 0) comes; it is taken and set to 0. A broken random
// source does not hang the deal: after ten thousand misses the first entry
// still in the pool is taken; 0 once the pool is empty.
int DealFromPool(Numbers& pool, const Draw& draw);

}  // namespace board_value
