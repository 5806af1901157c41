#include "modes/two_n/two_n_ctrl_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/pool.hpp"
#include "core/saving.hpp"
#include "core/tool_utility.hpp"
#include "modes/two_n/two_n_init_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/config/configuration.hpp"

TwoNCtrlManager* TwoNCtrlManager::Instance = nullptr;

namespace {

using GM = GlobalManager;
using two_n::Cell;

constexpr const char* kRefillCall = "AddNewChess";

play_screen::TwoModeScreen* Screen() { return play_screen::TwoModeScreen::Instance(); }
CommonUIManager* Shell() { return Screen() ? &Screen()->Shell() : nullptr; }

}  // namespace

TwoNCtrlManager::TwoNCtrlManager() = default;
TwoNCtrlManager::~TwoNCtrlManager() = default;

std::string TwoNCtrlManager::LeaderboardId() {
    const auto* entry = mode_table::FindMode(GM::Mode::TwoN);
    return entry ? VelkoLib::Configuration::LEADERBOARD_ID[entry->slot] : std::string();
}

void TwoNCtrlManager::Awake() {
    Instance = this;
    touchArea_ = gameObject().GetComponent<engine::TouchArea>();
    if (auto* screen = Screen()) screen->PlugBoard(this);
}

void TwoNCtrlManager::Start() {
    _useChessSprite = UseChessSpritePath;
    copies_ = std::make_unique<play_screen::BoardCopies>(
        _chessPrefab, _particle, [this](engine::GameObject& tile) { AssignSprite(tile); });
}

void TwoNCtrlManager::OnDestroy() {
    if (auto* screen = Screen()) screen->PlugBoard(nullptr);
    if (Instance == this) Instance = nullptr;
}

void TwoNCtrlManager::SetTouchEnabled(bool enabled) {
    if (touchArea_) touchArea_->SetEnabled(enabled);
}

bool TwoNCtrlManager::TouchEnabled() const { return touchArea_ && touchArea_->enabled(); }

// --- the board ---

const ChessGrid* TwoNCtrlManager::Board() const {
    const TwoNInitManager* init = TwoNInitManager::Instance;
    return init && init->built() ? &init->ChessArray : nullptr;
}

engine::GameObject* TwoNCtrlManager::Tile(Cell c) const {
    const ChessGrid* board = Board();
    if (!board || !two_n::OnBoard(c)) return nullptr;
    return (*board)[c.i][c.j];
}

std::optional<Cell> TwoNCtrlManager::CellAt(engine::Vec3 world) const {
    const ChessGrid* board = Board();
    if (!board) return std::nullopt;
    // The seams between tiles belong to no tile.
    engine::GameObject* tile = ToolUtility::GetObjectFromClickPos(world, *board);
    if (!tile) return std::nullopt;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            if ((*board)[i][j] == tile) return Cell{i, j};
        }
    }
    return std::nullopt;
}

two_n::Numbers TwoNCtrlManager::Numbers() const {
    const TwoNInitManager* init = TwoNInitManager::Instance;
    return init ? init->Numbers() : two_n::Numbers{};
}

void TwoNCtrlManager::AssignSprite(engine::GameObject& tile) const {
    if (TwoNInitManager* init = TwoNInitManager::Instance) init->AssignSprite(tile);
}

bool TwoNCtrlManager::IsOver() const {
    const two_n::Numbers numbers = Numbers();
    for (const auto& column : numbers) {
        for (int n : column) {
            // Mid-move the board has empty cells; it is judged once full again.
            if (n <= 0) return false;
        }
    }
    return two_n::IsOver(numbers);
}

// --- touches ---

void TwoNCtrlManager::OnTouchDown() {
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
    if (VelkoLib::InterTiming::IsAdBreaking()) return;
    engine::Camera* camera = engine().mainCamera();
    if (!camera) return;
    PressDown(camera->ScreenToWorldPoint(input.GetTouch(0).position));
}

void TwoNCtrlManager::OnTouchDrag() {
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Moved) return;
    engine::Camera* camera = engine().mainCamera();
    if (!camera) return;
    PressDrag(camera->ScreenToWorldPoint(input.GetTouch(0).position));
}

