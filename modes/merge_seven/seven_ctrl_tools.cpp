// The controller's part in the play screen's tools and panels: the offer
// hidden and shown again, the next-piece swap and the scissors on this board.
#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "modes/merge_seven/seven_ctrl_manager.hpp"
#include "modes/merge_seven/seven_init_manager.hpp"
#include "modes/merge_seven/seven_ui_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "presentation/sound_setting.hpp"

namespace {

using GM = GlobalManager;
using merge_seven::Form;

SevenInitManager* Board() { return SevenInitManager::Instance; }
SevenUIManager* Screen() { return SevenUIManager::Instance; }
// ShowOffer stores the offer's form in sevenfreash by the opposite cast, so Form and
// ModeSevenFreashCount must keep matching values, or the wrong holder is shown here.
Form Waiting() { return static_cast<Form>(GM::Instance().sevenfreash); }
merge_seven::Point ToPoint(engine::Vec3 v) { return {v.x, v.y}; }

}  // namespace

// ------------------------------------------------------------------ the offer around panels

void SevenCtrlManager::SetChessArrayInactive() {
    // Both holders are hidden whichever form waits. sevenfreash keeps the form, and that is how
    // SetChessArrayAcitve knows later which of the two to show again.
    for (engine::GameObject* holder : NewChessArr) {
        if (holder) holder->SetActive(false);
    }
    if (Waiting() == Form::Two) ShowRotate(false);
}

// Cutting and Swapping pass as well as Waiting, since the offer is still in its holder then. With
// Form::None nothing is switched on.
void SevenCtrlManager::SetChessArrayAcitve() {
    // A piece that has landed, or is in the finger, has no holder to show.
    if (phase_ != Phase::Waiting && phase_ != Phase::Cutting && phase_ != Phase::Swapping) return;
    switch (Waiting()) {
        case Form::One:
            if (NewChessArr[0]) NewChessArr[0]->SetActive(true);
            break;
        case Form::Two:
            if (NewChessArr[1]) NewChessArr[1]->SetActive(true);
            ShowRotate(true);
            break;
        case Form::None:
            break;
    }
}

void SevenCtrlManager::NextNewChess() {
    if (phase_ != Phase::Waiting) {
        // Earned while the board is busy (a video's reward): swap once it settles.
        if (phase_ != Phase::Over) pendingSwap_ = true;
        return;
    }
    phase_ = Phase::Swapping;
    SetTouchEnabled(false);
    GM::Instance().CanPressUI = false;
    std::vector<engine::GameObject*> tiles;
    if (NewChessArr[0] && NewChessArr[0]->childCount() > 0)
        tiles.push_back(&NewChessArr[0]->GetChild(0));
    if (NewChessArr[1]) {
        for (std::size_t k = 0; k < 2 && k < NewChessArr[1]->childCount(); ++k)
            tiles.push_back(&NewChessArr[1]->GetChild(k));
    }
    // One count serves the whole group: a single tile and a pair give 3, the completions bring it
    // to 2, 1 and 0, and just the last one draws the new offer. By then the tiles are at scale
    // zero, so the change of numbers isn't seen.
    scaleCount = static_cast<int>(tiles.size());
    // Without tiles no completion would run to leave the Swapping phase, so EndSwap is called
    // directly.
    if (scaleCount == 0) {
        EndSwap();
        return;
    }
    for (engine::GameObject* tile : tiles) {
        engine::ScaleTo(*tile, 0.0f, merge_seven::kSwapShrink)
            .OnComplete(engine::WhileAlive(*this, [this] {
                if (--scaleCount > 0) return;
                if (SevenInitManager* init = Board())
                    init->CreateNewChess(merge_seven::NextOneMax(init->BoardNumbers()));
                ResetPairPose();
                EndSwap();
            }));
    }
}

