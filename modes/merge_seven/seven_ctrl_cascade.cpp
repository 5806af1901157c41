// The second half of the controller: a resolved move (or the rescan after a
// refresh) played back on the scene at the times the move value gives.
#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "modes/merge_seven/seven_ctrl_manager.hpp"
#include "modes/merge_seven/seven_init_manager.hpp"
#include "modes/merge_seven/seven_ui_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "velkolib/config/configuration.hpp"

namespace {

using GM = GlobalManager;
using merge_seven::Cell;
using merge_seven::Ending;
using merge_seven::Form;

SevenInitManager* Board() { return SevenInitManager::Instance; }
SevenUIManager* Screen() { return SevenUIManager::Instance; }

// Gives null for a missing board or a cell off the grid, so the playback steps can skip what they
// can't find.
engine::GameObject* CellObject(Cell c) {
    SevenInitManager* init = Board();
    if (!init || !merge_seven::OnBoard(c)) return nullptr;
    return init->ChessArray[c.i][c.j];
}

std::string LeaderboardId() { return VelkoLib::Configuration::LEADERBOARD_ID[3]; }

}  // namespace

// A board that isn't built yet counts as not over, so the numbers are read only once the cells
// exist.
bool SevenCtrlManager::IsOver() const {
    const SevenInitManager* init = Board();
    return init && init->built() && merge_seven::IsOver(init->BoardNumbers());
}

// Gives -1 when there is no board. The result is handed to CreateNewChess, so it has to be read
// after the final numbers are shown.
int SevenCtrlManager::GetMaxNumber() const {
    const SevenInitManager* init = Board();
    return init ? merge_seven::GetMaxNumber(init->BoardNumbers()) : -1;
}

float SevenCtrlManager::Elapsed() const {
    return static_cast<float>(engine().time().time - playStart_);
}

// A step that is due now or overdue runs inside this call, before the caller goes on; a later one
// waits for the rest of its time. With 0.3 s elapsed, a step at 0.5 waits 0.2 s. Each waiting step
// gets its own name from the running counter, and WhileAlive ties it to this controller.
void SevenCtrlManager::At(float seconds, std::function<void()> fn) {
    // Every step is timed from the start of the playback, not from the previous one.
    const float delay = seconds - Elapsed();
    if (delay <= 0.0f) {
        fn();
        return;
    }
    Invoke("MoveStep" + std::to_string(playEvents_++), delay,
           engine::WhileAlive(*this, std::move(fn)));
}

void SevenCtrlManager::HandBack() {
    // The board is at rest: what the move wrote is stored as one.
    stored_.End(engine().prefs());
    phase_ = Phase::Waiting;
    SetTouchEnabled(true);
    GM::Instance().CanPressUI = true;
    // The flag is cleared before the swap starts, so a HandBack reached from within the swap would
    // not start it a second time.
    if (pendingSwap_) {
        pendingSwap_ = false;
        NextNewChess();
    }
}

// Shows the points over the cell, then stores score and numbers. The score grows by value exactly
// as passed in; valueTimes goes to the floating text alone and multiplies nothing here.
void SevenCtrlManager::PoptipScore(engine::GameObject& cell, int value, int valueTimes) {
    SevenUIManager* ui = Screen();
    SevenInitManager* init = Board();
    if (!ui || !init) return;
    // The floating points are set a little smaller than the cells' numbers:
    // the pool hands out its first idle text, or a new last one.
    Pool* pool = ui->poptipPool();
    engine::GameObject* text = nullptr;
    if (pool) {
        for (engine::GameObject* o : pool->pool) {
            if (o && !o->activeSelf()) {
                text = o;
                break;
            }
        }
    }
    ui->MovePoptips(cell, value, valueTimes);
    if (pool && !text && !pool->pool.empty()) text = pool->pool.back();
    if (engine::TextMesh* mesh = text ? text->GetComponent<engine::TextMesh>() : nullptr)
        mesh->fontSize = merge_seven::kPoptipFontSize;
    ui->SaveScore(GM::ModeSevenScore, GM::ModeSevenBest, LeaderboardId(), value);
    // The cells' own copies are brought up to date before SaveNumber gets the array, as in
    // EndGame.
    init->AssignAndNotOver();
    ui->SaveNumber(init->ChessArray, GM::ModeSevenNumber);
}

