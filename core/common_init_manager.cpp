#include "core/common_init_manager.hpp"

#include "core/chess.hpp"

int CommonInitManager::CellNumber(int i, int j) const {
    if (i < 0 || i >= kBoardColumns || j < 0 || j >= kBoardRows) return 0;
    const Chess* chess = ChessOf(ChessArray[i][j]);
    return chess ? chess->RealNum : 0;
}

void CommonInitManager::Awake() { current_ = this; }

void CommonInitManager::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}
