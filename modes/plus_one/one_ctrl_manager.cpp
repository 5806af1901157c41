/*
 * Plays a Plus One move from tap to calm board. A tap raises a tile by one and either merges its
 * group or costs health, while the scissors remove a tile. Merges and cuts then run through a
 * chain of tween callbacks and timers: fall, refill, scan, and again from the merge if the scan
 * finds a group. Board tiles stay in their cells; pooled copies do the moving, and a hidden tile
 * marks a gap. Touch stays off and one stored move stays open until the chain ends, and Step,
 * _once and _showSumEffect carry the merge's state between callbacks.
 */
#include "modes/plus_one/one_ctrl_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "core/saving.hpp"
#include "core/tool_utility.hpp"
#include "core/ui_utility.hpp"
#include "modes/plus_one/miss_feedback.hpp"
#include "modes/plus_one/one_init_manager.hpp"
#include "modes/plus_one/one_ui_manager.hpp"
#include "modes/plus_one/plus_one_move.hpp"
#include "modes/plus_one/plus_one_round.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/ads/inter_timing.hpp"

OneCtrlManager* OneCtrlManager::Instance = nullptr;

namespace {

using GM = GlobalManager;

// Looked up at each use because tween callbacks run later, when the screen may be gone; callers
// test for null.
OneUI::OneUIManager* Screen() { return OneUI::OneUIManager::Instance; }

ChessGrid* Board() {
    OneInitManager* init = OneInitManager::Instance;
    return init ? &init->ChessArray : nullptr;
}

// Has to follow a change of RealNum, or the tile keeps the looks of its old number.
void Refresh(engine::GameObject& tile) {
    if (OneInitManager* init = OneInitManager::Instance) init->AssignSpriteByNumber(tile);
}

}  // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete Pool type to
// destroy it, and core/pool.hpp is included in this file.
OneCtrlManager::OneCtrlManager() = default;
OneCtrlManager::~OneCtrlManager() = default;

void OneCtrlManager::SetParticlePool(std::unique_ptr<Pool> pool) {
    particlePool_ = std::move(pool);
}

void OneCtrlManager::Awake() {
    Instance = this;
    engine().time().targetFrameRate = 60;
    touchArea_ = gameObject().GetComponent<engine::TouchArea>();
    // Without its prefab a pool isn't made here, so the code that takes copies tests the pool
    // first.
    if (ParticlePrefab) particlePool_ = std::make_unique<Pool>(*ParticlePrefab, 3, ParticleName);
    if (ChessPrefab) cloneChessPool_ = std::make_unique<Pool>(*ChessPrefab, 5, ChessName);
}

void OneCtrlManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (moveOpen_) {
        // Left in the middle of a move: the game keeps the state before it.
        moveOpen_ = false;
        engine().prefs().RollbackMove();
    }
}

// Changes to the stored values from here on count as one move. The flag makes repeated calls
// harmless, and the move stays open across a whole cascade until a miss or a calm board closes it.
void OneCtrlManager::BeginStoredMove() {
    if (moveOpen_) return;
    moveOpen_ = true;
    engine().prefs().BeginMove();
}

void OneCtrlManager::EndStoredMove() {
    if (!moveOpen_) return;
    moveOpen_ = false;
    engine().prefs().CommitMove();
}

void OneCtrlManager::SetTouchEnabled(bool enabled) {
    if (touchArea_) touchArea_->SetEnabled(enabled);
}

// Without a touch area this reports disabled.
bool OneCtrlManager::TouchEnabled() const { return touchArea_ && touchArea_->enabled(); }

// --- input ---

void OneCtrlManager::ForgetPress() {
    // Every press starts a new gesture: nothing of an earlier, ignored one remains.
    hasPress_ = false;
    if (pressedTile_ && engine().IsAlive(pressedTile_->id())) {
        pressedTile_->SetLocalScale(engine::Vec3::One());
    }
    pressedTile_ = nullptr;
}

// The old press is forgotten before any test, so even a touch that is then ignored clears it. UI
// buttons are blocked from here; PressUp frees them at once if no tile was pressed, otherwise the
// end of the move does.
void OneCtrlManager::OnTouchDown() {
    ForgetPress();
    GM::Instance().CanPressUI = false;
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
    if (VelkoLib::InterTiming::IsAdBreaking()) return;
    PressDown(input.GetTouch(0).position);
}

