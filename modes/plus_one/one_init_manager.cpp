#include "modes/plus_one/one_init_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/resources_manager.hpp"
#include "core/saving.hpp"
#include "core/tool_utility.hpp"
#include "core/ui_utility.hpp"
#include "modes/plus_one/one_ctrl_manager.hpp"
#include "modes/plus_one/one_ui_manager.hpp"
#include "modes/plus_one/plus_one_rules.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/store/settings_store.hpp"

OneInitManager* OneInitManager::Instance = nullptr;

void OneInitManager::Awake() {
    CommonInitManager::Awake();
    Instance = this;
    SpriteArray.clear();
    const std::string sheet = GlobalManager::AtlasPath;
    for (const std::string& name : engine().resources().SheetSprites(sheet)) {
        SpriteArray.push_back(sheet + "/" + name);
    }
    if (SpriteArray.empty()) {
        // The sheet's pictures are named after the numbers they show.
        for (int k = 1; k <= 10; ++k) SpriteArray.push_back(sheet + "/" + std::to_string(k));
    }
}

void OneInitManager::Start() { InitPanel(); }

void OneInitManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    CommonInitManager::OnDestroy();
}

int OneInitManager::Draw(int a, int b) { return engine().random().Range(a, b); }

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
    if (built_ || !Prefab) return;
    built_ = true;
    auto& prefs = engine().prefs();
    const bool saved = prefs.GetInt(GlobalManager::ModeOneInit) == 1;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) InitChess(i, j, saved);
    }
    AssignNeighbor();
    if (saved && RestoreSavedBoard()) return;
    StartFreshBoard(saved);
}

bool OneInitManager::RestoreSavedBoard() {
    if (!Saving::RestoreBoard(GlobalManager::ModeOneInit, GlobalManager::ModeOnefile, ChessArray)) {
        return false;
    }
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            const Chess* chess = ChessOf(tile);
            if (!chess || chess->RealNum < 1) {
                // Every Plus One cell holds a number; a board with holes cannot be played.
                spdlog::warn("saved Plus One board has an empty cell; starting a fresh game");
                engine().prefs().SetInt(GlobalManager::ModeOneInit, 0);
                return false;
            }
        }
    }
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) AssignSpriteByNumber(*tile);
    }
    if (OneUI::OneUIManager* ui = OneUI::OneUIManager::Instance) {
        UIUtility::ChangeHealth(ui->oneScene().HealthArr,
                                engine().prefs().GetInt(GlobalManager::ModeOneHealth));
    }
    GlobalManager::Instance().CanPressUI = true;
    if (OneCtrlManager* ctrl = OneCtrlManager::Instance) ctrl->SetTouchEnabled(true);
    return true;
}

void OneInitManager::StartFreshBoard(bool restoreFailed) {
    auto& prefs = engine().prefs();
    plus_one::Numbers numbers{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            engine::GameObject* tile = ChessArray[i][j];
            if (!tile) continue;
            // A saved layout that could not be restored drops in like a fresh one.
            tile->SetLocalPosition(
                {Start_x + ColSpace * static_cast<float>(i), Start_y, StartMoveZ[j]});
            if (Chess* chess = ChessOf(tile)) {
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
    prefs.SetInt(GlobalManager::ModeOneHealth, plus_one::kMaxHealth);
    if (ui) UIUtility::ChangeHealth(ui->oneScene().HealthArr, plus_one::kMaxHealth);
}

void OneInitManager::InitChess(int i, int j, bool savedGame) {
    engine::GameObject& tile = engine().Instantiate(*Prefab, &gameObject());
    tile.SetActive(true);
    const float x = Start_x + ColSpace * static_cast<float>(i);
    if (savedGame) {
        tile.SetLocalPosition(
            {x, Start_y - RowSpace * static_cast<float>(j), Prefab->localPosition().z});
    } else {
        tile.SetLocalPosition({x, Start_y, StartMoveZ[j]});
    }
    tile.SetLocalRotationZ(0.0f);
    ToolUtility::CreateChess(i, j, ChessArray, tile, gameObject());
}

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

void OneInitManager::AssignNeighbor() {
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            if (Chess* chess = ChessOf(tile)) chess->AssignNeighbor(true, ChessArray);
        }
    }
}
