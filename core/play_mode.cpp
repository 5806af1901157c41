/*
 * Supplies the answers a mode gives when it overrides nothing, and tracks which mode is active.
 * The number lookups end at a tile's Chess and read 0 without one. A registration puts its mode
 * into GlobalManager, where ActivePlayMode() finds it.
 */
#include "core/play_mode.hpp"

#include "core/chess.hpp"
#include "core/common_init_manager.hpp"
#include "core/global_manager.hpp"

engine::Vec3 PlayMode::CellCenter(int i, int j) const {
    return CommonInitManager::StandardCellCenter(i, j);
}

int PlayMode::CellNumber(int i, int j) const {
    const ChessGrid* board = Board();
    // The range check comes before the indexing, so a cell off the board reads 0 like an empty
    // one.
    if (!board || i < 0 || i >= kBoardColumns || j < 0 || j >= kBoardRows) return 0;
    const Chess* chess = ChessOf((*board)[i][j]);
    return chess ? chess->RealNum : 0;
}

int PlayMode::TileNumberForEnd(const engine::GameObject& tile) const {
    const Chess* chess = ChessOf(const_cast<engine::GameObject*>(&tile));
    return chess ? chess->RealNum : 0;
}

bool PlayMode::Place(int, int, std::string& error) {
    error = "no piece to place in this scene";
    return false;
}

bool PlayMode::Turn(std::string& error) {
    error = "no piece to turn in this scene";
    return false;
}

PlayModeRegistration::~PlayModeRegistration() { Release(); }

void PlayModeRegistration::Register(PlayMode& mode) {
    // Clears the mode held so far first, since mode_ can remember only one.
    Release();
    mode_ = &mode;
    GlobalManager::SetActiveMode(&mode);
}

void PlayModeRegistration::Release() {
    // A later mode may have registered meanwhile; leave it in place.
    if (mode_ && GlobalManager::activeMode() == mode_) GlobalManager::SetActiveMode(nullptr);
    mode_ = nullptr;
}

PlayMode* ActivePlayMode() { return GlobalManager::activeMode(); }
