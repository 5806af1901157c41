/*
 * Turns one finger's touches into gestures on the board and starts the move a release asks for.
 * The touch callbacks filter the input and find the world point; PressDown, PressDrag and PressUp
 * feed it to the tracker, and Apply shows the steps it returns. PressUp resolves a merge as a
 * value before any animation starts. From then on moveRunning_ locks out new gestures, and
 * EndGesture leaves the tiles alone. The tiles belong to the board builder, so the board is read
 * from it anew whenever it is needed.
 */
#include "modes/match_two/two_ctrl_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "core/tool_utility.hpp"
#include "modes/match_two/engine_draw.hpp"
#include "modes/match_two/two_init_manager.hpp"
#include "modes/match_two/two_ui_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "velkolib/ads/inter_timing.hpp"

namespace match_two {

namespace {

using GM = GlobalManager;

// Null when no builder is alive, so callers test the result before using it.
TwoInitManager* Builder() { return TwoInitManager::Instance; }

}  // namespace

TwoCtrlManager* TwoCtrlManager::Instance = nullptr;

TwoCtrlManager::TwoCtrlManager() = default;
TwoCtrlManager::~TwoCtrlManager() = default;

void TwoCtrlManager::Awake() {
    Instance = this;
    touchArea_ = gameObject().GetComponent<engine::TouchArea>();
    // A pool exists only when its template was set; the sparkle code tests for the pool and
    // otherwise goes without sparkles.
    if (ChessPrefab) _chessPool = std::make_unique<Pool>(*ChessPrefab, 5, ChessPoolName);
    if (ParticlePrefab) {
        _particlePool = std::make_unique<Pool>(*ParticlePrefab, 2, ParticlePoolName);
    }
}

void TwoCtrlManager::Start() { _firstSprite = FirstClickSpritePath; }

void TwoCtrlManager::OnDestroy() {
    // Cleared only while it still points here, so a controller that has since taken over in its
    // own Awake stays registered.
    if (Instance == this) Instance = nullptr;
    // The controller may go away in the middle of a move, so the values held back for that move
    // are given up here.
    stored_.Abandon(engine().prefs());
}

void TwoCtrlManager::SetTouchEnabled(bool enabled) {
    if (touchArea_) touchArea_->SetEnabled(enabled);
}

bool TwoCtrlManager::TouchEnabled() const { return touchArea_ && touchArea_->enabled(); }

// ------------------------------------------------------------------ board

engine::GameObject* TwoCtrlManager::Tile(Cell c) const {
    // Null covers both a missing builder and a cell off the board, so a tile that comes back also
    // proves its cell is a valid index.
    TwoInitManager* init = Builder();
    if (!init || !OnBoard(c)) return nullptr;
    return init->ChessArray[c.i][c.j];
}

std::optional<Cell> TwoCtrlManager::CellAt(engine::Vec3 worldPos) const {
    TwoInitManager* init = Builder();
    if (!init) return std::nullopt;
    // The lookup yields an object, not a position, so the array is searched for the same pointer
    // to recover column and row.
    engine::GameObject* tile = ToolUtility::GetObject(worldPos, init->ChessArray);
    if (!tile) return std::nullopt;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (init->ChessArray[i][j] == tile) return Cell{i, j};
        }
    }
    return std::nullopt;
}

Numbers TwoCtrlManager::BoardNumbers() const {
    TwoInitManager* init = Builder();
    // Without a builder the board reads as all zeros, which no rule treats as mergeable.
    return init ? init->BoardNumbers() : Numbers{};
}

bool TwoCtrlManager::CanAdd(const engine::GameObject& dragChess) const {
    const std::optional<Cell> first = tracker_.first();
    TwoInitManager* init = Builder();
    if (!first || !init) return false;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            // Tiles are matched by identity, not by number: an object outside the board's array,
            // such as a moving copy, gives false.
            if (init->ChessArray[i][j] == &dragChess) {
                return match_two::CanAdd(BoardNumbers(), *first, {i, j});
            }
        }
    }
    return false;
}

int TwoCtrlManager::RandomNum() { return match_two::RandomNum(EngineDraw(engine())); }

int TwoCtrlManager::GetNextNumber() {
    // Before the board is built there is no largest number to scale with, so the draw is the plain
    // one.
    if (!Builder() || !Builder()->built()) return RandomNum();
    return match_two::GetNextNumber(BoardNumbers(), EngineDraw(engine()));
}

