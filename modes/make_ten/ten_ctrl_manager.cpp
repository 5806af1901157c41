#include "modes/make_ten/ten_ctrl_manager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/pool.hpp"
#include "core/saving.hpp"
#include "core/tool_utility.hpp"
#include "modes/make_ten/make_ten_search.hpp"
#include "modes/make_ten/ten_init_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/config/configuration.hpp"

TenCtrlManager* TenCtrlManager::instance = nullptr;

namespace {

using GM = GlobalManager;
using make_ten::Cell;

constexpr const char* kRefillCall = "AddChess";

play_screen::TwoModeScreen* Screen() { return play_screen::TwoModeScreen::Instance(); }
CommonUIManager* Shell() { return Screen() ? &Screen()->Shell() : nullptr; }

bool CrazyTimeRuns() { return GM::Instance().CrazyTimeTime > 0.0f; }

}  // namespace

TenCtrlManager::TenCtrlManager() = default;
TenCtrlManager::~TenCtrlManager() = default;

std::string TenCtrlManager::LeaderboardId() {
    const auto* entry = mode_table::FindMode(GM::Mode::MakeTen);
    return entry ? VelkoLib::Configuration::LEADERBOARD_ID[entry->slot] : std::string();
}

void TenCtrlManager::Awake() {
    instance = this;
    touchArea_ = gameObject().GetComponent<engine::TouchArea>();
    _chessSprite = SelectedSpritePath;
    if (auto* screen = Screen()) screen->PlugBoard(this);
}

void TenCtrlManager::Start() {
    copies_ = std::make_unique<play_screen::BoardCopies>(
        _chessPrefab, _particlePrefab, [this](engine::GameObject& tile) { AssignSprite(tile); });
    BoardReady();
}

void TenCtrlManager::OnDestroy() {
    if (auto* screen = Screen()) screen->PlugBoard(nullptr);
    if (instance == this) instance = nullptr;
}

void TenCtrlManager::OnDisable() {
    // A panel took the board away: no tile keeps pulsing behind it.
    StopTipEffect();
}

void TenCtrlManager::BoardReady() {
    if (!IsOver()) tip.Start();
}

void TenCtrlManager::Update() {
    if (tip.Advance(engine().time().deltaTime)) StartTipEffect();
}

void TenCtrlManager::SetTouchEnabled(bool enabled) {
    if (touchArea_) touchArea_->SetEnabled(enabled);
}

bool TenCtrlManager::TouchEnabled() const { return touchArea_ && touchArea_->enabled(); }

// --- the board ---

const ChessGrid* TenCtrlManager::Board() const {
    const TenInitManager* init = TenInitManager::Instance;
    return init && init->built() ? &init->ChessArray : nullptr;
}

engine::GameObject* TenCtrlManager::Tile(Cell c) const {
    const ChessGrid* board = Board();
    if (!board || !make_ten::OnBoard(c)) return nullptr;
    return (*board)[c.i][c.j];
}

std::optional<Cell> TenCtrlManager::CellAt(engine::Vec3 world) const {
    const ChessGrid* board = Board();
    if (!board) return std::nullopt;
    // The seams between tiles belong to no tile; neither does a hidden one.
    engine::GameObject* tile = ToolUtility::GetObject(world, *board);
    if (!tile || !tile->activeSelf()) return std::nullopt;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            if ((*board)[i][j] == tile) return Cell{i, j};
        }
    }
    return std::nullopt;
}

make_ten::Numbers TenCtrlManager::Numbers() const {
    const TenInitManager* init = TenInitManager::Instance;
    return init ? init->Numbers() : make_ten::Numbers{};
}

void TenCtrlManager::AssignSprite(engine::GameObject& tile) const {
    if (TenInitManager* init = TenInitManager::Instance) init->AssignSprite(tile);
}

bool TenCtrlManager::IsOver() const {
    const make_ten::Numbers numbers = Numbers();
    // Mid-move the board has hidden tiles; it is judged once full again.
    return make_ten::IsFull(numbers) && make_ten::IsOver(numbers);
}

// --- touches ---

void TenCtrlManager::OnTouchDown() {
    tip.Stop();
    StopTipEffect();
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
    if (VelkoLib::InterTiming::IsAdBreaking()) return;
    engine::Camera* camera = engine().mainCamera();
    if (!camera) return;
    PressDown(camera->ScreenToWorldPoint(input.GetTouch(0).position));
}

