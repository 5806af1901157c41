/*
 * Builds the 5 × 5 board of tiles, fills it from the saved game or with a fresh draw, and keeps
 * each tile's look in step with its number. The Chess record on each tile holds the number:
 * Numbers reads the records into a plain board for the rules, and ShowNumbers writes such a board
 * back. Building happens in Awake; input opens later, through CanPress, after a delay begun in
 * Start. A saved board that cannot be used falls through to the same path as a new game.
 */
#include "modes/add_three/three_init_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/resources_manager.hpp"
#include "core/saving.hpp"
#include "core/tool_utility.hpp"
#include "core/ui_utility.hpp"
#include "modes/add_three/three_ctrl_manager.hpp"
#include "modes/add_three/three_ui_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "play_screen/crazy_time/plain_sprite.hpp"

ThreeInitManager* ThreeInitManager::Instance = nullptr;

namespace {

using GM = GlobalManager;

engine::Color ToEngine(add_three::Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

std::vector<std::string> TileAtlas(engine::Engine& engine) {
    std::vector<std::string> sprites;
    const std::string sheet = GM::AtlasPath;
    for (const std::string& name : engine.resources().SheetSprites(sheet)) {
        sprites.push_back(sheet + "/" + name);
    }
    // A sheet that lists no sprites still gets names, the sheet path followed by /1 to /11, so
    // picture lookups have a list to work on.
    if (sprites.empty()) {
        // The sheet's pictures are named after the numbers they stand for.
        for (int k = 1; k <= 11; ++k) sprites.push_back(sheet + "/" + std::to_string(k));
    }
    return sprites;
}

void ThreeInitManager::Awake() {
    CommonInitManager::Awake();
    Instance = this;
    // The sprite list must be filled before InitPanel, because numbering a tile there also looks
    // up its picture.
    m_sprite = TileAtlas(engine());
    // The board exists before the play screen announces its first number.
    InitPanel();
}

void ThreeInitManager::Start() {
    if (ThreeUIManager* ui = ThreeUIManager::Instance) ui->UpdateToolButtons();
    Invoke("CanPress", add_three::kButtonsDelay, [this] { CanPress(); });
}

void ThreeInitManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    CommonInitManager::OnDestroy();
}

int ThreeInitManager::Draw(int a, int b) { return engine().random().Range(a, b); }

void ThreeInitManager::AssignSpriteByNumber(engine::GameObject& chess) {
    Chess* record = ChessOf(&chess);
    if (!record) return;
    // The look is derived from RealNum alone, so calling this again with an unchanged number gives
    // the same tile.
    const add_three::Look look = add_three::LookOf(record->RealNum);
    record->SpriteNumber = look.spriteNumber;
    if (engine::SpriteRenderer* picture = PictureOf(&chess)) {
        // An empty cell shows a plain slot in the empty colour.
        picture->sprite = look.picture > 0
                              ? ResourcesManager::GetImageByFileName(m_sprite, look.picture)
                              : crazy_time::PlainSprite(engine());
        picture->color = look.picture > 0 ? ToEngine(look.tint) : EmptyColor;
    }
    if (look.hasText) {
        UIUtility::ChangeShowNumAndLimitFontSize(chess);
    } else {
        // Pooled copies and cells are reused, so the old text has to be cleared or it would stay
        // on a tile without a number.
        record->ShowNum = 0;
        if (engine::TextMesh* text = NumberTextOf(&chess)) text->text.clear();
    }
    if (engine::TextMesh* text = NumberTextOf(&chess)) {
        text->color = look.hasText ? ToEngine(look.textColor) : m_whiteColor;
    }
}

void ThreeInitManager::SetCell(engine::GameObject& chess, int number) {
    // The number goes in first, since AssignSpriteByNumber reads it back from the record. Writing
    // RealNum without the second call leaves the old picture showing.
    if (Chess* record = ChessOf(&chess)) record->RealNum = number;
    AssignSpriteByNumber(chess);
}

void ThreeInitManager::ScaleOneChess(engine::GameObject& chess) {
    engine::ScaleTo(chess, 1.0f, add_three::kNewTileGrow);
}

void ThreeInitManager::CanPress() {
    ThreeCtrlManager* ctrl = ThreeCtrlManager::Instance;
    // A restored board that admits no swipe would never move again: it ends.
    if (ctrl && ctrl->IsOver()) {
        // CheckOver goes to the end screen, and returning here skips the lines that would open
        // input.
        ctrl->CheckOver();
        return;
    }
    GM::Instance().CanPressUI = true;
    if (ctrl) ctrl->SetTouchEnabled(true);
}

void ThreeInitManager::InitPanel() {
    // The board is built once. Without a Prefab the flag stays false, so a later call can still
    // build it.
    if (built_ || !Prefab) return;
    built_ = true;
    const bool saved = engine().prefs().GetInt(GM::ModeThreeInit) == 1;
    for (int i = 0; i < kBoardColumns; ++i) {
        // Tiles for a new game start at scale 0 and grow in; those meant for a saved game start at
        // full size, because the restore path plays no growth.
        for (int j = 0; j < kBoardRows; ++j) CreateChess(i, j, !saved);
    }
    if (saved && RestoreSavedBoard()) return;
    if (saved) {
        // The screen may show the lost game's values: this is a new game.
        if (ThreeUIManager* ui = ThreeUIManager::Instance) {
            ui->FreshGameAfterLostBoard();
            ui->ResetGameValues();
        }
        for (const auto& column : ChessArray) {
            for (engine::GameObject* tile : column) {
                // These tiles were created at full size for a restore that failed. They are shrunk
                // so that ScaleAnimation grows them as in any new game.
                if (tile) tile->SetLocalScale(engine::Vec3{0.0f, 0.0f, 0.0f});
            }
        }
    }
    StartFreshBoard();
}

bool ThreeInitManager::RestoreSavedBoard() {
    if (!Saving::RestoreBoard(GM::ModeThreeInit, GM::ModeThreefile, ChessArray)) return false;
    // The restore has filled the tiles' records; they are read back as plain numbers to be checked
    // before any of them is shown.
    const add_three::Numbers board = Numbers();
    bool negative = false;
    for (const auto& column : board) {
        for (int n : column) negative = negative || n < 0;
    }
    if (negative || add_three::NumberedCount(board) == 0) {
        // No swipe could ever move such a board: the game starts afresh.
        spdlog::warn("saved Add Three board holds no playable tiles; starting a fresh game");
        // The flag is cleared now because StartFreshBoard sets it again only after a successful
        // save. If that save fails, the next start does not try the rejected board again.
        engine().prefs().SetInt(GM::ModeThreeInit, 0);
        return false;
    }
    // Redraws each tile to match its restored number; until this runs, the tiles keep the empty
    // look from CreateChess.
    ShowNumbers(board);
    return true;
}

void ThreeInitManager::StartFreshBoard() {
    // The numbers must be in the tiles before SaveBoard, which stores what ChessArray holds. The
    // flag follows only when the save succeeds, so it does not announce a board that was not
    // written.
    CreateThreeNumber();
    // The game counts as saved from this moment.
    if (SaveBoard()) engine().prefs().SetInt(GM::ModeThreeInit, 1);
    if (ThreeUIManager* ui = ThreeUIManager::Instance)
        ui->SaveNumber(ChessArray, GM::ModeThreeNumber);
    ScaleAnimation();
}

void ThreeInitManager::CreateChess(int i, int j, bool fresh) {
    engine::GameObject& tile = engine().Instantiate(*Prefab, &gameObject());
    tile.SetActive(true);
    const engine::Vec3 at = StandardCellCenter(i, j);
    // The cell centre gives x and y, while the depth comes from the template, so the tiles keep
    // its drawing layer.
    tile.SetLocalPosition({at.x, at.y, Prefab->localPosition().z});
    tile.SetLocalRotationZ(0.0f);
    tile.SetLocalScale(fresh ? engine::Vec3{0.0f, 0.0f, 0.0f} : engine::Vec3::One());
    ToolUtility::CreateChess(i, j, ChessArray, tile, gameObject());
    SetCell(tile, 0);
}

void ThreeInitManager::CreateThreeNumber() {
    ShowNumbers(add_three::FreshBoard([this](int a, int b) { return Draw(a, b); }));
}

engine::GameObject* ThreeInitManager::GetChessFormIndex(int index) const {
    // Indices outside 0..24 give nullptr. Inside, they run down the columns: 7 is column 1, row 2,
    // as 1 × 5 + 2 = 7.
    if (index < 0 || index >= add_three::kCells) return nullptr;
    const add_three::Cell c = add_three::CellOf(index);
    return ChessArray[c.i][c.j];
}

void ThreeInitManager::ScaleAnimation() {
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            // Expects tiles already at scale 0; on full-size tiles the growth would not be seen.
            if (tile) engine::ScaleTo(*tile, 1.0f, add_three::kFreshGrow);
        }
    }
}

add_three::Numbers ThreeInitManager::Numbers() const {
    add_three::Numbers board{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            const Chess* chess = ChessOf(ChessArray[i][j]);
            // A missing tile or record reads as 0, the same as an empty cell, so before the board
            // is built the result is all zeros.
            board[i][j] = chess ? chess->RealNum : 0;
        }
    }
    return board;
}

void ThreeInitManager::ShowNumbers(const add_three::Numbers& board) {
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            if (engine::GameObject* tile = ChessArray[i][j]) SetCell(*tile, board[i][j]);
        }
    }
}

bool ThreeInitManager::SaveBoard() const {
    // Callers get the result of the save; StartFreshBoard relies on it before marking the game as
    // saved.
    return Saving::SavingPanel(ChessArray, GM::ModeThreefile);
}