void OneCtrlManager::PressDown(engine::Vec2 clickPos) {
    if (GM::IsContinueBreak()) return;
    engine::Camera* camera = engine().mainCamera();
    if (!camera) return;
    // PressUp uses this stored position and not the place of release, so sliding the finger
    // doesn't change which tile is tapped.
    _clickWorldPos = camera->ScreenToWorldPoint(clickPos);
    hasPress_ = true;
    // With a tool selected the press is still recorded, but the tile gets no pressed look.
    if (GM::Instance().SelectTool != GM::ToolSelect::None) return;
    ChessGrid* board = Board();
    if (!board) return;
    if (engine::GameObject* tile = ToolUtility::GetObjectFromClickPos(_clickWorldPos, *board)) {
        GM::Instance().CanPressUI = false;
        tile->SetLocalScale(tile->localScale() * 0.95f);
        pressedTile_ = tile;
    }
}

void OneCtrlManager::OnTouchUp() {
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Ended) return;
    if (VelkoLib::InterTiming::IsAdBreaking()) return;
    PressUp();
}

void OneCtrlManager::PressUp() {
    if (GM::IsContinueBreak()) return;
    auto& global = GM::Instance();
    ChessGrid* board = Board();
    // Without a recorded press there is no tile, and the release just gives the UI back.
    engine::GameObject* tile =
        hasPress_ && board ? ToolUtility::GetObjectFromClickPos(_clickWorldPos, *board) : nullptr;
    hasPress_ = false;
    pressedTile_ = nullptr;
    if (!tile) {
        global.CanPressUI = true;
        return;
    }
    // Input stays off while the move plays, so a second tap can't change the board under running
    // tweens.
    SetTouchEnabled(false);
    if (global.SelectTool == GM::ToolSelect::None) {
        tile->SetLocalScale(engine::Vec3::One());
        BeginStoredMove();
        // The number goes up before the scan, so the group is sought with the new value: a tapped
        // 3 merges with neighbouring 4s.
        if (Chess* chess = ChessOf(tile)) chess->RealNum += 1;
        Refresh(*tile);
        ScanOnPress(*tile);
        return;
    }
    // The scissors: the tile goes, its column closes up and refills.
    global.SelectTool = GM::ToolSelect::None;
    // This hides the real tile at once, which is the gap MoveRestChess later fills. The copy is
    // what shrinks.
    engine::GameObject* clone = CloneObjectToInActive(*tile);
    if (!clone) return;
    // The cut's charge, fall and refill are stored as one move.
    BeginStoredMove();
    engine::ScaleTo(*clone, 0.0f, 0.2f)
        .OnStart([] {
            if (auto* ui = Screen())
                presentation::PlayClip(ui->scene().OprationMusicManager, "Audio/putoff");
        })
        .OnComplete([this, clone] {
            // The copy goes back to the pool at full size, since the cut has scaled it to 0.
            clone->SetLocalScale(engine::Vec3::One());
            clone->SetActive(false);
            if (auto* ui = Screen()) ui->CloseScciorWindow(GM::ModeOneSccior);
            // A cut joins the merge's path here, so fall, refill and cascade work the same for
            // both.
            MoveRestChess();
        });
}

// --- board helpers ---

engine::GameObject* OneCtrlManager::Cell(plus_one::Cell c) const {
    // The range test also catches the {-1, -1} that CellOf returns for a tile not on the board.
    ChessGrid* board = Board();
    if (!board || c.i < 0 || c.i >= kBoardColumns || c.j < 0 || c.j >= kBoardRows) return nullptr;
    return (*board)[c.i][c.j];
}

// Keeps the order of the cells, because OprationList matches steps and targets to tiles by index.
std::vector<engine::GameObject*> OneCtrlManager::Tiles(
    const std::vector<plus_one::Cell>& cells) const {
    std::vector<engine::GameObject*> out;
    for (plus_one::Cell c : cells) {
        if (engine::GameObject* t = Cell(c)) out.push_back(t);
    }
    return out;
}

// Compares pointers, so a pooled copy isn't found even when it lies exactly over a cell.
plus_one::Cell OneCtrlManager::CellOf(const engine::GameObject& tile) const {
    if (ChessGrid* board = Board()) {
        for (int i = 0; i < kBoardColumns; ++i) {
            for (int j = 0; j < kBoardRows; ++j) {
                if ((*board)[i][j] == &tile) return {i, j};
            }
        }
    }
    return {-1, -1};
}