void TenCtrlManager::OnTouchDrag() {
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Moved) return;
    engine::Camera* camera = engine().mainCamera();
    if (!camera) return;
    DragDisplay(camera->ScreenToWorldPoint(input.GetTouch(0).position));
}

void TenCtrlManager::OnTouchUp() {
    tip.Start();
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Ended) return;
    if (VelkoLib::InterTiming::IsAdBreaking()) return;
    PressUp();
}

void TenCtrlManager::PressDown(engine::Vec3 clickPostion) {
    // Every press starts afresh: nothing of an earlier gesture stays selected.
    ClearSelection();
    if (GM::IsContinueBreak()) return;
    auto& global = GM::Instance();
    global.CanPressUI = false;
    if (global.SelectTool == GM::ToolSelect::Sccior) {
        _scciorPostion = clickPostion;
        return;
    }
    if (global.SelectTool != GM::ToolSelect::None) return;
    selection_ = make_ten::Press(CellAt(clickPostion));
    if (!selection_.cells.empty()) {
        if (engine::GameObject* tile = Tile(selection_.cells.front())) ClickDisplay(*tile, 0);
    }
}

void TenCtrlManager::DragDisplay(engine::Vec3 dragPostion) {
    if (GM::Instance().SelectTool != GM::ToolSelect::None || selection_.cells.empty()) return;
    const Cell previousLast = selection_.cells.back();
    const auto change = make_ten::Drag(selection_, Numbers(), CellAt(dragPostion));
    if (!change) return;
    if (auto* screen = Screen()) screen->ShowSumArea(change->shownSum, _chessSprite);
    if (change->added) {
        // Only the newest tile sparkles.
        if (engine::GameObject* last = Tile(previousLast); last && copies_) {
            copies_->RecycleSparkleAt(last->position());
        }
        if (engine::GameObject* tile = Tile(*change->added)) {
            ClickDisplay(*tile, static_cast<int>(selection_.cells.size()) - 1);
        }
    }
    if (!change->removed.empty()) Unselect(change->removed);
}

void TenCtrlManager::PressUp() {
    if (GM::IsContinueBreak()) return;
    if (copies_) copies_->RecycleSparkles();
    auto& global = GM::Instance();
    if (global.SelectTool == GM::ToolSelect::Sccior) {
        const auto cut = make_ten::ResolveCut(Numbers(), CellAt(_scciorPostion));
        if (!cut) {
            // A cut that misses the board changes nothing; the screen stays usable.
            global.CanPressUI = true;
            return;
        }
        PlayCut(*cut);
        return;
    }
    if (auto* screen = Screen()) screen->HideTheSumArea();
    const make_ten::Numbers numbers = Numbers();
    const make_ten::ReleaseAction action = make_ten::ReleaseOf(selection_, numbers);
    if (action == make_ten::ReleaseAction::MakeTen || action == make_ten::ReleaseAction::Double) {
        const bool crazy = CrazyTimeRuns();
        auto move = make_ten::ResolveMove(numbers, selection_.cells, crazy, [this](int a, int b) {
            return engine().random().Range(a, b);
        });
        if (move) {
            selection_ = {};
            selectShrinks_.clear();
            PlayMove(*move);
            return;
        }
    }
    ClearSelection();
    global.CanPressUI = true;
}

// --- selection looks ---

void TenCtrlManager::ClickDisplay(engine::GameObject& tile, int index) {
    if (engine::SpriteRenderer* picture = PictureOf(&tile)) picture->sprite = _chessSprite;
    if (copies_) copies_->Sparkle(tile.position(), _color);
    if (auto* screen = Screen()) screen->ClickMusic(0);
    if (static_cast<int>(selectShrinks_.size()) <= index) selectShrinks_.resize(index + 1);
    selectShrinks_[index] =
        engine::ScaleTo(tile, make_ten::kSelectedScale, make_ten::kSelectShrink);
}

void TenCtrlManager::Unselect(const std::vector<Cell>& cells) {
    for (Cell c : cells) {
        engine::GameObject* tile = Tile(c);
        if (!tile) continue;
        tile->SetLocalScale(engine::Vec3::One());
        AssignSprite(*tile);
        if (copies_) copies_->RecycleSparkleAt(tile->position());
    }
    // Shrinks of the dropped tiles, which are the last ones of the selection.
    const std::size_t keep = selection_.cells.size();
    for (std::size_t k = keep; k < selectShrinks_.size(); ++k) selectShrinks_[k].Kill();
    if (selectShrinks_.size() > keep) selectShrinks_.resize(keep);
    for (Cell c : cells) {
        if (engine::GameObject* tile = Tile(c)) tile->SetLocalScale(engine::Vec3::One());
    }
}

