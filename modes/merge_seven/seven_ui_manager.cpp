/*
 * Opens a Merge Seven game and turns the shell's requests into calls on the board builder and the
 * controller held in seven_. Init settles whether the board is restored or fresh and hands that to
 * the builder, which InitPanel later asks to build. A refresh runs as a chain of callbacks:
 * shrink, shuffle, grow, then a scan by the controller, each step started by the tile that carries
 * the last index. Either object in seven_ may be null, so methods test it before use.
 */
#include "modes/merge_seven/seven_ui_manager.hpp"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "core/saving.hpp"
#include "core/ui_utility.hpp"
#include "modes/merge_seven/merge_seven_piece.hpp"
#include "modes/merge_seven/seven_ctrl_manager.hpp"
#include "modes/merge_seven/seven_init_manager.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/stored_values.hpp"
#include "presentation/optional_ui.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/ads/video_ad.hpp"

SevenUIManager* SevenUIManager::Instance = nullptr;

namespace {

using GM = GlobalManager;
using merge_seven::Form;

// Index of the last cell when counted as i * kBoardRows + j, so 24 on a board of 5 by 5. The
// refresh steps use it to pick the one tile whose tween carries the sequence on.
constexpr int kLastTile = kBoardColumns * kBoardRows - 1;

}  // namespace

void SevenUIManager::Awake() {
    CommonUIManager::Awake();
    Instance = this;
    engine().time().targetFrameRate = 60;
    _onSprite = GM::OnPath;
    _offSprite = GM::OffPath;
    LanguageSetting(_onSprite, _offSprite);
    // Language 1 selects the Chinese teaching pictures, every other value the English ones.
    const bool chinese = GM::Instance().Language == 1;
    _oneSprite = chinese ? OneChPath : OneEnPath;
    _twoSprite = chinese ? TowChPath : TwoEnPath;
    if (scene().TeachOnePic) scene().TeachOnePic->sprite = _oneSprite;
    if (scene().TeachTwoPic) scene().TeachTwoPic->sprite = _twoSprite;
}

void SevenUIManager::OnDestroy() {
    // A newer screen may already have put itself here, and its pointer must survive the end of
    // this one.
    if (Instance == this) Instance = nullptr;
    CommonUIManager::OnDestroy();
}

void SevenUIManager::StartMode() { Init(); }

void SevenUIManager::PrssSoundBtn() { PressSound(_onSprite, _offSprite); }

void SevenUIManager::Init() {
    auto& prefs = engine().prefs();
    // The presence of the key decides, not its value. Without it the teaching panel comes up
    // instead of the managers, and the key is written at once, so the next start goes straight to
    // the board.
    if (prefs.HasKey(GM::ModeSevenFirst)) {
        SetManagerActiveOrInActive(true);
    } else {
        if (scene().TeachPanel) scene().TeachPanel->SetActive(true);
        SetManagerActiveOrInActive(false);
        prefs.SetInt(GM::ModeSevenFirst, 1);
    }
    ShowToolStocks();
    if (scene().BestScoreTxt)
        scene().BestScoreTxt->text = std::to_string(prefs.GetInt(GM::ModeSevenBest));
    // Fresh or restored is decided here once; the board builder follows it.
    const bool hadSavedGame = prefs.GetInt(GM::ModeSevenInit) == 1;
    // LoadSavedBoard sets ModeSevenInit to 0 when the board can't be read, so hadSavedGame has to
    // be taken before this call. Afterwards a lost game would look like one that was never saved.
    const std::optional<merge_seven::Numbers> saved = LoadSavedBoard();
    // An empty optional is passed on as well and stands for a fresh board.
    if (seven_.init) seven_.init->SetStartBoard(saved);
    if (saved) {
        if (scene().ScoreTxt)
            scene().ScoreTxt->text = std::to_string(prefs.GetInt(GM::ModeSevenScore));
        IfToolUse(prefs.GetInt(GM::ModeSevenSccior), prefs.GetInt(GM::ModeSevenFreash));
        GM::Instance().CrazyTimeInit(GM::Mode::MergeSeven);
    } else {
        // A saved game that could not be read gives way to a new game.
        if (hadSavedGame) FreshGameAfterLostBoard();
        // Both kinds of fresh game come through here, the one with no save and the one whose save
        // was lost.
        ResetGameValues();
    }
    if (scene().ScoreTxt && scene().BestScoreTxt)
        UIUtility::ChangePlayUI(*scene().ScoreTxt, *scene().BestScoreTxt);
    // ShowAnimation moves the banner over a blast, so its own place is remembered here to be
    // restored for a praise.
    if (scene().Good) _clearPos = scene().Good->localPosition();
    CrazyTimeProgressUpdate();
}