// Hidden tiles still report their old number here. The numbers describe the board properly only
// when every tile is shown, which is why the scan waits for a full board.
plus_one::Numbers OneCtrlManager::BoardNumbers() const {
    plus_one::Numbers numbers{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            const Chess* chess = ChessOf(Cell({i, j}));
            numbers[i][j] = chess ? chess->RealNum : 0;
        }
    }
    return numbers;
}

plus_one::Visible OneCtrlManager::BoardVisible() const {
    plus_one::Visible visible{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            engine::GameObject* t = Cell({i, j});
            visible[i][j] = t && t->activeSelf();
        }
    }
    return visible;
}

void OneCtrlManager::ShowBurst(engine::GameObject& at, int child) {
    if (!particlePool_) return;
    engine::GameObject* holder = particlePool_->GetObjectFromPool(at.position());
    if (!holder || holder->childCount() < 2) return;
    // Child 0 is the burst of a merge and child 1 that of a miss. The holder is reused, so the
    // other child (1 - child) may still be on from last time and is switched off.
    holder->GetChild(1 - child).SetActive(false);
    engine::GameObject& effect = holder->GetChild(static_cast<std::size_t>(child));
    effect.SetActive(true);
    if (auto* ps = effect.GetComponent<engine::ParticleSystem>()) {
        if (auto* ui = Screen()) ui->SetParticleColor(*ps);
        ps->Play();
    }
}

// --- the tap ---

void OneCtrlManager::Scan(engine::GameObject& object, std::vector<engine::GameObject*>& scanList) {
    const plus_one::Cell start = CellOf(object);
    scanList = Tiles(plus_one::FindGroup(BoardNumbers(), start));
}

void OneCtrlManager::ScanOnPress(engine::GameObject& tile) {
    std::vector<engine::GameObject*> scanList;
    Scan(tile, scanList);
    OneUI::OneUIManager* ui = Screen();
    // A group that is too small is a miss: the raised number stays and health is lost. A big
    // enough one goes on to OprationList, and the move stays open.
    if (static_cast<int>(scanList.size()) >= plus_one::kMinGroup) {
        if (ui) ui->ClickMusic(true);
        OprationList(scanList, 0);
        return;
    }
    auto& prefs = engine().prefs();
    const int health = plus_one::HealthAfterMiss(prefs.GetInt(GM::ModeOneHealth));
    prefs.SetInt(GM::ModeOneHealth, health);
    if (ui) {
        UIUtility::ChangeHealth(ui->oneScene().HealthArr, health);
        ui->ClickMusic(false);
    }
    if (health == 0) {
        // The play screen takes over: revive offer or game over.
        plus_one::AfterLastHealth(RoundState::Load(prefs))
            .Store(prefs, RoundState::kWatchVideoToRevival | RoundState::kEnd);
        // The tapped tile's new number belongs to the move like the health.
        if (ChessGrid* board = Board()) Saving::SavingPanel(*board, GM::ModeOnefile);
        EndStoredMove();
        // Touch and UI remain as PressUp and OnTouchDown left them, so no tap reaches the board
        // while the play screen decides.
        return;
    }
    ShowBurst(tile, 1);
    // The health bar alone is easy to miss: the tile shakes and a "−1" rises.
    plus_one::ShakeMissedTile(tile);
    if (ui && ui->poptipPool())
        plus_one::PopHealthLoss(*ui->poptipPool(), tile, OneUI::OneUIManager::TileFontSize(tile));
    if (ChessGrid* board = Board()) {
        Saving::SavingPanel(*board, GM::ModeOnefile);
        if (ui) ui->SaveNumber(*board, GM::ModeOneNumber);
    }
    // A miss moves nothing on the board, so the move closes here without fall, refill or scan, and
    // input returns while the shake still runs.
    EndStoredMove();
    SetTouchEnabled(true);
    GM::Instance().CanPressUI = true;
}

// --- the merge ---

