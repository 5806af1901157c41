/*
 * Plays swipes and scissors cuts on the board, holding input shut until each has finished. A swipe
 * is resolved completely before anything is drawn; its steps then slide pooled copies while the
 * real cells stay in place. Each step reports its landing to a shared count, and the last one
 * leads to ChangeMap, which writes the resolved board, and then to CheckOver, which ends the game
 * or saves and reopens input. A cut takes a shorter path with the same locks. The numbers
 * themselves live in the cells' Chess records, reached through ThreeInitManager.
 */
#include "modes/add_three/three_ctrl_manager.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <utility>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "core/tool_utility.hpp"
#include "modes/add_three/add_three_tools.hpp"
#include "modes/add_three/three_init_manager.hpp"
#include "modes/add_three/three_ui_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/ads/inter_timing.hpp"

ThreeCtrlManager* ThreeCtrlManager::Instance = nullptr;

namespace {

using GM = GlobalManager;

// Moving copies are drawn over the cells they pass.
engine::Vec3 InFront(engine::Vec3 at) { return {at.x, at.y, at.z - 0.5f}; }

ThreeUIManager* Screen() { return ThreeUIManager::Instance; }
ThreeInitManager* Builder() { return ThreeInitManager::Instance; }

// The keys that swipe, with the way they point.
constexpr std::array<std::pair<engine::Key, add_three::SwipeKey>, 8> kSwipeKeys{{
    {engine::Key::Up, add_three::SwipeKey::Up},
    {engine::Key::Down, add_three::SwipeKey::Down},
    {engine::Key::Left, add_three::SwipeKey::Left},
    {engine::Key::Right, add_three::SwipeKey::Right},
    {engine::Key::W, add_three::SwipeKey::W},
    {engine::Key::A, add_three::SwipeKey::A},
    {engine::Key::S, add_three::SwipeKey::S},
    {engine::Key::D, add_three::SwipeKey::D},
}};

}  // namespace

ThreeCtrlManager::ThreeCtrlManager() = default;
ThreeCtrlManager::~ThreeCtrlManager() = default;

void ThreeCtrlManager::Awake() {
    Instance = this;
    engine().time().targetFrameRate = 60;
    touchArea_ = gameObject().GetComponent<engine::TouchArea>();
    // Without a template there is no pool and cloning gives nullptr. Moves still finish then,
    // because steps land at once and ChangeMap writes the whole resolved board.
    if (ChessPrefab) _clonePool = std::make_unique<Pool>(*ChessPrefab, 5, PoolName);
}

void ThreeCtrlManager::OnDestroy() {
    // The pointer is cleared only while it still names this object, so a successor that has
    // already registered in Awake is kept.
    if (Instance == this) Instance = nullptr;
    stored_.Abandon(engine().prefs());
}

void ThreeCtrlManager::SetTouchEnabled(bool enabled) {
    if (touchArea_) touchArea_->SetEnabled(enabled);
}

bool ThreeCtrlManager::TouchEnabled() const { return touchArea_ && touchArea_->enabled(); }

engine::GameObject* ThreeCtrlManager::Cell(add_three::Cell c) const {
    ThreeInitManager* init = Builder();
    if (!init || !add_three::OnBoard(c)) return nullptr;
    return init->ChessArray[c.i][c.j];
}

// --- input ---

bool ThreeCtrlManager::InputOpen() const {
    // Keys and touches obey the same guards: the board is idle and takes input.
    if (busy_ || !TouchEnabled() || !GM::Instance().CanPressUI) return false;
    // An armed tool blocks swipes from keys as well as touches, since MoveChess asks here for
    // both.
    if (GM::Instance().SelectTool != GM::ToolSelect::None) return false;
    return !GM::IsContinueBreak() && !VelkoLib::InterTiming::IsAdBreaking();
}

void ThreeCtrlManager::Update() {
    const engine::Input& input = engine().input();
    for (const auto& [key, swipeKey] : kSwipeKeys) {
        if (!input.GetKeyDown(key)) continue;
        // One key press is one swipe; a second key in the same frame waits its turn.
        MoveChess(add_three::KeyDir(swipeKey));
        return;
    }
}

void ThreeCtrlManager::OnTouchDown() {
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
    if (VelkoLib::InterTiming::IsAdBreaking()) return;
    PressDown();
}