bool TwoCtrlManager::IsOver() const {
    TwoInitManager* init = Builder();
    // The built test matters: an all-zero board has no merge and would otherwise count as a
    // finished game.
    return init && init->built() && match_two::IsOver(BoardNumbers());
}

bool TwoCtrlManager::AutoAdd(const engine::GameObject& tile) const {
    TwoInitManager* init = Builder();
    if (!init) return false;
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            if (init->ChessArray[i][j] == &tile) return match_two::AutoAdd(BoardNumbers(), {i, j});
        }
    }
    return false;
}

int TwoCtrlManager::AnnouncedNumber() {
    if (TwoUIManager* ui = TwoUIManager::Instance) {
        // The new tile has to bring the number the player was shown, so the screen is asked first.
        if (const std::optional<int> shown = ui->AnnouncedNumber()) return *shown;
    }
    // The announcement cannot be read: the new tile brings a fresh draw instead.
    spdlog::warn("Match Two: no readable next number; drawing one");
    return RandomNum();
}

// ------------------------------------------------------------------ touches

std::optional<engine::Vec3> TwoCtrlManager::TouchWorldPoint() const {
    const engine::Camera* camera = engine().mainCamera();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(engine().input().GetTouch(0).position);
}

void TwoCtrlManager::OnTouchDown() {
    const auto& input = engine().input();
    // A second finger never starts a press; only a lone touch in its first phase does.
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
    if (VelkoLib::InterTiming::IsAdBreaking()) return;
    if (const auto at = TouchWorldPoint()) PressDown(*at);
}

void TwoCtrlManager::OnTouchDrag() {
    const auto& input = engine().input();
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Moved) return;
    if (const auto at = TouchWorldPoint()) PressDrag(*at);
}

void TwoCtrlManager::OnTouchUp() {
    const auto& input = engine().input();
    // A release the game does not act on (a second finger down, an ad
    // break) still ends the gesture: no tile stays shrunk or lit.
    if (input.touchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Ended ||
        VelkoLib::InterTiming::IsAdBreaking()) {
        // Goes through EndGesture rather than PressUp, so this release cannot start a merge or a
        // cut.
        EndGesture();
        return;
    }
    PressUp();
}

void TwoCtrlManager::PressDown(engine::Vec3 clickPos) {
    if (GM::IsContinueBreak() || moveRunning_) return;
    // Whatever an earlier gesture left goes first: a press starts from nothing.
    EndGesture();
    auto& global = GM::Instance();
    if (global.SelectTool == GM::ToolSelect::Sccior) {
        // With the scissors only the position is kept. The cut waits for the release and uses this
        // point, so sliding the finger afterwards does not change which tile is cut.
        _scciorPos = clickPos;
        scciorPressed_ = true;
        return;
    }
    if (global.SelectTool != GM::ToolSelect::None) return;
    const std::optional<Cell> at = CellAt(clickPos);
    if (!at) return;
    Apply(tracker_.Press(at));
    // Buttons stay blocked from a press on a tile until the gesture ends, or longer if a move
    // follows.
    global.CanPressUI = false;
}

void TwoCtrlManager::PressDrag(engine::Vec3 clickPos) {
    if (moveRunning_ || GM::Instance().SelectTool != GM::ToolSelect::None) return;
    // A drag counts only after a press that landed on a tile; one that began outside the tiles
    // lights nothing.
    if (!tracker_.first()) return;
    Apply(tracker_.Drag(BoardNumbers(), CellAt(clickPos)));
}

void TwoCtrlManager::PressUp() {
    if (GM::IsContinueBreak()) {
        // The welcome-back panel swallows the release: the gesture still ends.
        EndGesture();
        return;
    }
    if (moveRunning_) return;
    auto& global = GM::Instance();
    if (global.SelectTool == GM::ToolSelect::Sccior) {
        const bool pressed = scciorPressed_;
        // Cleared before anything else, so one press leads to at most one cut.
        scciorPressed_ = false;
        // A press outside every tile removes nothing; the scissors stay armed.
        const std::optional<Cell> at = pressed ? CellAt(_scciorPos) : std::nullopt;
        if (at) Cut(*at);
        return;
    }
    if (global.SelectTool != GM::ToolSelect::None) return;
    // Read before Release, so the answer does not depend on what the tracker keeps afterwards.
    const bool pressed = tracker_.first().has_value();
    const std::optional<MergeChoice> choice = tracker_.Release(BoardNumbers());
    // Looks are restored before the move is played, so the animation starts from tiles at full
    // size with their own pictures.
    ResetAllLooks();
    global.CanPressUI = true;
    if (!pressed || !choice) return;
    const std::optional<MergeMove> move =
        ResolveMerge(BoardNumbers(), *choice, AnnouncedNumber(), global.CrazyTimeTime > 0.0f,
                     EngineDraw(engine()));
    if (!move) return;
    // The UI was just released above and is blocked again only now that a move is certain; the
    // early returns leave it usable.
    global.CanPressUI = false;
    SetTouchEnabled(false);
    moveRunning_ = true;
    // Begin must precede the playback, so that the values the move produces are already being held
    // back until its end.
    stored_.Begin(engine().prefs());
    MoveObjectToSum(*move);
}