void SevenCtrlManager::EndSwap() {
    std::vector<engine::GameObject*> tiles;
    for (engine::GameObject* holder : NewChessArr) {
        if (!holder) continue;
        for (std::size_t k = 0; k < holder->childCount(); ++k)
            tiles.push_back(&holder->GetChild(k));
    }
    if (tiles.empty()) {
        HandBack();
        return;
    }
    // The count lives on the heap because the completions run after this function has returned;
    // each callback holds a share of it.
    auto left = std::make_shared<int>(static_cast<int>(tiles.size()));
    for (engine::GameObject* tile : tiles) {
        engine::ScaleTo(*tile, merge_seven::kCellScale, merge_seven::kSwapGrow)
            .OnComplete(engine::WhileAlive(*this, [this, left] {
                // The phase may have changed while the tiles grew, for instance to Rescanning
                // through BeginRefresh; then the board belongs to that work and must not be handed
                // back here.
                if (--*left == 0 && phase_ == Phase::Swapping) HandBack();
            }));
    }
}

// While the phase is Rescanning, NextNewChess just notes a pending swap, SetChessArrayAcitve
// leaves the holders alone and UseToolOfSccior drops its press.
void SevenCtrlManager::BeginRefresh() {
    stored_.Begin(engine().prefs());
    phase_ = Phase::Rescanning;
    SetTouchEnabled(false);
}

// ------------------------------------------------------------------ scissors

void SevenCtrlManager::UseToolOfSccior() {
    // Forgetting the press here keeps a release after the phase returns to Waiting from being
    // paired with a press made before.
    if (GM::Instance().SelectTool != GM::ToolSelect::Sccior || phase_ != Phase::Waiting) {
        hasScciorPress_ = false;
        return;
    }
    const auto& input = engine().input();
    if (input.GetMouseButtonDown()) {
        // The press position is kept and the release position is not read, so sliding the finger
        // doesn't change the target.
        _scciorPos = input.GetTouch(0).position;
        hasScciorPress_ = true;
    }
    // Only a release whose press came while the scissors were in hand cuts.
    if (!input.GetMouseButtonUp() || !hasScciorPress_) return;
    hasScciorPress_ = false;
    SevenInitManager* init = Board();
    engine::Camera* camera = engine().mainCamera();
    if (!init || !camera) return;
    const auto target = merge_seven::CutTarget(init->BoardNumbers(),
                                               ToPoint(camera->ScreenToWorldPoint(_scciorPos)));
    // Without a target the scissors stay selected and the phase stays Waiting, so another press
    // can try again.
    if (!target) return;
    engine::GameObject* cell = init->ChessArray[target->i][target->j];
    if (!cell) return;
    auto& global = GM::Instance();
    global.SelectTool = GM::ToolSelect::None;
    phase_ = Phase::Cutting;
    SetTouchEnabled(false);
    global.CanPressUI = false;
    stored_.Begin(engine().prefs());
    engine::GameObject* copy = CloneAndResetChess(*cell);
    if (!copy) {
        HandBack();
        return;
    }
    engine::ScaleTo(*copy, 0.0f, merge_seven::kCutShrink)
        .OnStart(engine::WhileAlive(*this,
                                    [] {
                                        if (SevenUIManager* ui = Screen())
                                            presentation::PlayClip(ui->scene().OprationMusicManager,
                                                                   "Audio/putoff");
                                    }))
        .OnComplete(engine::WhileAlive(*this, [this, copy] {
            if (SevenInitManager* b = Board()) b->SaveBoard();
            // The tween left the copy at scale zero; without this reset the pool could hand out an
            // invisible tile next time.
            copy->SetLocalScale(engine::Vec3::One() * merge_seven::kCellScale);
            if (_clonePool) _clonePool->RecycleByObject(copy);
            if (SevenUIManager* ui = Screen()) ui->CloseScciorWindow(GM::ModeSevenSccior);
            phase_ = Phase::Waiting;
            SetChessArrayAcitve();
            HandBack();
        }));
}