void ThreeCtrlManager::OnTouchDrag() {
    const auto& input = engine().input();
    // No ad check is needed at this point: MoveChess refuses through InputOpen during an ad break.
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Moved) return;
    PressDrag();
}

void ThreeCtrlManager::OnTouchUp() {
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Ended) return;
    if (VelkoLib::InterTiming::IsAdBreaking()) return;
    PressUp();
}

void ThreeCtrlManager::PressDown() {
    // Every press starts a new gesture: nothing of an earlier one remains.
    tracker_.Cancel();
    scissorPress_ = false;
    // Both gesture flags are already cleared here, so the drag and release that follow this press
    // do nothing.
    if (GM::IsContinueBreak()) return;
    const engine::Vec2 at = engine().input().GetTouch(0).position;
    if (GM::Instance().SelectTool == GM::ToolSelect::None) {
        tracker_.Press(at.x, at.y);
        return;
    }
    if (engine::Camera* camera = engine().mainCamera()) {
        // The cut aims at the point where the finger went down; PressUp uses this stored position
        // and ignores where the finger was lifted.
        _scciorPos = camera->ScreenToWorldPoint(at);
        scissorPress_ = true;
    }
}

void ThreeCtrlManager::PressDrag() {
    if (GM::Instance().SelectTool != GM::ToolSelect::None || !tracker_.waiting()) return;
    const engine::Vec2 at = engine().input().GetTouch(0).position;
    // The tracker gives its direction once, so a swipe that MoveChess refuses is spent too; the
    // player has to lift and press again.
    if (const std::optional<add_three::MoveDir> dir = tracker_.Drag(at.x, at.y)) MoveChess(*dir);
}

void ThreeCtrlManager::PressUp() {
    // The flag is read and cleared in one step, so a release turned away by the checks below
    // cannot leave a cut armed for a later one.
    const bool pressed = std::exchange(scissorPress_, false);
    if (!pressed || GM::Instance().SelectTool != GM::ToolSelect::Sccior) return;
    if (GM::IsContinueBreak() || busy_) return;
    ThreeInitManager* init = Builder();
    if (!init) return;
    if (engine::GameObject* cell = ToolUtility::GetObject(_scciorPos, init->ChessArray)) Cut(*cell);
}

// --- the swipe ---

bool ThreeCtrlManager::MoveChess(add_three::MoveDir dir) {
    ThreeInitManager* init = Builder();
    ThreeUIManager* ui = Screen();
    if (!init || !ui || !init->built() || !InputOpen()) return false;
    const bool crazy = GM::Instance().CrazyTimeTime > 0.0f;
    // Remembered for AddComplete: merges land after the slide, when Crazy Time may have run out,
    // and their pop-up must show the factor that held when the swipe began.
    crazyMove_ = crazy;
    add_three::Move move =
        add_three::ResolveMove(init->Numbers(), dir, ui->NextNumber(), crazy,
                               [this](int a, int b) { return engine().random().Range(a, b); });
    // Nothing moved: no sound, no tile, the buttons stay usable.
    if (!move.moved) return false;
    Play(std::move(move));
    return true;
}

void ThreeCtrlManager::Play(add_three::Move move) {
    busy_ = true;
    stored_.Begin(engine().prefs());
    SetTouchEnabled(false);
    GM::Instance().CanPressUI = false;
    move_ = std::move(move);
    // The full count is set before any step starts, because a step without a copy lands inside the
    // loop below. Counting up step by step could reach zero while other steps are still to be
    // started.
    pending_ = static_cast<int>(move_->steps.size());
    for (const add_three::Step& step : move_->steps) {
        if (step.merge) {
            MoveChessWithAdd(step);
        } else {
            MoveChessWithNoAdd(step);
        }
    }
}

void ThreeCtrlManager::MoveChessWithNoAdd(const add_three::Step& step) {
    engine::GameObject* start = Cell(step.first);
    engine::GameObject* target = Cell(step.target);
    if (ThreeUIManager* ui = Screen())
        presentation::PlayClip(ui->scene().OprationMusicManager, "Audio/mode3Move");
    // Cloning empties the start cell at once, so the number is seen only on the moving copy. A
    // failed copy or a lost target still has to report its landing, or the swipe would never end.
    engine::GameObject* copy = start ? CloneChessAndInActive(*start) : nullptr;
    if (!copy || !target) {
        StepLanded();
        return;
    }
    // The target stays on show as an empty slot (or as the tile that stays
    // put in a merge) until the copy lands on it.
    engine::MoveTo(*copy, InFront(target->position()), add_three::kSlide)
        .OnComplete([this, copy, target] {
            CloneChessAndActive(*copy, *target);
            StepLanded();
        });
}