void OneCtrlManager::OprationList(const std::vector<engine::GameObject*>& scanList, int firstStep) {
    // The first tile of the list is the one the others gather into. Each other tile gets a step
    // and a target, itself an index into this list, and a copy that travels there.
    if (scanList.empty()) return;
    std::vector<plus_one::Cell> cells;
    for (engine::GameObject* t : scanList) cells.push_back(CellOf(*t));
    // The waves of the merge; its points are taken when the gathering tile
    // is reached (Crazy Time may start or end meanwhile).
    const plus_one::Merge merge = plus_one::ResolveMerge(BoardNumbers(), cells, false);
    for (std::size_t k = 0; k < scanList.size(); ++k) {
        if (Chess* chess = ChessOf(scanList[k])) chess->Step = merge.steps[k] + firstStep;
    }
    // The size of the whole group goes with every copy, because whichever arrives first at the
    // gathering tile scores for all of them.
    const int n = static_cast<int>(scanList.size());
    for (std::size_t k = 1; k < scanList.size(); ++k) {
        if (merge.targets[k] < 0) continue;
        MoveChess(*scanList[k], *scanList[static_cast<std::size_t>(merge.targets[k])], merge.layers,
                  n);
    }
}

void OneCtrlManager::MoveChess(engine::GameObject& startObject, engine::GameObject& targetObject,
                               int count, int scanListCount) {
    const Chess* chess = ChessOf(&startObject);
    const int step = chess ? chess->Step : 0;
    // The real tile disappears now, even if its copy waits for a later wave, so all merged cells
    // except the gathering one are gaps when the fall is planned.
    engine::GameObject* clone = CloneObjectToInActive(startObject);
    if (!clone) return;
    engine::GameObject* target = &targetObject;
    engine::MoveTo(*clone, targetObject.position(), plus_one::kWave)
        .SetDelay(plus_one::MoveDelay(count, step))
        .OnComplete([this, clone, target, scanListCount] {
            OnMoveComplete(*clone, *target, scanListCount);
        });
}

void OneCtrlManager::OnMoveComplete(engine::GameObject& clone, engine::GameObject& targetObject,
                                    int count) {
    clone.SetLocalScale(engine::Vec3::One());
    clone.SetActive(false);
    Chess* target = ChessOf(&targetObject);
    // Copies reaching an inner tile end here, as only the gathering tile has step 0. If several
    // copies reach that tile, _once lets the first through, so the number rises once and the
    // points count once. ScanAuto clears it for the next merge.
    if (!target || target->Step != 0 || _once) return;
    _once = true;
    auto& global = GM::Instance();
    // Points use the number before the merge: three 4s leave a 5, but are scored as MergePoints(3,
    // 4, crazy).
    const int v = target->RealNum;
    // Read before the points go to CrazyTimeRoundUpdate, so score and floating text use the same
    // state.
    const bool crazy = global.CrazyTimeTime > 0.0f;
    target->RealNum = v + 1;
    Refresh(targetObject);
    const int points = plus_one::MergePoints(count, v, crazy);
    if (OneUI::OneUIManager* ui = Screen()) {
        ui->SaveScore(GM::ModeOneScore, GM::ModeOneBest, OneUI::OneUIManager::LeaderboardId(),
                      points);
        ui->MovePoptips(targetObject, points, crazy ? 2 : 1);
        GM::Instance().CrazyTimeRoundUpdate(GM::Mode::PlusOne, *ui, points);
    }
    // The burst is shown now only if the tile stays where it is. Otherwise _showSumEffect remains
    // false and MoveRestComplete shows it after landing.
    if (CheckTargetObjectNeedMove(targetObject)) {
        ShowBurst(targetObject, 0);
        _showSumEffect = true;
    }
    MoveRestChess();
}

// True means that the tile does not fall. Row 0 is the top, so larger j lies below: a tile at j =
// 2 with a gap at j = 4 gives false, and one in the bottom row gives true because the loop has
// nothing to test.
bool OneCtrlManager::CheckTargetObjectNeedMove(engine::GameObject& targetObject) const {
    const plus_one::Cell c = CellOf(targetObject);
    if (c.i < 0) return false;
    for (int j = c.j + 1; j < kBoardRows; ++j) {
        engine::GameObject* below = Cell({c.i, j});
        if (!below || !below->activeSelf()) return false;
    }
    return true;
}

// --- falling and refill ---