// Schedules one merge as up to four steps: the slides at its start, the result at its arrival, and
// for a blast the clearing and the end of the effect. The steps keep copies of what they need,
// since they can run after this call has returned. The group must not be empty, as its first cell
// is the root where the result appears.
void SevenCtrlManager::PlayMerge(const merge_seven::Merge& m, bool rescan, int valueTimes) {
    const Cell root = m.group.front();
    At(m.start, [this, m] {
        SevenInitManager* init = Board();
        if (!init) return;
        // The cells are emptied before the copies start, so a sliding tile isn't seen twice. That
        // is why a copy takes its number from the slide and not from the cell, which no longer has
        // it.
        init->ShowBoard(m.emptied);
        for (const merge_seven::Slide& s : m.slides) {
            engine::GameObject* from = CellObject(s.from);
            engine::GameObject* to = CellObject(s.to);
            if (!from || !to || !_clonePool) continue;
            const engine::Vec3 at = from->position();
            engine::GameObject* copy = _clonePool->GetObjectFromPool({at.x, at.y, at.z - 0.5f});
            if (!copy) continue;
            copy->SetLocalScale(engine::Vec3::One() * merge_seven::kCellScale);
            init->ShowNumber(*copy, s.shows);
            const engine::Vec3 target = to->position();
            engine::Tween slide =
                engine::MoveTo(*copy, {target.x, target.y, at.z - 0.5f}, merge_seven::kWave);
            // The delay is the slide's own, so tiles of one merge can set off at different times.
            slide.SetDelay(s.Delay());
            if (m.linear) slide.SetEase(engine::Ease::Linear);
            slide.OnComplete([copy] { copy->SetActive(false); });
        }
    });
    At(m.Arrival(), [this, m, root, rescan, valueTimes] {
        SevenInitManager* init = Board();
        SevenUIManager* ui = Screen();
        engine::GameObject* rootCell = CellObject(root);
        if (!init || !ui || !rootCell) return;
        // Without a blast the merge ends here: the new number appears on the root just as the
        // slides arrive.
        if (!m.blast) {
            init->ShowBoard(m.after);
            PoptipScore(*rootCell, m.points, valueTimes);
            GM::Instance().CrazyTimeRoundUpdate(GM::Mode::MergeSeven, *ui, m.points);
            ui->ClickMusic(m.clip);
            ++_count;
            return;
        }
        // Sevens: the blast at the root, the area clears a moment later.
        if (ClearPrefab) {
            const engine::Vec3 at = rootCell->position();
            ClearPrefab->SetPosition({at.x, at.y, at.z - 1.0f});
            ClearPrefab->SetActive(true);
            if (auto* ps = ClearPrefab->GetComponent<engine::ParticleSystem>()) ps->Play();
        }
        // ShowAnimation is called in two ways: with a cell and no count for a blast, and with a
        // count and no cell for praise.
        ui->ShowAnimation(std::nullopt, rootCell);
        if (!rescan) init->SaveBoard();
    });
    if (!m.blast) return;
    const merge_seven::Blast blast = *m.blast;
    // Scores and saves the cleared area while the effect is still on screen.
    At(m.Arrival() + merge_seven::kBlastClear, [this, blast, root, rescan, valueTimes] {
        SevenInitManager* init = Board();
        SevenUIManager* ui = Screen();
        engine::GameObject* rootCell = CellObject(root);
        if (!init || !ui || !rootCell) return;
        init->ShowBoard(blast.after);
        PoptipScore(*rootCell, blast.points, valueTimes);
        GM::Instance().CrazyTimeRoundUpdate(GM::Mode::MergeSeven, *ui, blast.points);
        spdlog::info("---------------------------------merge seven");
        GM::Instance().CrazyTimeShowCheck(GM::Mode::MergeSeven, *ui,
                                          merge_seven::kCrazyCheckAfterBlast);
        // The cleared area is saved at once: a board reopened now shows what was scored.
        init->SaveBoard();
        // After a blast in a rescan both holders are hidden; EndRescan decides what is offered
        // next.
        if (rescan) {
            SetChessArrayInactive();
            for (engine::GameObject* holder : NewChessArr) {
                if (holder) holder->SetActive(false);
            }
        }
    });
    At(m.Arrival() + merge_seven::kBlastTimer, [this] {
        if (ClearPrefab) ClearPrefab->SetActive(false);
    });
}

void SevenCtrlManager::PlayMove(const merge_seven::Move& move) {
    phase_ = Phase::Resolving;
    SetTouchEnabled(false);
    GM::Instance().CanPressUI = false;
    move_ = std::make_shared<const merge_seven::Move>(move);
    // The clock has to start before the first merge is scheduled, because At measures every step
    // from it.
    playStart_ = engine().time().time;
    _count = 0;
    // Read once, so all merges of the move show the same factor even if Crazy Time ends during the
    // playback.
    const int vt = GM::Instance().CrazyTimeTime > 0.0f ? merge_seven::kCrazyFactor : 1;
    for (const merge_seven::Merge& m : move.merges) PlayMerge(m, false, vt);
    switch (move.ending) {
        // This ending doesn't save the board itself; the blast step in PlayMerge has that task.
        case Ending::Blasted:
            At(move.inputAt, [this] { FinishTimerCallBack(); });
            break;
        case Ending::Settled:
            // The count comes from the resolved move, so a move of three merges is praised with 3.
            At(move.endAt, [this, merges = static_cast<int>(move.merges.size())] {
                Praise(merges);
                _count = 0;
                ScanWithNotEliminate();
                if (SevenUIManager* ui = Screen())
                    GM::Instance().CrazyTimeShowCheck(GM::Mode::MergeSeven, *ui,
                                                      merge_seven::kCrazyCheckAfterSettle);
            });
            break;
        case Ending::GameOver:
            At(move.endAt, [this, merges = static_cast<int>(move.merges.size())] {
                Praise(merges);
                _count = 0;
                EndGame();
            });
            break;
    }
}