void TwoCtrlManager::EndGesture() {
    scciorPressed_ = false;
    // During a move the tiles belong to the animation; resetting scales and pictures here would
    // disturb it.
    if (moveRunning_) return;
    const bool pressed = tracker_.first().has_value();
    tracker_.Cancel();
    ResetAllLooks();
    // Only a gesture that held a tile had blocked the UI, so without one the flag is left as it
    // is.
    if (pressed) GM::Instance().CanPressUI = true;
}

// ------------------------------------------------------------------ looks

void TwoCtrlManager::StopShrink(Cell c) {
    // Callers must pass a cell on the board, since the index is not checked here.
    shrinks_[c.i][c.j].Kill();
    shrinks_[c.i][c.j] = {};
}

void TwoCtrlManager::Apply(const GestureStep& step) {
    // Old highlights go before new ones: a cell in both lists ends up lit, whereas the reverse
    // order would kill its fresh shrink and restore its picture.
    for (Cell c : step.unhighlight) RemoveHighlight(c);
    for (Cell c : step.recycleSparkle) RecycleSparkle(c);
    for (Cell c : step.clickEffect) {
        ClickEffect(c);
        if (engine::GameObject* tile = Tile(c)) {
            // The handle is kept so that StopShrink can end this tween before the scale is reset.
            shrinks_[c.i][c.j] = engine::ScaleTo(*tile, _scaleDown, kHighlightShrink);
        }
    }
    TwoUIManager* ui = TwoUIManager::Instance;
    // These come on top of the click ClickEffect plays for each lit tile: one lit tile and one
    // extra click sound clip 0 twice.
    for (int k = 0; k < step.extraClicks && ui; ++k) ui->ClickMusic(0);
}

void TwoCtrlManager::ClickEffect(Cell c) {
    engine::GameObject* tile = Tile(c);
    if (!tile) return;
    if (engine::SpriteRenderer* picture = PictureOf(tile)) picture->sprite = _firstSprite;
    if (_particlePool) {
        engine::GameObject* sparkle = _particlePool->GetObjectFromPool(tile->position());
        if (sparkle && sparkle->childCount() > 0) {
            engine::GameObject& effect = sparkle->GetChild(0);
            effect.SetActive(true);
            if (auto* ps = effect.GetComponent<engine::ParticleSystem>()) {
                ps->startColor = _firstClickColor;
                ps->Play();
            }
        }
    }
    if (TwoUIManager* ui = TwoUIManager::Instance) ui->ClickMusic(0);
}

void TwoCtrlManager::RecycleSparkle(Cell c) {
    engine::GameObject* tile = Tile(c);
    // A sparkle is found by the position it was placed at, which works because a tile stays in
    // place during a gesture.
    if (tile && _particlePool) _particlePool->RecycleByPostion(tile->position());
}

void TwoCtrlManager::RemoveHighlight(Cell c) {
    // The tween must stop before the scale is set, or it would go on shrinking the tile.
    StopShrink(c);
    RecycleSparkle(c);
    engine::GameObject* tile = Tile(c);
    if (!tile) return;
    tile->SetLocalScale(_scaleUp);
    // The highlight replaced the tile's picture, so the right one is derived again from its
    // number.
    if (TwoInitManager* init = Builder()) init->AssignSpriteByNumber(*tile);
}

void TwoCtrlManager::ResetAllLooks() {
    // Sweeps the whole board instead of the tracker's cells, so it also works after the tracker
    // has been cleared.
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            StopShrink({i, j});
            engine::GameObject* tile = Tile({i, j});
            if (!tile) continue;
            tile->SetLocalScale(_scaleUp);
            if (TwoInitManager* init = Builder()) init->AssignSpriteByNumber(*tile);
        }
    }
    // Takes back every sparkle at once, including one that no longer matches a tile's position.
    if (_particlePool) _particlePool->Recycle();
}

}  // namespace match_two