void ThreeCtrlManager::MoveChessWithAdd(const add_three::Step& step) {
    if (ThreeUIManager* ui = Screen()) ui->PlayAdd();
    engine::GameObject* target = Cell(step.target);
    if (!target) {
        StepLanded();
        return;
    }
    std::vector<engine::GameObject*> copies;
    if (step.firstMoves) {
        if (engine::GameObject* first = Cell(step.first))
            copies.push_back(CloneChessAndInActive(*first));
    }
    if (engine::GameObject* second = Cell(step.second))
        copies.push_back(CloneChessAndInActive(*second));
    // The count is shared because the landing callbacks run after this method has returned. With
    // two copies it goes 2, 1, 0 and the second landing completes the merge; when the first tile
    // stays put there is one copy and it goes 1, 0.
    auto left = std::make_shared<int>(0);
    for (engine::GameObject* copy : copies) {
        if (!copy) continue;
        ++*left;
        engine::MoveTo(*copy, InFront(target->position()), add_three::kSlide)
            .OnComplete([this, copy, target, left, step] {
                copy->SetActive(false);
                if (--*left == 0) AddComplete(*target, step);
            });
    }
    // No copy is in flight, so no callback will come: the merge is completed directly to keep
    // pending_ falling.
    if (*left == 0) AddComplete(*target, step);
}

void ThreeCtrlManager::AddComplete(engine::GameObject& target, const add_three::Step& step) {
    if (ThreeInitManager* init = Builder()) init->SetCell(target, step.result);
    ThreeUIManager* ui = Screen();
    // Merges worth nothing skip score, pop-up and Crazy Time, and leave isCrazy as the last
    // scoring merge set it.
    if (ui && step.points > 0) {
        auto& global = GM::Instance();
        const int factor = crazyMove_ ? 2 : 1;
        ui->SaveScore(GM::ModeThreeScore, GM::ModeThreeBest, ThreeUIManager::LeaderboardId(),
                      step.points);
        ui->MovePoptips(target, step.points, factor);
        global.CrazyTimeRoundUpdate(GM::Mode::AddThree, *ui, step.points);
        isCrazy = global.CrazyTimeShowCheck(GM::Mode::AddThree, *ui, add_three::kCrazyOfferDelay);
    }
    target.SetActive(true);
    target.SetLocalScale(engine::Vec3::One());
    // The pop waits, grows the tile and brings it back to scale 1. StepLanded below does not wait
    // for it, so the swipe's end may overlap the pop.
    engine::Sequence pop = engine::NewSequence(target);
    pop.AppendInterval(add_three::kMergePopDelay);
    pop.Append(engine::ScaleTo(target, add_three::kMergePopScale, add_three::kMergePop));
    pop.Append(engine::ScaleTo(target, 1.0f, add_three::kMergePop));
    StepLanded();
}

void ThreeCtrlManager::StepLanded() {
    // For a move of three steps the count goes 3, 2, 1, 0, and only the last landing passes this
    // line.
    if (--pending_ > 0) return;
    pending_ = 0;
    // The swipe ends on the next frame, once every step has landed.
    Invoke("ChangeMap", 0.0f, [this] { ChangeMap(); });
}

void ThreeCtrlManager::ChangeMap() {
    ThreeInitManager* init = Builder();
    ThreeUIManager* ui = Screen();
    if (!move_ || !init) return;
    // Every cell is rewritten from the resolved board, which also corrects cells whose copy could
    // not be made. This has to come before the new tile is placed, since it would overwrite that
    // cell.
    init->ShowNumbers(move_->afterSlides);
    // The praise is left out when the Crazy Time offer is due.
    if (!isCrazy && ui) ui->ScoreMusic(move_->bestMerge);
    if (move_->newTile) {
        if (engine::GameObject* tile = Cell(*move_->newTile)) {
            init->SetCell(*tile, move_->newNumber);
            // The tile has its number but starts at scale 0, so that ScaleOneChess has something
            // to grow from.
            tile->SetLocalScale(engine::Vec3{0.0f, 0.0f, 0.0f});
            init->ScaleOneChess(*tile);
        }
    }
    if (ui) {
        ui->ShowNextValue(move_->nextNumber);
        ui->UpdateToolButtons();
    }
    Invoke("CheckOver", add_three::kCheckDelay, [this] { CheckOver(); });
}