void OneCtrlManager::MoveRestChess() {
    plus_one::Visible visible = BoardVisible();
    for (const plus_one::FallMove& move : plus_one::PlanFall(visible)) {
        engine::GameObject* target = Cell(move.to);
        engine::GameObject* source = Cell(move.from);
        if (!target || !source) continue;
        const Chess* chess = ChessOf(source);
        // Picks out the gathering tile when its burst is still owed. After a cut no tile has step
        // 0, since the last scan set them all to -1, so none bursts.
        const bool show = !_showSumEffect && chess && chess->Step == 0;
        RestMoveAnimation(*target, *source, show);
    }
    // The refill treats hidden cells as gaps, and a fall's target stays hidden until its copy
    // lands. The delay must therefore outlast the fall, or those cells would be filled twice.
    Invoke("AddNewChess", plus_one::kRefillDelay, [this] { AddNewChess(); });
}

void OneCtrlManager::RestMoveAnimation(engine::GameObject& targetObject, engine::GameObject& source,
                                       bool show) {
    engine::GameObject* clone = CloneObjectToInActive(source);
    if (!clone) return;
    engine::GameObject* target = &targetObject;
    engine::MoveTo(*clone, targetObject.position(), plus_one::kFall)
        .OnComplete([this, clone, target, show] { MoveRestComplete(*clone, *target, show); });
}

void OneCtrlManager::MoveRestComplete(engine::GameObject& clone, engine::GameObject& targetObject,
                                      bool show) {
    // The number arrives in the cell only now, when the copy hands it over to the hidden tile
    // there.
    CloneObejctActive(clone, targetObject);
    _moveResetOver = true;
    if (show && !_showSumEffect) {
        _showSumEffect = true;
        ShowBurst(targetObject, 0);
    }
}

void OneCtrlManager::AddNewChess() {
    const auto hidden = plus_one::HiddenCells(BoardVisible());
    if (hidden.empty()) {
        // Nothing to refill: go straight on to the scan.
        Invoke("ScanAuto", plus_one::kScanDelay, [this] { ScanAuto(); });
        return;
    }
    const std::vector<int> numbers = plus_one::DrawRefills(
        hidden, [this](int a, int b) { return engine().random().Range(a, b); });
    // Numbers and hidden cells run in step: entry k of one belongs to entry k of the other.
    for (std::size_t k = 0; k < hidden.size(); ++k) {
        engine::GameObject* target = Cell(hidden[k]);
        engine::GameObject* fresh = CreateChess(hidden[k].i, numbers[k]);
        if (target && fresh) MoveAddChess(*fresh, *target);
    }
}

engine::GameObject* OneCtrlManager::CreateChess(int i, int number) {
    engine::GameObject* top = Cell({i, 0});
    if (!top || !cloneChessPool_) return nullptr;
    const engine::Vec3 at = top->position();
    // Every new tile of a column starts at the same height above its top cell.
    engine::GameObject* clone =
        cloneChessPool_->GetObjectFromPool({at.x, at.y + plus_one::kRefillRise, at.z});
    if (!clone) return nullptr;
    clone->SetLocalScale(engine::Vec3::One());
    if (Chess* chess = ChessOf(clone)) chess->RealNum = number;
    Refresh(*clone);
    return clone;
}

void OneCtrlManager::MoveAddChess(engine::GameObject& newChessObject,
                                  engine::GameObject& targetObject) {
    engine::GameObject* clone = &newChessObject;
    engine::GameObject* target = &targetObject;
    // The column is already right, so only y changes. The duration is fixed, so a tile bound for a
    // lower row moves faster.
    engine::MoveYTo(newChessObject, targetObject.position().y, plus_one::kRefillMove)
        .OnComplete([this, clone, target] { AddChessComplete(*clone, *target); });
}

void OneCtrlManager::AddChessComplete(engine::GameObject& clone, engine::GameObject& targetObject) {
    CloneObejctActive(clone, targetObject);
    // Runs for each landing tile, but only the last one finds the board full, so the scan is
    // scheduled once per refill.
    if (CheckAllActive()) Invoke("ScanAuto", plus_one::kScanDelay, [this] { ScanAuto(); });
}

bool OneCtrlManager::CheckAllActive() const {
    for (const auto& column : BoardVisible()) {
        for (bool v : column) {
            if (!v) return false;
        }
    }
    return true;
}

// --- copies ---