void TwoNCtrlManager::OnTouchUp() {
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Ended) return;
    if (VelkoLib::InterTiming::IsAdBreaking()) return;
    PressUp();
}

void TwoNCtrlManager::PressDown(engine::Vec3 pos) {
    if (GM::IsContinueBreak()) return;
    auto& global = GM::Instance();
    if (global.SelectTool == GM::ToolSelect::Sccior) {
        _scciorPos = pos;
        global.CanPressUI = false;
        return;
    }
    if (global.SelectTool != GM::ToolSelect::None) return;
    // Every press starts a new chain.
    ClearChain();
    m_sumList = two_n::Press(CellAt(pos));
    if (m_sumList.cells.empty()) return;
    global.CanPressUI = false;
    if (engine::GameObject* tile = Tile(m_sumList.cells.front())) Click(*tile, 0);
}

void TwoNCtrlManager::PressDrag(engine::Vec3 pos) {
    if (GM::Instance().SelectTool != GM::ToolSelect::None || m_sumList.cells.empty()) return;
    const Cell previousLast = m_sumList.cells.back();
    const auto change = two_n::Drag(m_sumList, Numbers(), CellAt(pos));
    if (!change) return;
    if (auto* screen = Screen()) screen->ShowSumArea(change->shownValue, _useChessSprite);
    if (change->added) {
        // Only the newest tile sparkles.
        if (engine::GameObject* last = Tile(previousLast); last && copies_) {
            copies_->RecycleSparkleAt(last->position());
        }
        if (engine::GameObject* tile = Tile(*change->added)) {
            Click(*tile, static_cast<int>(m_sumList.cells.size()) - 1);
        }
    }
    if (!change->removed.empty()) Unchain(change->removed);
}

void TwoNCtrlManager::PressUp() {
    auto& global = GM::Instance();
    if (global.SelectTool == GM::ToolSelect::Sccior) {
        const auto cut = two_n::ResolveCut(Numbers(), CellAt(_scciorPos));
        if (!cut) {
            // A cut that misses the board changes nothing; the screen stays usable.
            global.CanPressUI = true;
            return;
        }
        PlayCut(*cut);
        return;
    }
    if (global.SelectTool != GM::ToolSelect::None) return;
    if (auto* screen = Screen()) screen->HideTheSumArea();
    global.CanPressUI = true;
    if (copies_) copies_->RecycleSparkles();
    const two_n::Numbers numbers = Numbers();
    if (two_n::ReleaseOf(m_sumList) == two_n::ReleaseAction::Collapse) {
        const bool crazy = global.CrazyTimeTime > 0.0f;
        auto move = two_n::ResolveChain(numbers, m_sumList.cells, crazy, [this](int a, int b) {
            return engine().random().Range(a, b);
        });
        if (move) {
            m_sumList = {};
            shrinks_.clear();
            PlayMove(*move);
            return;
        }
    }
    // One tile (or nothing) changes nothing.
    ClearChain();
}

// --- chain looks ---

void TwoNCtrlManager::Click(engine::GameObject& tile, int index) {
    if (copies_) copies_->Sparkle(tile.position(), _parColor);
    if (engine::SpriteRenderer* picture = PictureOf(&tile)) picture->sprite = _useChessSprite;
    if (auto* screen = Screen()) screen->ClickMusic(0);
    if (static_cast<int>(shrinks_.size()) <= index) shrinks_.resize(index + 1);
    shrinks_[index] = engine::ScaleTo(tile, two_n::kSelectedScale, two_n::kSelectShrink);
}

void TwoNCtrlManager::Unchain(const std::vector<Cell>& cells) {
    const std::size_t keep = m_sumList.cells.size();
    for (std::size_t k = keep; k < shrinks_.size(); ++k) shrinks_[k].Kill();
    if (shrinks_.size() > keep) shrinks_.resize(keep);
    for (Cell c : cells) {
        engine::GameObject* tile = Tile(c);
        if (!tile) continue;
        tile->SetLocalScale(engine::Vec3::One());
        AssignSprite(*tile);
        if (copies_) copies_->RecycleSparkleAt(tile->position());
    }
}