std::optional<merge_seven::Numbers> SevenUIManager::LoadSavedBoard() {
    auto& prefs = engine().prefs();
    if (prefs.GetInt(GM::ModeSevenInit) != 1) return std::nullopt;
    // The shared reader checks the cells against the mode's range and
    // repairs a file that is older than the stored values.
    std::string error;
    std::vector<ChessSave> cells;
    // Tells a damaged file from other read failures; only a damaged one that exists is moved
    // aside.
    bool broken = false;
    if (!Saving::ReadBoardCells(GM::ModeSevenfile, cells, error, &broken)) {
        spdlog::warn("saved Merge Seven board unusable ({}); starting a fresh game", error);
        if (const auto path = engine().dataFolder().Path(GM::ModeSevenfile);
            broken && path && engine::PathExists(*path)) {
            // The evidence is kept and the next save cannot overwrite it.
            if (const auto aside = engine::MoveAside(*path)) {
                spdlog::warn("kept the broken board as '{}'", aside->filename().string());
            }
        }
        // With the flag cleared, the next start doesn't try the same board again.
        prefs.SetInt(GM::ModeSevenInit, 0);
        return std::nullopt;
    }
    merge_seven::Numbers numbers{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            // The file lists cells column by column. With 5 rows, cell [2, 3] is entry 2 * 5 + 3 =
            // 13.
            const ChessSave& cell = cells[static_cast<std::size_t>(i * kBoardRows + j)];
            // Empty text is an empty cell, 0. Text that is no integer becomes -1, so it can't pass
            // for an empty cell.
            const auto parsed = cell.ChessNumber.empty()
                                    ? 0
                                    : UIUtility::ParseInteger(cell.ChessNumber).value_or(-1);
            numbers[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                static_cast<int>(parsed);
        }
    }
    return numbers;
}

void SevenUIManager::ResetGameValues() {
    play_screen::ShowFreshGameValues(scene(), GM::Mode::MergeSeven);
}

// ------------------------------------------------------------------ sounds and banners

void SevenUIManager::ClickMusic(int index) {
    const auto& clips = scene().ClipArray;
    // Both tests must come before the unsigned arithmetic: -1 would turn into a huge index and be
    // clamped to the last clip, and size() - 1 would wrap on an empty list. With 8 clips, index 11
    // plays clip 7.
    if (clips.empty() || index < 0) return;
    // Long cascades keep the highest merge sound.
    const std::size_t k = std::min(static_cast<std::size_t>(index), clips.size() - 1);
    presentation::PlayClip(scene().OprationMusicManager, clips[k]);
}

void SevenUIManager::ShowAnimation(std::optional<int> count, engine::GameObject* target) {
    engine::GameObject* good = scene().Good;
    if (!good) return;
    engine::Image* image = good->GetComponentInChildren<engine::Image>(true);
    // A target means a blast and takes precedence over count, which is then ignored.
    if (target) {
        engine::Camera* camera = engine().mainCamera();
        const engine::Canvas* canvas =
            good->parent() ? good->parent()->GetComponent<engine::Canvas>() : nullptr;
        // The target is in world units and the banner in canvas units, so the position goes
        // through the screen. Without a camera or a canvas the banner stays where it is, but
        // picture and sound still change.
        if (camera && canvas) {
            const engine::Vec2 at =
                canvas->ScreenToCanvas(camera->WorldToScreenPoint(target->position()));
            good->SetLocalPosition({at.x, at.y, _clearPos.z});
        }
        if (image)
            image->sprite = std::string(merge_seven::PraiseBanner(merge_seven::Praise::Clear));
        presentation::PlayClip(scene().ScoreMusicManager,
                               std::string(merge_seven::PraiseSound(merge_seven::Praise::Clear)));
    } else {
        good->SetLocalPosition(_clearPos);
        if (count) {
            const merge_seven::Praise praise = merge_seven::PraiseForCascade(*count);
            // Leaves before the restart below, so a cascade too short for praise doesn't replay
            // the banner.
            if (praise == merge_seven::Praise::None) return;
            presentation::PlayClip(scene().ScoreMusicManager,
                                   std::string(merge_seven::PraiseSound(praise)));
            if (image) image->sprite = std::string(merge_seven::PraiseBanner(praise));
        }
    }
    good->SetActive(false);  // restarts the banner's animation
    good->SetActive(true);
}

void SevenUIManager::NextNewChess() {
    if (seven_.ctrl) seven_.ctrl->NextNewChess();
}

void SevenUIManager::VideoRewardNewChess() {
    if (!GM::Instance().CanPressUI) return;
    if (!VelkoLib::VideoAD::VideoReady()) {
        PopTip("No resources", "暂无资源");
        return;
    }
    // Both callbacks are set before the video is shown. WhileAlive ties them to this screen, which
    // may be gone when the video ends.
    VelkoLib::VideoAD::SetFailCallback(engine::WhileAlive(*this, [this] { WatchFail(); }));
    VelkoLib::VideoAD::SetRewardCallback(engine::WhileAlive(*this, [this] { NextNewChess(); }));
    VelkoLib::VideoAD::ShowADVideo("RewardNewBlock");
}

// ------------------------------------------------------------------ PlayMode

void SevenUIManager::InitPanel() {
    if (seven_.init) seven_.init->InitPanel();
}

