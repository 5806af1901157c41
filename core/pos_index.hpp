#pragma once
// A cell position on the board.

struct PosIndex {
    int col = 0;
    int row = 0;
    constexpr PosIndex() = default;
    constexpr PosIndex(int col_, int row_) : col(col_), row(row_) {}
    constexpr bool operator==(const PosIndex&) const = default;
};