void TwoNCtrlManager::ClearChain() {
    for (engine::Tween& shrink : shrinks_) shrink.Kill();
    shrinks_.clear();
    const std::vector<Cell> cells = std::exchange(m_sumList.cells, {});
    Unchain(cells);
}

// --- copies ---

void TwoNCtrlManager::SetObjectLikeEmp(engine::GameObject& tile) {
    if (Chess* chess = ChessOf(&tile)) chess->RealNum = 0;
    tile.SetLocalScale(engine::Vec3::One());
    AssignSprite(tile);
}

engine::GameObject* TwoNCtrlManager::CreateClone(engine::GameObject& tile) {
    engine::GameObject* copy = copies_ ? copies_->CopyOf(tile) : nullptr;
    SetObjectLikeEmp(tile);
    return copy;
}

// --- a collapse played back ---

void TwoNCtrlManager::PlayMove(const two_n::Move& resolved) {
    SetTouchEnabled(false);
    GM::Instance().CanPressUI = false;
    auto move = std::make_shared<const two_n::Move>(resolved);
    for (std::size_t k = 0; k < move->slides.size(); ++k) {
        const two_n::Slide& slide = move->slides[k];
        engine::GameObject* from = Tile(slide.from);
        engine::GameObject* to = Tile(slide.to);
        if (!from || !to) continue;
        engine::GameObject* copy = CreateClone(*from);
        if (!copy) continue;
        if (engine::SpriteRenderer* picture = PictureOf(copy)) picture->sprite = _useChessSprite;
        copy->SetLocalScale(engine::Vec3::One() * two_n::kSelectedScale);
        const bool last = k + 1 == move->slides.size();
        engine::MoveTo(*copy, to->position(), two_n::kChainMove)
            .SetDelay(slide.delay)
            .OnComplete([this, copy, move, last] {
                play_screen::BoardCopies::Return(*copy);
                if (last) OnCollapsed(*move);
            });
    }
}

void TwoNCtrlManager::OnCollapsed(const two_n::Move& move) {
    engine::GameObject* target = Tile(move.target);
    if (!target) return;
    auto* screen = Screen();
    if (screen) screen->ClickMusic(1);
    if (Chess* chess = ChessOf(target)) chess->RealNum = move.value;
    CommonUIManager* ui = Shell();
    if (ui) {
        ui->MovePoptips(*target, move.points, move.factor);
        ui->SaveScore(GM::ModeTwonScore, GM::ModeTwonBest, LeaderboardId(), move.points);
    }
    // The collapsed tile grows back from its chain size.
    target->SetLocalScale(engine::Vec3::One() * two_n::kSelectedScale);
    engine::ScaleTo(*target, 1.0f, two_n::kGrow);
    AssignSprite(*target);
    if (ui) {
        auto& global = GM::Instance();
        global.CrazyTimeRoundUpdate(GM::Mode::TwoN, *ui, move.points);
        if (!global.isCrazyTimeWillHappen(GM::Mode::TwoN)) {
            screen->ScoreMusic(static_cast<int>(move.chain.size()));
        }
    }
    MoveRest(move.settle);
}

void TwoNCtrlManager::PlayCut(const two_n::Cut& cut) {
    engine::GameObject* tile = Tile(cut.cell);
    if (!tile) return;
    auto& global = GM::Instance();
    global.CanPressUI = false;
    global.SelectTool = GM::ToolSelect::None;
    SetTouchEnabled(false);
    engine::GameObject* copy = CreateClone(*tile);
    if (!copy) return;
    auto settle = std::make_shared<const two_n::Settle>(cut.settle);
    engine::ScaleTo(*copy, 0.0f, two_n::kCutShrink)
        .OnStart([] {
            if (CommonUIManager* ui = Shell()) {
                presentation::PlayClip(ui->scene().OprationMusicManager, "Audio/putoff");
            }
        })
        .OnComplete([this, copy, settle] {
            play_screen::BoardCopies::Return(*copy);
            if (CommonUIManager* ui = Shell()) ui->CloseScciorWindow(GM::ModeTwonSccior);
            MoveRest(*settle);
        });
}