// Closes a swipe, and also ends a restored board that is already stuck, when ThreeInitManager
// calls it without a move. After a swipe that ends the game, busy_ stays set and the touch area
// stays off, so the finished board accepts no further swipe.
void ThreeCtrlManager::CheckOver() {
    move_.reset();
    ThreeUIManager* ui = Screen();
    if (IsOver()) {
        if (ui) ui->EndGame();
        stored_.End(engine().prefs());
        return;
    }
    if (ThreeInitManager* init = Builder()) {
        // Both saves happen before stored_.End, inside the span that Play opened, and input opens
        // only afterwards, so no new swipe can start between them.
        init->SaveBoard();
        if (ui) ui->SaveNumber(init->ChessArray, GM::ModeThreeNumber);
    }
    stored_.End(engine().prefs());
    busy_ = false;
    SetTouchEnabled(true);
    GM::Instance().CanPressUI = true;
}

bool ThreeCtrlManager::IsOver() const {
    ThreeInitManager* init = Builder();
    // A board that is not built yet does not count as over; its cells would all read as 0.
    return init && init->built() && add_three::IsOver(init->Numbers());
}

// --- the scissors ---

void ThreeCtrlManager::Cut(engine::GameObject& cell) {
    ThreeInitManager* init = Builder();
    const Chess* chess = ChessOf(&cell);
    // An empty cell is no target: the scissors stay armed.
    if (!init || !chess || chess->RealNum == 0) return;
    auto& global = GM::Instance();
    global.CanPressUI = false;
    // The tool is disarmed as soon as a target is accepted, so a second press during the shrink
    // cannot cut again.
    global.SelectTool = GM::ToolSelect::None;
    SetTouchEnabled(false);
    busy_ = true;
    stored_.Begin(engine().prefs());
    engine::GameObject* copy = CloneChessAndInActive(cell);
    // Shared by the animated path and the path without a copy, so both release the same locks and
    // close the stored_ span opened above.
    auto done = [this, copy] {
        if (copy) {
            copy->SetLocalScale(engine::Vec3::One());
            copy->SetActive(false);
        }
        ThreeUIManager* ui = Screen();
        if (ui) ui->CloseScciorWindow(GM::ModeThreeSccior);
        GM::Instance().CanPressUI = true;
        busy_ = false;
        SetTouchEnabled(true);
        // When a copy was made, cloning has already emptied the cell, so the saved board contains
        // the gap.
        if (ThreeInitManager* builder = Builder()) builder->SaveBoard();
        stored_.End(engine().prefs());
        if (ui) ui->UpdateToolButtons();
    };
    if (!copy) {
        done();
        return;
    }
    engine::ScaleTo(*copy, 0.0f, add_three::kCutShrink)
        .OnStart([] {
            if (ThreeUIManager* ui = Screen())
                presentation::PlayClip(ui->scene().OprationMusicManager, "Audio/putoff");
        })
        .OnComplete(done);
}

// --- copies ---

engine::GameObject* ThreeCtrlManager::CloneChessAndInActive(engine::GameObject& cell) {
    ThreeInitManager* init = Builder();
    if (!_clonePool || !init) return nullptr;
    engine::GameObject* copy = _clonePool->GetObjectFromPool(InFront(cell.position()));
    // Up to here the cell is untouched: a failed clone leaves its number in place, and callers
    // must handle nullptr.
    if (!copy) return nullptr;
    const Chess* from = ChessOf(&cell);
    init->SetCell(*copy, from ? from->RealNum : 0);
    copy->SetLocalScale(engine::Vec3::One());
    // The cell is emptied last because its Chess record is the source of the number given to the
    // copy.
    init->SetCell(cell, 0);
    return copy;
}

void ThreeCtrlManager::CloneChessAndActive(engine::GameObject& copy, engine::GameObject& cell) {
    const Chess* from = ChessOf(&copy);
    // The number is read from the copy's own record, since the start cell was emptied when the
    // copy was made. Whatever the target held is overwritten.
    if (ThreeInitManager* init = Builder()) init->SetCell(cell, from ? from->RealNum : 0);
    cell.SetActive(true);
    copy.SetActive(false);
}
