#include "modes/make_ten/ten_init_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/resources_manager.hpp"
#include "core/saving.hpp"
#include "core/tool_utility.hpp"
#include "core/ui_utility.hpp"
#include "modes/make_ten/ten_ctrl_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "play_screen/play_scene_style.hpp"
#include "play_screen/two_mode_screen.hpp"

TenInitManager* TenInitManager::Instance = nullptr;

namespace {

using GM = GlobalManager;

// The light cream face carries a dark number.
constexpr int kLightPicture = 11;

}  // namespace

void TenInitManager::Awake() {
    CommonInitManager::Awake();
    Instance = this;
    LoadAtlas();
}

void TenInitManager::Start() {
    if (auto* screen = play_screen::TwoModeScreen::Instance()) screen->HideTheSumArea();
    InitPanel();
}

void TenInitManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    CommonInitManager::OnDestroy();
}

make_ten::Numbers TenInitManager::Numbers() const {
    make_ten::Numbers numbers{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            engine::GameObject* tile = ChessArray[i][j];
            const Chess* chess = ChessOf(tile);
            numbers[i][j] = chess && tile->activeSelf() ? chess->RealNum : 0;
        }
    }
    return numbers;
}

void TenInitManager::AssignSprite(engine::GameObject& object) {
    Chess* chess = ChessOf(&object);
    if (!chess) return;
    const std::optional<int> picture = make_ten::SpriteNumberOf(chess->RealNum);
    if (!picture) return;
    engine::SpriteRenderer* sprite = PictureOf(&object);
    engine::TextMesh* text = NumberTextOf(&object);
    if (*picture == 0) {
        chess->ShowNum = 0;
        chess->SpriteNumber = 0;
        if (sprite) {
            sprite->sprite.clear();
            sprite->color = empColor;
        }
        if (text) text->text.clear();
        return;
    }
    chess->SpriteNumber = *picture;
    UIUtility::ChangeShowNumAndLimitFontSize(object);
    if (sprite) {
        sprite->sprite = ResourcesManager::GetImageByFileName(SpriteArray, *picture);
        sprite->color = engine::Color::White();
    }
    if (text) {
        text->color = *picture == kLightPicture ? play_screen::style::kInk : engine::Color::White();
    }
}

void TenInitManager::InitPanel() {
    if (built_ || !Prefab) return;
    built_ = true;
    const bool saved = engine().prefs().GetInt(GM::ModeTenInit) == 1;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) InitChess(i, j, saved);
    }
    AssignNeighbor();
    if (saved && RestoreSavedBoard()) return;
    if (saved) {
        // The screen showed the saved game's values; this is a new game.
        if (auto* screen = play_screen::TwoModeScreen::Instance()) screen->ResetGameValues();
    }
    StartFreshBoard();
}

bool TenInitManager::RestoreSavedBoard() {
    if (!Saving::RestoreBoard(GM::ModeTenInit, GM::ModeTenfile, ChessArray)) return false;
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            const Chess* chess = ChessOf(tile);
            if (!chess || chess->RealNum < 1) {
                // A Make Ten board is full between moves; one with holes cannot be played.
                spdlog::warn("saved Make Ten board has an empty cell; starting a fresh game");
                engine().prefs().SetInt(GM::ModeTenInit, 0);
                return false;
            }
        }
    }
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) AssignSprite(*tile);
    }
    GM::Instance().CanPressUI = true;
    if (TenCtrlManager* ctrl = TenCtrlManager::instance) {
        ctrl->SetTouchEnabled(true);
        ctrl->BoardReady();
    }
    return true;
}

void TenInitManager::StartFreshBoard() {
    _initNumber = make_ten::kInitNumber;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            engine::GameObject* tile = ChessArray[i][j];
            if (!tile) continue;
            // A saved layout that could not be restored drops in like a fresh one.
            tile->SetLocalPosition(
                {Start_x + ColSpace * static_cast<float>(i), Start_y, StartMoveZ[j]});
            InitAssignNumber(*tile);
        }
    }
    GM::Instance().CanPressUI = false;
    TenCtrlManager* ctrl = TenCtrlManager::instance;
    ToolUtility::MoveChess(ChessArray, GM::ModeTenfile, GM::ModeTenInit,
                           ctrl ? &ctrl->gameObject() : nullptr);
    if (ctrl) ctrl->BoardReady();
}

void TenInitManager::InitChess(int i, int j, bool savedGame) {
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

void TenInitManager::InitAssignNumber(engine::GameObject& object) {
    Chess* chess = ChessOf(&object);
    if (!chess) return;
    chess->RealNum = make_ten::InitAssignNumber(
        _initNumber, [this](int a, int b) { return engine().random().Range(a, b); });
    AssignSprite(object);
}

void TenInitManager::AssignNeighbor() {
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            if (Chess* chess = ChessOf(tile)) chess->AssignNeighbor(false, ChessArray);
        }
    }
}