void TwoNCtrlManager::MoveRest(const two_n::Settle& resolved) {
    auto settle = std::make_shared<const two_n::Settle>(resolved);
    for (const two_n::Fall& fall : settle->falls) {
        engine::GameObject* from = Tile(fall.from);
        engine::GameObject* to = Tile(fall.to);
        if (!from || !to) continue;
        engine::GameObject* copy = CreateClone(*from);
        if (!copy) continue;
        const int number = two_n::At(settle->closed, fall.to);
        engine::MoveTo(*copy, to->position(), two_n::kFall).OnComplete([this, copy, to, number] {
            if (Chess* chess = ChessOf(to)) chess->RealNum = number;
            AssignSprite(*to);
            to->SetLocalScale(engine::Vec3::One());
            play_screen::BoardCopies::Return(*copy);
        });
    }
    Invoke(kRefillCall, two_n::kRefillDelay, [this, settle] { AddNewChess(*settle); });
}

void TwoNCtrlManager::AddNewChess(const two_n::Settle& resolved) {
    moveCompleteCount = 0;
    auto settle = std::make_shared<const two_n::Settle>(resolved);
    for (const two_n::Refill& refill : settle->refills) {
        engine::GameObject* top = Tile({refill.cell.i, 0});
        engine::GameObject* target = Tile(refill.cell);
        if (!top || !target || !copies_) continue;
        const engine::Vec3 at = top->position();
        engine::GameObject* copy =
            copies_->CopyWithNumber({at.x, at.y + two_n::kRefillRise, at.z}, refill.number);
        if (!copy) continue;
        ++moveCompleteCount;
        const Cell cell = refill.cell;
        const int number = refill.number;
        engine::MoveYTo(*copy, target->position().y, two_n::kRefillDrop)
            .OnComplete([this, copy, cell, number, settle] {
                AddAnimationComplete(*copy, cell, number, *settle);
            });
    }
}

void TwoNCtrlManager::AddAnimationComplete(engine::GameObject& copy, Cell cell, int number,
                                           const two_n::Settle& settle) {
    if (engine::GameObject* tile = Tile(cell)) {
        if (Chess* chess = ChessOf(tile)) chess->RealNum = number;
        AssignSprite(*tile);
    }
    play_screen::BoardCopies::Return(copy);
    if (--moveCompleteCount <= 0) {
        if (const ChessGrid* board = Board()) play_screen::ResetAllScales(*board);
    }
    const two_n::Numbers numbers = Numbers();
    for (const auto& column : numbers) {
        for (int n : column) {
            if (n <= 0) return;  // more tiles still on their way
        }
    }
    BoardSettled(settle);
}

void TwoNCtrlManager::BoardSettled(const two_n::Settle& settle) {
    if (settle.gameOver) {
        EndGame();
        return;
    }
    const ChessGrid* board = Board();
    if (!board) return;
    CommonUIManager* ui = Shell();
    Saving::SavingPanel(*board, GM::ModeTwoNfile);
    if (ui) ui->SaveNumber(*board, GM::ModeTwonNumber);
    SetTouchEnabled(true);
    GM::Instance().CanPressUI = true;
    if (ui) GM::Instance().CrazyTimeShowCheck(GM::Mode::TwoN, *ui, two_n::kCrazyOfferDelay);
}

void TwoNCtrlManager::EndGame() {
    const ChessGrid* board = Board();
    CommonUIManager* ui = Shell();
    if (!board || !ui) return;
    ui->GameOver(GM::ModeTwonInit, GM::ModeTwonNumber, GM::ModeTwonScore, GM::ModeTwonBest, *board,
                 LeaderboardId());
    ui->OverAnimation(*board);
}

void TwoNCtrlManager::StopComboParticle() {
    if (copies_) copies_->RecycleSparkles();
    if (CommonUIManager* ui = Shell()) {
        if (Pool* pool = ui->poptipPool()) pool->Recycle();
    }
}