void TenCtrlManager::ClearSelection() {
    for (engine::Tween& shrink : selectShrinks_) shrink.Kill();
    selectShrinks_.clear();
    const std::vector<Cell> cells = std::exchange(selection_.cells, {});
    Unselect(cells);
}

// --- copies ---

engine::GameObject* TenCtrlManager::CreateCloneChess(engine::GameObject& chess) {
    engine::GameObject* copy = copies_ ? copies_->CopyOf(chess) : nullptr;
    chess.SetLocalScale(engine::Vec3::One());
    AssignSprite(chess);
    chess.SetActive(false);
    return copy;
}

// --- a move played back ---

void TenCtrlManager::PlayMove(const make_ten::Move& resolved) {
    SetTouchEnabled(false);
    GM::Instance().CanPressUI = false;
    auto move = std::make_shared<const make_ten::Move>(resolved);
    for (std::size_t k = 0; k < move->slides.size(); ++k) {
        const make_ten::Slide& slide = move->slides[k];
        engine::GameObject* from = Tile(slide.from);
        engine::GameObject* to = Tile(slide.to);
        if (!from || !to) continue;
        engine::GameObject* copy = CreateCloneChess(*from);
        if (!copy) continue;
        if (engine::SpriteRenderer* picture = PictureOf(copy)) picture->sprite = _chessSprite;
        copy->SetLocalScale(engine::Vec3::One() * make_ten::kSelectedScale);
        const bool last = k + 1 == move->slides.size();
        engine::MoveTo(*copy, to->position(), MoveTime)
            .SetDelay(slide.delay)
            .OnComplete([this, copy, move, last] {
                play_screen::BoardCopies::Return(*copy);
                if (last) OnMerged(*move);
            });
    }
}

void TenCtrlManager::OnMerged(const make_ten::Move& move) {
    engine::GameObject* target = Tile(move.target);
    if (!target) return;
    auto* screen = Screen();
    if (screen) screen->ClickMusic(1);
    target->SetLocalScale(engine::Vec3::One());
    if (Chess* chess = ChessOf(target)) chess->RealNum = move.value;
    AssignSprite(*target);
    if (CommonUIManager* ui = Shell()) {
        auto& global = GM::Instance();
        global.CrazyTimeRoundUpdate(GM::Mode::MakeTen, *ui, move.points);
        if (move.praise != make_ten::Praise::None &&
            !global.isCrazyTimeWillHappen(GM::Mode::MakeTen)) {
            screen->ScoreMusic(static_cast<int>(move.path.size()));
        }
        ui->MovePoptips(*target, move.points, move.factor);
        ui->SaveScore(GM::ModeTenScore, GM::ModeTenBest, LeaderboardId(), move.points);
    }
    RestChessAnimation(move.settle);
}

void TenCtrlManager::PlayCut(const make_ten::Cut& cut) {
    engine::GameObject* tile = Tile(cut.cell);
    if (!tile) return;
    GM::Instance().SelectTool = GM::ToolSelect::None;
    SetTouchEnabled(false);
    engine::GameObject* copy = CreateCloneChess(*tile);
    if (!copy) return;
    copy->SetLocalScale(engine::Vec3::One() * make_ten::kSelectedScale);
    auto settle = std::make_shared<const make_ten::Settle>(cut.settle);
    engine::ScaleTo(*copy, 0.0f, make_ten::kCutShrink)
        .OnStart([] {
            if (CommonUIManager* ui = Shell()) {
                presentation::PlayClip(ui->scene().OprationMusicManager, "Audio/putoff");
            }
        })
        .OnComplete([this, copy, settle] {
            play_screen::BoardCopies::Return(*copy);
            if (CommonUIManager* ui = Shell()) ui->CloseScciorWindow(GM::ModeTenSccior);
            RestChessAnimation(*settle);
        });
}

