/*
 * Creates Match Two's tiles once and fills them from the saved game or with a fresh deal.
 * InitPanel makes the tiles and links neighbours, then tries the saved board and falls back to
 * dealing when there is none or it cannot be restored. A tile's RealNum is the source of truth:
 * code that changes it calls AssignSpriteByNumber afterwards to refresh the look. BoardNumbers
 * hands the same numbers to the rules as a plain grid.
 */
#include "modes/match_two/two_init_manager.hpp"

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/resources_manager.hpp"
#include "core/tool_utility.hpp"
#include "core/ui_utility.hpp"
#include "modes/match_two/engine_draw.hpp"
#include "modes/match_two/two_ctrl_manager.hpp"
#include "modes/match_two/two_ui_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/store/settings_store.hpp"

namespace match_two {

namespace {
using GM = GlobalManager;
// The tile pictures "1".."10", named after the colour class they show.
constexpr int kPictures = 10;
}  // namespace

TwoInitManager* TwoInitManager::Instance = nullptr;

void TwoInitManager::Awake() {
    CommonInitManager::Awake();
    Instance = this;
    // Loaded here because InitPanel, which draws tiles, may be called by the play screen before
    // this object's own Start.
    _spriteArray = TilePictures(kPictures);
}

void TwoInitManager::Start() { InitPanel(); }

void TwoInitManager::OnDestroy() {
    // Cleared only if it still points here, so a builder that has already taken over stays
    // registered.
    if (Instance == this) Instance = nullptr;
    CommonInitManager::OnDestroy();
}

engine::GameObject* TwoInitManager::CtrlObject() const {
    // The scene's own reference comes first; the live controller is the fallback, and the result
    // can still be nullptr.
    if (TwoUIManager* ui = TwoUIManager::Instance; ui && ui->scene().CtrlManager) {
        return ui->scene().CtrlManager;
    }
    return TwoCtrlManager::Instance ? &TwoCtrlManager::Instance->gameObject() : nullptr;
}

void TwoInitManager::AssignSpriteByNumber(engine::GameObject& chess) {
    Chess* record = ChessOf(&chess);
    if (!record) return;
    record->SpriteNumber = SpriteNumberOf(record->RealNum);
    if (auto* picture = PictureOf(&chess)) {
        picture->sprite = ResourcesManager::GetImageByFileName(_spriteArray, record->SpriteNumber);
    }
    UIUtility::ChangeShowNumAndLimitFontSize(chess);
}

Numbers TwoInitManager::BoardNumbers() const {
    Numbers numbers{};
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            const Chess* chess = ChessOf(ChessArray[i][j]);
            // A missing tile or record reads as 0, which is not a number the deal gives out.
            numbers[i][j] = chess ? chess->RealNum : 0;
        }
    }
    return numbers;
}

void TwoInitManager::InitPanel() {
    // Both Start and the play screen call this, and whichever comes first builds. Without a
    // template built_ stays false, so a later call can still build.
    if (built_ || !Prefab) return;
    built_ = true;
    const bool saved = engine().prefs().GetInt(GM::ModeTwoInit) == 1;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) MakeTile(*Prefab, i, j, saved);
    }
    AssignNeighbor();
    // The saved flag is passed on: reaching the fresh deal with it set means that a saved game
    // existed but its board could not be restored.
    if (saved && RestoreSavedBoard()) return;
    StartFreshBoard(saved);
}

bool TwoInitManager::RestoreSavedBoard() {
    if (!RestoreFullBoard(GM::ModeTwoInit, GM::ModeTwofile)) return false;
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) AssignSpriteByNumber(*tile);
    }
    GM::Instance().CanPressUI = true;
    if (engine::GameObject* ctrl = CtrlObject()) {
        if (auto* area = ctrl->GetComponent<engine::TouchArea>()) area->SetEnabled(true);
    }
    return true;
}

void TwoInitManager::StartFreshBoard(bool restoreFailed) {
    GM::Instance().CanPressUI = false;
    // The deal counts taken places here, so leftovers from an earlier deal would use up places of
    // this one.
    InitFinish = {};
    PlaceForDropIn();
    for (const auto& column : ChessArray) {
        for (engine::GameObject* tile : column) {
            if (!tile) continue;
            // Clears whatever a failed restore may have left before the new number is dealt.
            if (Chess* chess = ChessOf(tile)) chess->RealNum = 0;
            AssignNumber(*tile);
        }
    }
    TwoUIManager* ui = TwoUIManager::Instance;
    // The screen showed the saved game's values; this is a new game.
    if (restoreFailed && ui) {
        ui->FreshGameAfterLostBoard();
        ui->ResetGameValues();
    }
    ToolUtility::MoveChess(ChessArray, GM::ModeTwofile, GM::ModeTwoInit, CtrlObject());
    if (ui) ui->SaveNumber(ChessArray, GM::ModeTwoNumber);
}

void TwoInitManager::AssignNumber(engine::GameObject& object) {
    Chess* chess = ChessOf(&object);
    if (!chess) return;
    // The namespace is needed: the bare name would find this member function instead of the
    // dealing rule.
    chess->RealNum = match_two::AssignNumber(InitFinish, EngineDraw(engine()));
    AssignSpriteByNumber(object);
}

void TwoInitManager::AssignNeighbor() { AssignNeighbors(false); }

}  // namespace match_two