const ChessGrid* SevenUIManager::Board() const {
    // Null until the builder has finished, so callers can't see a half-built grid.
    return seven_.init && seven_.init->built() ? &seven_.init->ChessArray : nullptr;
}

engine::Vec3 SevenUIManager::CellCenter(int i, int j) const {
    const merge_seven::Point p = merge_seven::CellCentre({i, j});
    return {p.x, p.y, 0.0f};
}

int SevenUIManager::CellNumber(int i, int j) const {
    const ChessGrid* board = Board();
    // Zero answers for a missing board and for a cell out of range as well as for an empty cell.
    if (!board || i < 0 || i >= kBoardColumns || j < 0 || j >= kBoardRows) return 0;
    const engine::GameObject* cell = (*board)[i][j];
    return cell ? SevenInitManager::NumberOf(*cell) : 0;
}

int SevenUIManager::TileNumberForEnd(const engine::GameObject& tile) const {
    return SevenInitManager::NumberOf(tile);
}

bool SevenUIManager::IsGameOver() const {
    // While a piece is waiting, the board itself is tested through IsOver. During a cascade
    // neither condition holds, because the merges may still free cells.
    return seven_.ctrl && (seven_.ctrl->phase() == SevenCtrlManager::Phase::Over ||
                           (seven_.ctrl->TakesPiece() && seven_.ctrl->IsOver()));
}

void SevenUIManager::StartScissors() {
    if (seven_.ctrl) seven_.ctrl->SetChessArrayInactive();
}

void SevenUIManager::Refresh() {
    const ChessGrid* board = Board();
    if (!board || !seven_.ctrl) return;
    // The refresh's charge belongs to its move.
    seven_.ctrl->BeginRefresh();
    SetDataChange(GM::ModeSevenFreash);
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            // All tiles start shrinking in this one call, each with its index, so the tile at
            // kLastTile can speak for the whole board.
            if (engine::GameObject* tile = (*board)[i][j])
                ModeSevenFreash(*tile, i * kBoardRows + j);
        }
    }
}

void SevenUIManager::ModeSevenFreash(engine::GameObject& tile, int count) {
    engine::Tween shrink = engine::ScaleTo(tile, 0.0f, merge_seven::kRefreshShrink);
    // The shrinks share one duration, so the end of the last one marks the end of all and the
    // shuffle runs once.
    if (count != kLastTile) return;
    shrink.OnComplete(engine::WhileAlive(*this, [this] {
        const ChessGrid* board = Board();
        if (!board) return;
        // The place in the shuffled list becomes the new count, so the tile that ends the grow
        // step need not be the one that ended the shrink.
        const std::vector<engine::GameObject*> rowList = ShuffleBoard(*board);
        for (std::size_t k = 0; k < rowList.size(); ++k) {
            ScaleToModeSeven(*rowList[k], static_cast<int>(k));
        }
    }));
}

void SevenUIManager::ScaleToModeSeven(engine::GameObject& tile, int count) {
    engine::GameObject* t = &tile;
    engine::Tween grow =
        engine::ScaleTo(tile, merge_seven::kRefreshScale, merge_seven::kRefreshGrow);
    // The new picture is set as growth begins, while the tile is still at scale 0, so the swap
    // isn't seen.
    grow.OnStart(engine::WhileAlive(*this, [this, t, count] {
        if (seven_.init) seven_.init->AssignSprite(*t);
        // The refresh tool is released when the last tile starts to grow, ahead of the rescan.
        if (count == kLastTile) GM::Instance().SelectTool = GM::ToolSelect::None;
    }));
    if (count != kLastTile) return;
    // The scan waits for full size plus a short pause, then looks for merges the shuffle has made.
    grow.OnComplete(engine::WhileAlive(*this, [this] {
        Invoke("InvokeScan", merge_seven::kRefreshScanDelay, [this] { OnRefreshGrown(); });
    }));
}

void SevenUIManager::OnRefreshGrown() {
    if (seven_.ctrl) seven_.ctrl->ScanWithFreash();
}

void SevenUIManager::NextOne() { NextNewChess(); }

void SevenUIManager::SetExtrasShown(bool shown) {
    if (!seven_.ctrl) return;
    if (shown) {
        seven_.ctrl->SetChessArrayAcitve();
    } else {
        seven_.ctrl->SetChessArrayInactive();
    }
}

void SevenUIManager::SetRotateControlShown(bool shown) {
    if (!seven_.init || !seven_.init->Rotate || !seven_.ctrl) return;
    // The turn indicator makes sense only for a pair that can still be moved; a request to show it
    // at another time hides it.
    const bool pairWaiting =
        GM::Instance().sevenfreash == GM::ModeSevenFreashCount::Two && seven_.ctrl->TakesPiece();
    seven_.init->Rotate->SetActive(shown && pairWaiting);
}

void SevenUIManager::StopComboParticle() {
    if (Pool* pool = poptipPool()) pool->Recycle();
    if (seven_.ctrl && seven_.ctrl->ClearPrefab) seven_.ctrl->ClearPrefab->SetActive(false);
}