void TenCtrlManager::RestChessAnimation(const make_ten::Settle& resolved) {
    moveCompleteCount = 0;
    auto settle = std::make_shared<const make_ten::Settle>(resolved);
    for (const make_ten::Fall& fall : settle->falls) {
        engine::GameObject* from = Tile(fall.from);
        engine::GameObject* to = Tile(fall.to);
        if (!from || !to) continue;
        engine::GameObject* copy = CreateCloneChess(*from);
        if (!copy) continue;
        const int number = make_ten::At(settle->closed, fall.to);
        engine::MoveTo(*copy, to->position(), MoveTime).OnComplete([this, copy, to, number] {
            if (Chess* chess = ChessOf(to)) chess->RealNum = number;
            AssignSprite(*to);
            to->SetActive(true);
            play_screen::BoardCopies::Return(*copy);
        });
    }
    Invoke(kRefillCall, make_ten::kRefillDelay, [this, settle] { AddChess(*settle); });
}

void TenCtrlManager::AddChess(const make_ten::Settle& resolved) {
    moveCompleteCount = 0;
    auto settle = std::make_shared<const make_ten::Settle>(resolved);
    for (const make_ten::Refill& refill : settle->refills) {
        engine::GameObject* top = Tile({refill.cell.i, 0});
        engine::GameObject* target = Tile(refill.cell);
        if (!top || !target) continue;
        const engine::Vec3 at = top->position();
        engine::GameObject* copy =
            copies_
                ? copies_->CopyWithNumber({at.x, at.y + make_ten::kRefillRise, at.z}, refill.number)
                : nullptr;
        if (!copy) continue;
        ++moveCompleteCount;
        const Cell cell = refill.cell;
        const int number = refill.number;
        engine::MoveYTo(*copy, target->position().y, MoveTime)
            .OnComplete([this, copy, cell, number, settle] {
                AddMoveComplete(*copy, cell, number, *settle);
            });
    }
}

void TenCtrlManager::AddMoveComplete(engine::GameObject& copy, Cell cell, int number,
                                     const make_ten::Settle& settle) {
    if (engine::GameObject* tile = Tile(cell)) {
        if (Chess* chess = ChessOf(tile)) chess->RealNum = number;
        AssignSprite(*tile);
        tile->SetActive(true);
    }
    play_screen::BoardCopies::Return(copy);
    if (make_ten::IsFull(Numbers())) BoardSettled(settle);
    if (--moveCompleteCount <= 0) {
        if (const ChessGrid* board = Board()) play_screen::ResetAllScales(*board);
    }
}

void TenCtrlManager::BoardSettled(const make_ten::Settle& settle) {
    CommonUIManager* ui = Shell();
    const ChessGrid* board = Board();
    if (!board) return;
    if (settle.gameOver) {
        tip.Stop();
        if (ui) {
            ui->GameOver(GM::ModeTenInit, GM::ModeTenNumber, GM::ModeTenScore, GM::ModeTenBest,
                         *board, LeaderboardId());
            ui->OverAnimation(*board);
        }
        return;
    }
    Saving::SavingPanel(*board, GM::ModeTenfile);
    if (ui) ui->SaveNumber(*board, GM::ModeTenNumber);
    SetTouchEnabled(true);
    GM::Instance().CanPressUI = true;
    tipList = settle.tips;
    tip.Start();
    if (ui) GM::Instance().CrazyTimeShowCheck(GM::Mode::MakeTen, *ui, make_ten::kCrazyOfferDelay);
}

// --- the hint ---

void TenCtrlManager::StartTipEffect() {
    StopTipEffect();
    tipList = make_ten::FindTip(Numbers());
    for (Cell c : tipList) {
        engine::GameObject* tile = Tile(c);
        if (!tile) continue;
        tipTweenList_.push_back(
            engine::ScaleTo(*tile, make_ten::kHintScale, make_ten::kHintHalfCycle)
                .SetEase(engine::Ease::Linear)
                .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo));
    }
}

void TenCtrlManager::StopTipEffect() {
    for (engine::Tween& pulse : tipTweenList_) pulse.Kill();
    if (!tipTweenList_.empty()) {
        // The pulsed tiles come back to their size.
        for (Cell c : tipList) {
            if (engine::GameObject* tile = Tile(c)) tile->SetLocalScale(engine::Vec3::One());
        }
    }
    tipTweenList_.clear();
}

void TenCtrlManager::StopComboParticle() {
    if (copies_) copies_->RecycleSparkles();
    if (CommonUIManager* ui = Shell()) {
        if (Pool* pool = ui->poptipPool()) pool->Recycle();
    }
}
