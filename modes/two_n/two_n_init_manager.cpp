#include "modes/two_n/two_n_init_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/resources_manager.hpp"
#include "core/saving.hpp"
#include "core/tool_utility.hpp"
#include "core/ui_utility.hpp"
#include "modes/two_n/two_n_ctrl_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "play_screen/play_scene_style.hpp"
#include "play_screen/two_mode_screen.hpp"

TwoNInitManager* TwoNInitManager::Instance = nullptr;

namespace {

using GM = GlobalManager;

// The light cream face (2048) carries a dark number.
constexpr int kLightPicture = 11;

}  // namespace

void TwoNInitManager::Awake() {
    CommonInitManager::Awake();
    Instance = this;
    LoadAtlas();
}

void TwoNInitManager::Start() {
    if (auto* screen = play_screen::TwoModeScreen::Instance()) screen->HideTheSumArea();
    InitPanel();
}

void TwoNInitManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    CommonInitManager::OnDestroy();
}

two_n::Numbers TwoNInitManager::Numbers() const {
    two_n::Numbers numbers{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            const Chess* chess = ChessOf(ChessArray[i][j]);
            numbers[i][j] = chess ? chess->RealNum : 0;
        }
    }
    return numbers;
}

void TwoNInitManager::AssignSprite(engine::GameObject& object) {
    Chess* chess = ChessOf(&object);
    if (!chess) return;
    engine::SpriteRenderer* sprite = PictureOf(&object);
    engine::TextMesh* text = NumberTextOf(&object);
    if (chess->RealNum <= 0) {
        chess->ShowNum = 0;
        chess->SpriteNumber = 0;
        if (sprite) sprite->sprite.clear();
        if (text) text->text.clear();
        return;
    }
    UIUtility::ChangeShowNumAndLimitFontSize(object);
    chess->SpriteNumber = two_n::SpriteNumberOf(chess->RealNum);
    std::string picture = ResourcesManager::GetImageByFileName(SpriteArray, chess->SpriteNumber);
    // A number beyond the sheet still shows its number, on the last face.
    if (picture.empty() && !SpriteArray.empty()) picture = SpriteArray.back();
    if (sprite) sprite->sprite = picture;
    if (text) {
        text->color = chess->SpriteNumber == kLightPicture ? play_screen::style::kInk
                                                           : engine::Color::White();
    }
}

void TwoNInitManager::InitPanel() {
    if (built_ || !Prefab) return;
    built_ = true;
    const bool saved = engine().prefs().GetInt(GM::ModeTwonInit) == 1;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) CreateChess(i, j, saved);
    }
    AssignNeighbor();
    if (saved && RestoreSavedBoard()) return;
    if (saved) {
        // The screen showed the saved game's values; this is a new game.
        if (auto* screen = play_screen::TwoModeScreen::Instance()) screen->ResetGameValues();
    }
    StartFreshBoard();
}

bool TwoNInitManager::RestoreSavedBoard() {
    if (!Saving::RestoreBoard(GM::ModeTwonInit, GM::ModeTwoNfile, ChessArray)) return false;
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            const Chess* chess = ChessOf(tile);
            if (!chess || chess->RealNum < 1) {
                // Every 2N cell holds a number between moves.
                spdlog::warn("saved 2N board has an empty cell; starting a fresh game");
                engine().prefs().SetInt(GM::ModeTwonInit, 0);
                return false;
            }
        }
    }
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) AssignSprite(*tile);
    }
    GM::Instance().CanPressUI = true;
    if (TwoNCtrlManager* ctrl = TwoNCtrlManager::Instance) ctrl->SetTouchEnabled(true);
    return true;
}

void TwoNInitManager::StartFreshBoard() {
    const two_n::Numbers dealt =
        two_n::FreshBoard([this](int a, int b) { return engine().random().Range(a, b); });
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            engine::GameObject* tile = ChessArray[i][j];
            if (!tile) continue;
            // A saved layout that could not be restored drops in like a fresh one.
            tile->SetLocalPosition(
                {Start_x + ColSpace * static_cast<float>(i), Start_y, StartMoveZ[j]});
            if (Chess* chess = ChessOf(tile)) chess->RealNum = dealt[i][j];
            AssignSprite(*tile);
        }
    }
    _initNumber = {};  // every entry dealt
    GM::Instance().CanPressUI = false;
    TwoNCtrlManager* ctrl = TwoNCtrlManager::Instance;
    ToolUtility::MoveChess(ChessArray, GM::ModeTwoNfile, GM::ModeTwonInit,
                           ctrl ? &ctrl->gameObject() : nullptr);
}

void TwoNInitManager::CreateChess(int i, int j, bool savedGame) {
    engine::GameObject& tile = engine().Instantiate(*Prefab, &gameObject());
    tile.SetActive(true);
    const float x = Start_x + ColSpace * static_cast<float>(i);
    if (savedGame) {
        tile.SetLocalPosition(
            {x, Start_y - RowSpace * static_cast<float>(j), Prefab->localPosition().z});
    } else {
        tile.SetLocalPosition({x, Start_y, StartMoveZ[j]});
    }
    ToolUtility::CreateChess(i, j, ChessArray, tile, gameObject());
    tile.SetLocalRotationZ(0.0f);
}

void TwoNInitManager::AssignNeighbor() {
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            if (Chess* chess = ChessOf(tile)) chess->AssignNeighbor(true, ChessArray);
        }
    }
}
