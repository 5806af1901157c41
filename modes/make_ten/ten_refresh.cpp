// The refresh on the Make Ten board: every tile shrinks, the numbers are
// reshuffled with a set summing to ten (or an equal pair of tens) moved to
// the front, the tiles grow back, and the game ends if no move is left.
#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/saving.hpp"
#include "modes/make_ten/make_ten_search.hpp"
#include "modes/make_ten/ten_ctrl_manager.hpp"
#include "modes/make_ten/ten_init_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/tools/refresh_shuffle.hpp"

namespace {

using GM = GlobalManager;

constexpr float kShrinkTime = 0.2f;
constexpr float kGrowTime = 0.2f;
constexpr int kLastTile = kBoardColumns * kBoardRows - 1;

CommonUIManager* Shell() {
    auto* screen = play_screen::TwoModeScreen::Instance();
    return screen ? &screen->Shell() : nullptr;
}

}  // namespace

void TenCtrlManager::Refresh() {
    const ChessGrid* board = Board();
    CommonUIManager* ui = Shell();
    if (!board || !ui) return;
    StopTipEffect();
    tip.Stop();
    ui->SetDataChange(GM::ModeTenFreash);
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            if (engine::GameObject* tile = (*board)[i][j]) ModeTenFreash(*tile, i * kBoardRows + j);
        }
    }
}

void TenCtrlManager::ModeTenFreash(engine::GameObject& tile, int count) {
    engine::Tween shrink = engine::ScaleTo(tile, 0.0f, kShrinkTime);
    if (count == kLastTile) shrink.OnComplete([this] { Reshuffle(); });
}

void TenCtrlManager::Reshuffle() {
    const ChessGrid* board = Board();
    if (!board) return;
    const make_ten::Row before = make_ten::ToRow(Numbers());
    const tools::Permutation p = CommonUIManager::RandomIndex();
    make_ten::Row shuffled{};
    for (int k = 0; k < tools::kCells; ++k) shuffled[k] = before[p[k]];
    const make_ten::Numbers after = make_ten::ApplyRefreshGuarantee(make_ten::FromRow(shuffled));
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            engine::GameObject* tile = (*board)[i][j];
            if (!tile) continue;
            if (Chess* chess = ChessOf(tile)) chess->RealNum = after[i][j];
            AssignSprite(*tile);
            ScaleToModeTen(*tile, i * kBoardRows + j);
        }
    }
}

void TenCtrlManager::ScaleToModeTen(engine::GameObject& tile, int count) {
    engine::Tween grow = engine::ScaleTo(tile, 1.0f, kGrowTime);
    if (count == kLastTile) grow.OnComplete([this] { RefreshGrown(); });
}

void TenCtrlManager::RefreshGrown() {
    const ChessGrid* board = Board();
    if (!board) return;
    auto& global = GM::Instance();
    global.SelectTool = GM::ToolSelect::None;
    CommonUIManager* ui = Shell();
    if (IsOver()) {
        // A reshuffle can leave no move at all: the game ends here.
        if (ui) {
            ui->GameOver(GM::ModeTenInit, GM::ModeTenNumber, GM::ModeTenScore, GM::ModeTenBest,
                         *board, LeaderboardId());
            ui->OverAnimation(*board);
        }
        return;
    }
    global.CanPressUI = true;
    SetTouchEnabled(true);
    Saving::SavingPanel(*board, GM::ModeTenfile);
    tipList = make_ten::FindTip(Numbers());
    tip.Start();
}
