/*
 * Builds the Plus One board once and keeps each tile's picture and text in line with its number.
 * InitPanel makes and links the tiles, then tries the saved board and falls back to fresh random
 * numbers when there is none or it can't be restored. The choice of numbers is left to the
 * plus_one rules, which get Draw as their random source. Controller and UI are reached through
 * their Instance pointers, and the board is still built when either is null.
 */
#include "modes/plus_one/one_init_manager.hpp"

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/resources_manager.hpp"
#include "core/tool_utility.hpp"
#include "core/ui_utility.hpp"
#include "modes/plus_one/one_ctrl_manager.hpp"
#include "modes/plus_one/one_ui_manager.hpp"
#include "modes/plus_one/plus_one_rules.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/store/settings_store.hpp"

OneInitManager* OneInitManager::Instance = nullptr;

namespace {
// The tile pictures "1".."10", named after the numbers they show.
constexpr int kPictures = 10;
}  // namespace

void OneInitManager::Awake() {
    CommonInitManager::Awake();
    Instance = this;
    // Has to be filled before the board is built, since AssignSpriteByNumber looks the pictures up
    // here.
    SpriteArray = TilePictures(kPictures);
}

void OneInitManager::Start() { InitPanel(); }

void OneInitManager::OnDestroy() {
    // Cleared only while it still points here, so destroying an old builder can't wipe the pointer
    // of a newer one.
    if (Instance == this) Instance = nullptr;
    CommonInitManager::OnDestroy();
}

int OneInitManager::Draw(int a, int b) { return engine().random().Range(a, b); }

// RealNum is the input and has to be set first; the picture and text are derived from it.
void OneInitManager::AssignSpriteByNumber(engine::GameObject& chess) {
    Chess* record = ChessOf(&chess);
    if (!record) return;
    record->SpriteNumber = plus_one::SpriteNumberOf(record->RealNum);
    if (auto* picture = PictureOf(&chess)) {
        picture->sprite =
            ResourcesManager::GetImageByFileName(SpriteArray, plus_one::PictureOf(record->RealNum));
    }
    UIUtility::ChangeShowNumAndLimitFontSize(chess);
}

void OneInitManager::InitPanel() {
    // Without a Prefab built_ stays false, so a later call can still build the board.
    if (built_ || !Prefab) return;
    built_ = true;
    auto& prefs = engine().prefs();
    const bool saved = prefs.GetInt(GlobalManager::ModeOneInit) == 1;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) MakeTile(*Prefab, i, j, saved);
    }
    AssignNeighbor();
    // With a saved flag but no restorable board this goes on to StartFreshBoard(true), which also
    // resets the values already on screen.
    if (saved && RestoreSavedBoard()) return;
    StartFreshBoard(saved);
}

bool OneInitManager::RestoreSavedBoard() {
    if (!RestoreFullBoard(GlobalManager::ModeOneInit, GlobalManager::ModeOnefile)) return false;
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) AssignSpriteByNumber(*tile);
    }
    if (OneUI::OneUIManager* ui = OneUI::OneUIManager::Instance) {
        UIUtility::ChangeHealth(ui->oneScene().HealthArr,
                                engine().prefs().GetInt(GlobalManager::ModeOneHealth));
    }
    // A restored board doesn't drop in, so input opens at once; the fresh board closes CanPressUI
    // instead.
    GlobalManager::Instance().CanPressUI = true;
    if (OneCtrlManager* ctrl = OneCtrlManager::Instance) ctrl->SetTouchEnabled(true);
    return true;
}

void OneInitManager::StartFreshBoard(bool restoreFailed) {
    auto& prefs = engine().prefs();
    PlaceForDropIn();
    plus_one::Numbers numbers{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            engine::GameObject* tile = ChessArray[i][j];
            if (!tile) continue;
            if (Chess* chess = ChessOf(tile)) {
                // Cells are filled column by column, so the rule sees the numbers chosen so far
                // and 0 in the rest. For cell (1, 0), column 0 is complete and everything after it
                // is still 0.
                numbers[i][j] = plus_one::AvoidRepeat(numbers, i, j,
                                                      [this](int a, int b) { return Draw(a, b); });
                chess->RealNum = numbers[i][j];
            }
            AssignSpriteByNumber(*tile);
        }
    }
    OneUI::OneUIManager* ui = OneUI::OneUIManager::Instance;
    // The screen showed the saved game's values; this is a new game.
    if (restoreFailed && ui) {
        ui->FreshGameAfterLostBoard();
        ui->ResetGameValues();
    }
    if (ui) ui->SaveNumber(ChessArray, GlobalManager::ModeOneNumber);
    GlobalManager::Instance().CanPressUI = false;
    OneCtrlManager* ctrl = OneCtrlManager::Instance;
    ToolUtility::MoveChess(ChessArray, GlobalManager::ModeOnefile, GlobalManager::ModeOneInit,
                           ctrl ? &ctrl->gameObject() : nullptr);
    // ResetGameValues leaves health alone, so it is refilled here; a stored 0 from the last game
    // would count as health run out in the UI's next update.
    prefs.SetInt(GlobalManager::ModeOneHealth, plus_one::kMaxHealth);
    if (ui) UIUtility::ChangeHealth(ui->oneScene().HealthArr, plus_one::kMaxHealth);
}

// Works on the live tiles rather than a grid being filled; a missing tile counts as 0.
int OneInitManager::AvoidRepeat(int i, int j) {
    plus_one::Numbers numbers{};
    for (int c = 0; c < kBoardColumns; ++c) {
        for (int r = 0; r < kBoardRows; ++r) {
            const Chess* chess = ChessOf(ChessArray[c][r]);
            numbers[c][r] = chess ? chess->RealNum : 0;
        }
    }
    return plus_one::AvoidRepeat(numbers, i, j, [this](int a, int b) { return Draw(a, b); });
}

int OneInitManager::GetDifferentOneNumber(int compareNumber) {
    return plus_one::GetDifferentOneNumber(compareNumber,
                                           [this](int a, int b) { return Draw(a, b); });
}

int OneInitManager::GetDifferentTwoNumber(int firstNumber, int secondNumber) {
    return plus_one::GetDifferentTwoNumber(firstNumber, secondNumber,
                                           [this](int a, int b) { return Draw(a, b); });
}

void OneInitManager::AssignNeighbor() { AssignNeighbors(true); }
