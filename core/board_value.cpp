/*
 * Finds the neighbours of a cell and closes the gaps in columns, working on plain values without
 * shared state. Neighbours off the board are dropped, and the rest come in ascending column, then
 * row.
 */
#include "core/board_value.hpp"

#include "core/board_steps.hpp"

namespace board_value {

std::vector<Cell> FourNeighbors(Cell c) {
    std::vector<Cell> out;
    for (Cell n :
         {Cell{c.i - 1, c.j}, Cell{c.i, c.j - 1}, Cell{c.i, c.j + 1}, Cell{c.i + 1, c.j}}) {
        if (OnBoard(n)) out.push_back(n);
    }
    return out;
}

std::vector<Cell> EightNeighbors(Cell c) {
    std::vector<Cell> out;
    for (int di = -1; di <= 1; ++di) {
        for (int dj = -1; dj <= 1; ++dj) {
            const Cell n{c.i + di, c.j + dj};
            if ((di != 0 || dj != 0) && OnBoard(n)) out.push_back(n);
        }
    }
    return out;
}

std::vector<Fall> CloseColumns(Shown& shown) {
    std::vector<Fall> falls;
    for (int i = 0; i < kSize; ++i) {
        // Row 0 needs no visit, having nothing above it. With tiles at rows 1 and 3 and the bottom
        // at 4, the falls are 3 to 4, then 1 to 3.
        for (int j = kSize - 1; j >= 1; --j) {
            if (shown[i][j]) continue;
            for (int k = j - 1; k >= 0; --k) {
                if (!shown[i][k]) continue;
                falls.push_back({{i, k}, {i, j}});
                // Updated at once so that the next open cell up sees the moved tile's old place as
                // free.
                shown[i][j] = true;
                shown[i][k] = false;
                break;
            }
        }
    }
    return falls;
}

}  // namespace board_value