void SevenCtrlManager::Praise(int merges) {
    SevenUIManager* ui = Screen();
    if (!ui || GM::Instance().isCrazyTimeWillHappen(GM::Mode::MergeSeven)) return;
    ui->ShowAnimation(merges, nullptr);
}

// Stores the settled board first and draws the next offer after it, from the highest number now on
// the board. HandBack comes last and ends what Land began in the stored preferences.
void SevenCtrlManager::ScanWithNotEliminate() {
    SevenInitManager* init = Board();
    SevenUIManager* ui = Screen();
    if (!init || !ui) return;
    move_.reset();
    init->SaveBoard();
    ui->SaveNumber(init->ChessArray, GM::ModeSevenNumber);
    phase_ = Phase::Waiting;
    init->CreateNewChess(GetMaxNumber());
    init->UpdateToolButtons();
    HandBack();
}

void SevenCtrlManager::FinishTimerCallBack() {
    // Hidden here as well as in PlayMerge, so the effect is off before the next offer whichever
    // step comes first.
    if (ClearPrefab) ClearPrefab->SetActive(false);
    move_.reset();
    _count = 0;
    phase_ = Phase::Waiting;
    if (SevenInitManager* init = Board()) {
        init->CreateNewChess(GetMaxNumber());
        init->UpdateToolButtons();
    }
    HandBack();
}

// The one ending that doesn't go through HandBack: touch and UI stay locked, and the stored batch
// is ended here, after GameOver has been called.
void SevenCtrlManager::EndGame() {
    SevenInitManager* init = Board();
    SevenUIManager* ui = Screen();
    phase_ = Phase::Over;
    SetTouchEnabled(false);
    GM::Instance().CanPressUI = false;
    SetChessArrayInactive();
    if (!init || !ui) return;
    // The end adds up what the cells show, so their copies are brought up to date first.
    init->AssignAndNotOver();
    ui->GameOver(GM::ModeSevenInit, GM::ModeSevenNumber, GM::ModeSevenScore, GM::ModeSevenBest,
                 init->ChessArray, LeaderboardId());
    stored_.End(engine().prefs());
    ui->OverAnimation(init->ChessArray);
}

// Resolves the whole rescan up front, random draws included; the playback then only shows the
// result. _isOverFreash stays false until EndRescan.
void SevenCtrlManager::ScanWithFreash() {
    SevenInitManager* init = Board();
    if (!init) return;
    phase_ = Phase::Rescanning;
    _isOverFreash = false;
    SetTouchEnabled(false);
    GM::Instance().CanPressUI = false;
    const bool crazy = GM::Instance().CrazyTimeTime > 0.0f;
    const merge_seven::Rescan rescan =
        merge_seven::ResolveRescan(init->BoardNumbers(), init->offer(), crazy,
                                   [this](int a, int b) { return engine().random().Range(a, b); });
    PlayRescan(rescan);
}

void SevenCtrlManager::PlayRescan(const merge_seven::Rescan& rescan) {
    playStart_ = engine().time().time;
    _count = 0;
    const int vt = GM::Instance().CrazyTimeTime > 0.0f ? merge_seven::kCrazyFactor : 1;
    for (const merge_seven::Merge& m : rescan.merges) PlayMerge(m, true, vt);
    At(rescan.inputAt, [this, rescan] { EndRescan(rescan); });
}

// Shows the final board before choosing the offer: the old one is kept, the one drawn by the
// rescan is shown, or a new one is created from the highest number left. The selected tool is
// dropped too, since the touch handlers ignore touches while one is selected.
void SevenCtrlManager::EndRescan(const merge_seven::Rescan& rescan) {
    SevenInitManager* init = Board();
    _isOverFreash = true;
    GM::Instance().SelectTool = GM::ToolSelect::None;
    _count = 0;
    if (!init) return;
    init->ShowBoard(rescan.board);
    init->SaveBoard();
    phase_ = Phase::Waiting;
    if (rescan.keepsOffer) {
        SetChessArrayAcitve();
    } else if (rescan.next) {
        init->ShowOffer(*rescan.next);
    } else {
        init->CreateNewChess(GetMaxNumber());
    }
    init->UpdateToolButtons();
    HandBack();
}