engine::GameObject* OneCtrlManager::CloneObjectToInActive(engine::GameObject& cloneChess) {
    // Hiding the source is part of the job: the copy takes over its place on the screen, and the
    // board counts the cell as a gap.
    cloneChess.SetActive(false);
    if (!cloneChessPool_) return nullptr;
    engine::GameObject* clone = cloneChessPool_->GetObjectFromPool(cloneChess.position());
    if (!clone) return nullptr;
    CloneAttributes(*clone, cloneChess);
    Refresh(*clone);
    clone->SetLocalScale(engine::Vec3::One());
    return clone;
}

void OneCtrlManager::CloneObejctActive(engine::GameObject& clone,
                                       engine::GameObject& targetObject) {
    // Number and looks are set while the tile is still hidden, so its old number doesn't flash up
    // when it is shown.
    CloneAttributes(targetObject, clone);
    Refresh(targetObject);
    targetObject.SetActive(true);
    clone.SetLocalScale(engine::Vec3::One());
    clone.SetActive(false);
}

// Step isn't copied. It belongs to the board tile and its part in the current merge, and would
// mean nothing in the cell where a copy lands.
void OneCtrlManager::CloneAttributes(engine::GameObject& clone, const engine::GameObject& cloned) {
    Chess* to = ChessOf(&clone);
    const Chess* from = ChessOf(const_cast<engine::GameObject*>(&cloned));
    if (!to || !from) return;
    to->RealNum = from->RealNum;
    to->ShowNum = from->ShowNum;
    to->SpriteNumber = from->SpriteNumber;
}

// --- the cascade scan ---

void OneCtrlManager::ResetEffet() {
    // Readies the board for the next merge: the burst may be shown again, and -1 marks each tile
    // as taking part in no merge, while 0 is reserved for the gathering tile.
    _showSumEffect = false;
    if (ChessGrid* board = Board()) {
        for (const auto& column : *board) {
            for (engine::GameObject* tile : column) {
                if (Chess* chess = ChessOf(tile)) chess->Step = -1;
            }
        }
    }
}

// Only logs; a step left over from an earlier merge could make OnMoveComplete or MoveRestChess
// take the wrong tile for the gathering one.
void OneCtrlManager::Check() {
    ChessGrid* board = Board();
    if (!board) return;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            const Chess* chess = ChessOf((*board)[i][j]);
            if (chess && chess->Step != -1) {
                spdlog::warn("--chessarray[{0},{1}].step is not reset", i, j);
            }
        }
    }
}

void OneCtrlManager::ScanAuto() {
    // The reset has to come before OprationList, which writes the steps of the new merge.
    ResetEffet();
    Check();
    _once = false;
    _moveResetOver = false;
    OneUI::OneUIManager* ui = Screen();
    if (auto group = plus_one::FindFirstGroup(BoardNumbers())) {
        if (particlePool_ && particlePool_->HaveObjectActive()) particlePool_->Recycle();
        // Counts only the merges found by this scan, not the tapped one. A tap whose merge sets
        // off two more ends with Combo at 2.
        ++Combo;
        if (ui) ui->ComboPlusMusic(Combo);
        auto& prefs = engine().prefs();
        const int health = prefs.GetInt(GM::ModeOneHealth);
        const int restored = plus_one::HealthAfterCascade(health);
        if (restored != health) {
            prefs.SetInt(GM::ModeOneHealth, restored);
            if (ui) UIUtility::ChangeHealth(ui->oneScene().HealthArr, restored);
        }
        OprationList(Tiles(*group), 0);
        // The move stays open and input stays off. The merge comes back here through fall and
        // refill until no group is left.
        return;
    }
    // Calm: save, then the Crazy Time offer or the praise, then input back.
    if (ChessGrid* board = Board()) {
        Saving::SavingPanel(*board, GM::ModeOnefile);
        if (ui) ui->SaveNumber(*board, GM::ModeOneNumber);
    }
    // Closes the move begun in PressUp, so the tap and its whole cascade are committed together.
    EndStoredMove();
    // Input comes back first, so that a scheduled Crazy Time offer can hold it.
    const int combo = Combo;
    Combo = 0;
    GM::Instance().CanPressUI = true;
    SetTouchEnabled(true);
    const bool offered = ui && GM::Instance().CrazyTimeShowCheck(GM::Mode::PlusOne, *ui, 0.1f);
    // Praise is given only when no Crazy Time offer comes up. It uses the local copy, because
    // Combo is already 0 for the next move.
    if (!offered && ui) ui->ShowScoreMusic(combo);
}
