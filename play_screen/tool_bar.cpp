// The tools of the play screen: scissors, refresh and next-one buttons with
// their panels, the scissors view, the refresh (shrink, shuffle, grow), the
// video refill with its cooldown clock, and the idle hint on the buttons.
#include "play_screen/tool_bar.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/chess.hpp"
#include "core/common_init_manager.hpp"
#include "core/global_manager.hpp"
#include "core/ui_utility.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/crazy_time/plain_sprite.hpp"
#include "play_screen/state_texts.hpp"
#include "play_screen/tools/refresh_shuffle.hpp"
#include "play_screen/tools/tool_rules.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/key_buttons.hpp"
#include "presentation/optional_ui.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/frame/application_monitor.hpp"
#include "velkolib/frame/timer.hpp"

namespace {

using presentation::SetActive;
using presentation::SetText;

using Tool = GlobalManager::ToolSelect;

// Both tweens take the same 0.2 s for a tile, so all tiles started together also finish together.
constexpr float kShrinkTime = 0.2f;
constexpr float kGrowTime = 0.2f;
// Counted from the start of the growth, not its end: the scan comes 0.3 - 0.2 = 0.1 s after the
// tiles reach full size.
constexpr float kScanDelay = 0.3f;
// The last of 25 tiles counted from 0. Its tween alone carries the next step of the refresh, so
// that step runs once instead of 25 times.
constexpr int kLastTile = 24;

// The cast goes by number, so both enums must give their tools the same values; a tool added or
// moved in one needs the same change in the other.
tools::Tool ToRules(Tool tool) { return static_cast<tools::Tool>(static_cast<int>(tool)); }

// The mode as the plain number that the tool rules take.
int ModeValue() { return static_cast<int>(GlobalManager::Instance().SelectMode); }

bool Chinese() { return GlobalManager::Instance().Language == 1; }

// Real seconds until the wall clock starts its next whole second, when a
// clock shown in whole seconds of it changes.
double SecondsToNextWallSecond() {
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    // At 12.25 s the fraction is 0.25 and the result 0.75. Exactly on a second it is 1.0, so the
    // result stays above 0 and a wake-up asked for with it lies ahead.
    return 1.0 - duration<double>(now - floor<seconds>(now)).count();
}

// A missing text is skipped, and an equal value is not written again, so repeated calls leave the
// text untouched.
void SetTextIfChanged(engine::Text* text, const std::string& value) {
    if (text && text->text != value) text->text = value;
}

// A stock minus one use, never below 0.
int UseOne(int stock) { return std::max(0, stock - 1); }

// The scissors and refresh buttons: the tool in hand, then its panel.
void PressToolBtn(CommonUIManager& ui, Tool tool, const char* stockKey) {
    GlobalManager& gm = GlobalManager::Instance();
    // SetDataChange clears this flag for the length of a refresh, which keeps a second tool from
    // starting in the middle of it.
    if (!gm.CanPressUI) return;
    if (ui.IsSccioring()) {
        // The view and the scissors go together: the scissors button puts
        // them down, the other tools wait until the view is closed.
        if (tool == Tool::Sccior) ui.CancelScissors();
        return;
    }
    BtnMusicManager::PlayBtn();
    // The tool must be in hand before the panel opens: ClickToolBtn chooses picture and text by
    // it, and UseToolBtn or GetTips later act on it.
    gm.SelectTool = tool;
    if (const auto* keys = GlobalManager::KeysOf(gm.SelectMode)) {
        ui.ClickToolBtn(stockKey, keys->Sccior, keys->Freash);
    }
    ui.SetManagerActiveOrInActive(false);
}

}  // namespace

// ------------------------------------------------------------------ buttons

void ToolBar::PressScciorBtn() { PressToolBtn(screen_, Tool::Sccior, GlobalManager::Sccior); }

void ToolBar::PressFreashBtn() { PressToolBtn(screen_, Tool::Freash, GlobalManager::Freash); }

// Next-one has no confirming panel: with stock left it is used and charged at once, and only an
// empty stock opens a panel.
void ToolBar::PressNextOneBtn() {
    GlobalManager& gm = GlobalManager::Instance();
    if (!gm.CanPressUI || screen_.IsSccioring()) return;
    BtnMusicManager::PlayBtn();
    gm.SelectTool = Tool::NextOne;
    auto& prefs = screen_.engine().prefs();
    const int stock = prefs.GetInt(GlobalManager::NextOne);
    if (stock <= 0) {
        // SelectTool stays on NextOne while the free panel is open, because GetTips reads it to
        // know which stock to refill.
        ShowFreePanel(_nextOneOffSprite);
        screen_.SetManagerActiveOrInActive(false);
        return;
    }
    screen_.NextOne();
    prefs.SetInt(GlobalManager::NextOne, UseOne(stock));
    SetText(screen_.scene().TotalNextOneTxt, std::to_string(UseOne(stock)));
    // The use is complete at this point, so no tool may stay in hand.
    gm.SelectTool = Tool::None;
}

void ToolBar::ShowFreePanel(const std::string& offSprite) {
    SetActive(screen_.scene().FreePanel, true);
    // The wording follows SelectTool while the picture comes from the caller, so both must stand
    // for the same tool when this is called.
    SetText(screen_.scene().FreePanelTxt,
            play_screen::VideoGives(Chinese(), ToRules(GlobalManager::Instance().SelectTool),
                                    tools::kVideoStock));
    screen_.ShowCrazyParticle(false);
    screen_.Mode7HideNewChess();
    for (engine::Image* image : screen_.scene().FreePanelToolImage) {
        // An empty slot in the list is passed over; the others all get the same off picture.
        if (image) image->sprite = offSprite;
    }
}

void ToolBar::ClickToolBtn(const std::string& key, const std::string& modeScciorKey,
                           const std::string& modeFreashKey) {
    GlobalManager& gm = GlobalManager::Instance();
    if (!gm.CanPressUI) return;
    auto& prefs = screen_.engine().prefs();
    // Two counts are in play. The stock under `key` decides which panel opens, while the mode's
    // own key only supplies the number shown on the tool panel.
    if (prefs.GetInt(key) <= 0) {
        // Whatever is neither refresh nor next-one falls through to the scissors picture.
        ShowFreePanel(gm.SelectTool == Tool::Freash    ? _freashOffSprite
                      : gm.SelectTool == Tool::NextOne ? _nextOneOffSprite
                                                       : _sccoirOffSprite);
        return;
    }
    screen_.ShowCrazyParticle(false);
    SetActive(screen_.scene().ToolPanel, true);
    screen_.Mode7HideNewChess();
    // NextOne has no branch because PressNextOneBtn uses that tool without this panel.
    if (gm.SelectTool == Tool::Freash) {
        if (screen_.scene().ToolImage) screen_.scene().ToolImage->sprite = _freashOnSprite;
        SetText(screen_.scene().ToolPanelTxt,
                _toolTxt + std::to_string(prefs.GetInt(modeFreashKey)));
    } else if (gm.SelectTool == Tool::Sccior) {
        if (screen_.scene().ToolImage) screen_.scene().ToolImage->sprite = _scciorOnSprite;
        SetText(screen_.scene().ToolPanelTxt,
                _toolTxt + std::to_string(prefs.GetInt(modeScciorKey)));
    }
}

// The confirm button of the tool panel. The two tools pay at different times: refresh gives up its
// stock here, scissors only when CloseScciorWindow ends a cut.
void ToolBar::UseToolBtn() {
    BtnMusicManager::PlayBtn();
    screen_.ShowCrazyParticle(true);
    GlobalManager& gm = GlobalManager::Instance();
    const int mode = ModeValue();
    if (gm.SelectTool == Tool::Sccior) {
        // Nothing is charged yet, so the player can still put the scissors down through
        // CancelScissors for free.
        PressSccior();
        screen_.StartScissors();
        const std::string content = tools::ToolUseContent(tools::Tool::Sccior, mode);
        // An empty content means there is no use event to report for this tool and mode.
        if (!content.empty()) GlobalManager::TrackUseProp(content);
    } else if (gm.SelectTool == Tool::Freash) {
        if (!screen_.HasRefresh()) {
            // Charge nothing for a refresh that cannot run.
            spdlog::warn("--refresh has no steps for mode {}",
                         GlobalManager::ModeName(gm.SelectMode));
            SetActive(screen_.scene().ToolPanel, false);
            screen_.SetManagerActiveOrInActive(true);
            gm.SelectTool = Tool::None;
            return;
        }
        auto& prefs = screen_.engine().prefs();
        // The stock is stored with the refresh it pays for: a mode whose
        // refresh runs over several frames keeps this scope open to its end.
        prefs.BeginMove();
        // Only the overall stock goes down here; the mode's per-game count is charged separately
        // by SetDataChange.
        const int left = UseOne(prefs.GetInt(GlobalManager::Freash));
        prefs.SetInt(GlobalManager::Freash, left);
        SetText(screen_.scene().TotalFreashTxt, std::to_string(left));
        // The panel is hidden directly rather than through CloseToolPanel, which would play the
        // button sound again and put the tool down before the refresh has begun.
        SetActive(screen_.scene().ToolPanel, false);
        screen_.SetManagerActiveOrInActive(true);
        Freash();
        prefs.CommitMove();
        const std::string content = tools::ToolUseContent(tools::Tool::Freash, mode);
        if (!content.empty()) GlobalManager::TrackUseProp(content);
    }
}

void ToolBar::CloseToolPanel() { CloseToolOrFreePanel(screen_.scene().ToolPanel); }

void ToolBar::CloseFreePanel() { CloseToolOrFreePanel(screen_.scene().FreePanel); }

// Closing a panel drops the tool without touching any stock, and brings back what opening it hid:
// the particles, the manager and what Mode7HideNewChess took away.
void ToolBar::CloseToolOrFreePanel(engine::GameObject* panel) {
    BtnMusicManager::PlayBtn();
    SetActive(panel, false);
    screen_.SetManagerActiveOrInActive(true);
    screen_.ShowCrazyParticle(true);
    GlobalManager::Instance().SelectTool = Tool::None;
    screen_.Mode7ShowNewChess();
}

void ToolBar::GetPropByWatch() {
    BtnMusicManager::PlayBtn();
    WatchVideoToGetTool();
}

// ------------------------------------------------------------------ scissors

void ToolBar::PressSccior() {
    SetActive(screen_.scene().ToolPanel, false);
    screen_.SetManagerActiveOrInActive(true);
    if (screen_.scene().ScciorCamera) screen_.scene().ScciorCamera->SetEnabled(true);
    if (screen_.scene().ScciorBackground) {
        crazy_time::LendPlainSprite(
            screen_.engine(),
            screen_.scene().ScciorBackground->GetComponent<engine::SpriteRenderer>());
        screen_.scene().ScciorBackground->SetActive(true);
    }
    SetActive(screen_.scene().ScciorTip, true);
    screen_.ShowCrazyParticle(true);
    // Objects tagged CrazyBlock go away for good when the view opens; CloseScissorsView does not
    // create them again, even if no cut is made.
    for (engine::GameObject* block : screen_.engine().FindGameObjectsWithTag("CrazyBlock")) {
        screen_.engine().Destroy(*block);
    }
}

// Shares CloseScissorsView with the end of a cut but leaves the stock and the per-game count
// alone.
void ToolBar::CancelScissors() {
    BtnMusicManager::PlayBtn();
    CloseScissorsView();
    GlobalManager::Instance().SelectTool = Tool::None;
}

// Undoes the camera, background and tip of PressSccior. Cancel and cut both end through here, so
// whatever else the view switches on must be switched off here too.
void ToolBar::CloseScissorsView() {
    if (screen_.scene().ScciorCamera) screen_.scene().ScciorCamera->SetEnabled(false);
    SetActive(screen_.scene().ScciorBackground, false);
    SetActive(screen_.scene().ScciorTip, false);
}

void ToolBar::CloseScciorWindow(const std::string& modeScciorKey) {
    CloseScissorsView();
    auto& prefs = screen_.engine().prefs();
    // The stock is charged first and its text updated in the same step, so the number on screen
    // matches the stored one.
    const int stock = UseOne(prefs.GetInt(GlobalManager::Sccior));
    prefs.SetInt(GlobalManager::Sccior, stock);
    SetText(screen_.scene().TotalScciorTxt, std::to_string(stock));
    // The per-game count is a second limit beside the stock: ChargePerGame returns the new count
    // and says whether the button has to go off for this game.
    const tools::PerGameCharge charge = tools::ChargePerGame(prefs.GetInt(modeScciorKey));
    prefs.SetInt(modeScciorKey, charge.count);
    if (charge.disableButton && screen_.scene().ScciorBtn)
        screen_.scene().ScciorBtn->interactable = false;
}

// ------------------------------------------------------------------ refresh

void ToolBar::SetDataChange(const std::string& saveKey) {
    auto& prefs = screen_.engine().prefs();
    // The refresh counterpart of the charge in CloseScciorWindow, without the stock, which
    // UseToolBtn has already lowered.
    const tools::PerGameCharge charge = tools::ChargePerGame(prefs.GetInt(saveKey));
    prefs.SetInt(saveKey, charge.count);
    if (charge.disableButton && screen_.scene().FreashBtn)
        screen_.scene().FreashBtn->interactable = false;
    // Both locks are only set here. ToolBar does not release them, so the end of the mode's
    // refresh has to, or buttons and board stay dead.
    GlobalManager::Instance().CanPressUI = false;
    screen_.SetBoardTouchEnabled(false);
}

void ToolBar::Freash() {
    if (presentation::SoundOn() && screen_.scene().OprationMusicManager) {
        screen_.scene().OprationMusicManager->PlayOneShot("Audio/Refreash");
    }
    GlobalManager& gm = GlobalManager::Instance();
    // UseToolBtn makes the same check before it charges; this one covers direct calls, as the
    // method is public.
    if (!screen_.HasRefresh()) {
        spdlog::warn("--refresh has no steps for mode {}", GlobalManager::ModeName(gm.SelectMode));
        gm.SelectTool = Tool::None;
        return;
    }
    if (!screen_.Board()) {
        spdlog::error("--refresh without a board");
        gm.SelectTool = Tool::None;
        return;
    }
    screen_.Refresh();
}

// Called once for each tile with its running number. Every tile shrinks, but only the tile
// numbered 24 goes on to shuffle and grow the board, so it should be started with or after the
// others.
void ToolBar::ModeOneFreash(engine::GameObject& tile, int count) {
    engine::Tween shrink = engine::ScaleTo(tile, 0.0f, kShrinkTime);
    if (count != kLastTile) return;
    // The callback uses this tool bar after a delay, so it is tied to the life of the screen.
    shrink.OnComplete(engine::WhileAlive(screen_, [this] {
        const ChessGrid* board = screen_.Board();
        if (!board) return;
        // The contents change hands while the tiles are at scale 0, so the player does not see the
        // exchange.
        const std::vector<engine::GameObject*> rowList = ShuffleBoard(*board);
        for (std::size_t k = 0; k < rowList.size(); ++k) {
            // The index serves as the running number, so the scan needs a full board: k reaches
            // kLastTile only when 25 different tiles were collected.
            ScaleToModeOne(*rowList[k], static_cast<int>(k));
        }
    }));
}

void ToolBar::ScaleToModeOne(engine::GameObject& tile, int count) {
    engine::Tween grow = engine::ScaleTo(tile, 1.0f, kGrowTime);
    if (count != kLastTile) return;
    // Hooked to the start of the growth: the tool is put down as the tiles reappear, and
    // kScanDelay then leaves them time to finish before the scan.
    grow.OnStart(engine::WhileAlive(screen_, [this] {
        GlobalManager::Instance().SelectTool = Tool::None;
        screen_.Invoke("ScaleComplete", kScanDelay, [this] { ScaleComplete(); });
    }));
}

void ToolBar::ScaleComplete() { screen_.OnRefreshGrown(); }

// The tile objects stay in their cells and only their contents travel, so the grid itself needs no
// update.
std::vector<engine::GameObject*> ToolBar::ShuffleBoard(const ChessGrid& board) {
    std::vector<engine::GameObject*> rowList;
    CopyRowData(rowList, board);
    std::vector<ToolTileData> tempList;
    // All contents are copied before any is written. With p[0] = 3 and p[3] = 0, tile 0 is
    // overwritten first, and tile 3 can get the old content of tile 0 only from this copy.
    CloneData(rowList, tempList);
    const std::array<int, 25> p = RandomIndex();
    for (std::size_t k = 0; k < rowList.size(); ++k) {
        const std::size_t from = static_cast<std::size_t>(p[k]);
        // Fewer than 25 tiles leave some drawn indexes without a source; such a tile keeps its own
        // content.
        if (from < tempList.size()) CopyElementData(*rowList[k], tempList[from]);
    }
    return rowList;
}

void ToolBar::CopyRowData(std::vector<engine::GameObject*>& rowList, const ChessGrid& srcArr) {
    std::vector<engine::GameObject*> all;
    tools::CopyRowData(all, srcArr);
    for (engine::GameObject* tile : all) {
        // Empty cells are dropped, and so are repeats: a tile listed twice would be dealt two
        // contents and lose the first.
        if (tile && std::find(rowList.begin(), rowList.end(), tile) == rowList.end()) {
            rowList.push_back(tile);
        }
    }
}

ToolBar::ToolTileData ToolBar::ReadElementData(const engine::GameObject& tile) {
    // The lookups below are given a non-const object, but this method only reads through it.
    auto* object = const_cast<engine::GameObject*>(&tile);
    // A part the tile lacks leaves its fields at their defaults: empty strings and zeros.
    ToolTileData data;
    if (const engine::SpriteRenderer* picture = PictureOf(object)) data.sprite = picture->sprite;
    if (const engine::TextMesh* number = NumberTextOf(object)) {
        data.text = number->text;
        data.fontSize = number->fontSize;
    }
    if (const Chess* chess = ChessOf(object)) {
        data.RealNum = chess->RealNum;
        data.ShowNum = chess->ShowNum;
        data.SpriteNumber = chess->SpriteNumber;
    }
    return data;
}

void ToolBar::CloneData(const std::vector<engine::GameObject*>& rowList,
                        std::vector<ToolTileData>& tempList) {
    for (const engine::GameObject* tile : rowList) {
        // A null tile still adds a blank record, so position k means the same tile in both lists.
        tempList.push_back(tile ? ReadElementData(*tile) : ToolTileData{});
    }
}

// Here srcObject is the one written to. The fields must match those of ReadElementData: picture,
// text and numbers have to move together, or a tile would show one value and count as another.
void ToolBar::CopyElementData(engine::GameObject& srcObject, const ToolTileData& tempObject) {
    if (engine::SpriteRenderer* picture = PictureOf(&srcObject))
        picture->sprite = tempObject.sprite;
    if (engine::TextMesh* number = NumberTextOf(&srcObject)) {
        number->text = tempObject.text;
        number->fontSize = tempObject.fontSize;
    }
    if (Chess* chess = ChessOf(&srcObject)) {
        chess->RealNum = tempObject.RealNum;
        chess->ShowNum = tempObject.ShowNum;
        chess->SpriteNumber = tempObject.SpriteNumber;
    }
}

std::array<int, 25> ToolBar::RandomIndex() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        // Without an engine there is no random source; the identity order then leaves every
        // content where it was.
        std::array<int, 25> identity{};
        for (int k = 0; k < 25; ++k) identity[static_cast<std::size_t>(k)] = k;
        return identity;
    }
    return tools::RandomIndex(e->random());
}

// ------------------------------------------------------------------ video refill

void ToolBar::WatchVideoToGetTool() {
    // Checked before anything is set up, so without a video the player gets the tip and the free
    // panel stays as it is.
    if (!VelkoLib::VideoAD::VideoReady()) {
        screen_.PopTip("No resources", "暂无广告资源");
        return;
    }
    // Both callbacks are in place before the video starts. The tool must stay selected meanwhile,
    // because GetTips reads it when the reward arrives.
    VelkoLib::VideoAD::SetFailCallback(engine::WhileAlive(screen_, [this] { WatchFail(); }));
    VelkoLib::VideoAD::SetRewardCallback(engine::WhileAlive(screen_, [this] { GetTips(); }));
    VelkoLib::VideoAD::ShowADVideo("RewardedTips");
}

// A failed video gives nothing and starts no cooldown; it only loads another, and the free panel
// stays open for a new try.
void ToolBar::WatchFail() { VelkoLib::VideoAD::PreLoadVideo(); }

void ToolBar::GetTips() {
    GlobalManager& gm = GlobalManager::Instance();
    auto& prefs = screen_.engine().prefs();
    const char* stockKey = tools::StockKey(ToRules(gm.SelectTool));
    // Without a stock key for the selected tool nothing is refilled, yet the panel still closes
    // and the cooldown still starts.
    if (*stockKey) {
        // The stock is set, not added to. The free panel opens only at a stock of 0 or less, so no
        // remaining uses are lost.
        prefs.SetInt(stockKey, tools::kVideoStock);
        const std::string content = tools::ToolVideoContent(ToRules(gm.SelectTool), ModeValue());
        if (!content.empty()) GlobalManager::TrackVideoReward(content);
    }
    ShowToolStocks();
    // This stamp starts the wait that CountWatchVideoTime measures.
    prefs.SetInt(GlobalManager::WatchVideoToGetTools, UIUtility::GetSecFrom2018());
    if (screen_.scene().FreePanelTimeTxt)
        screen_.scene().FreePanelTimeTxt->gameObject().SetActive(true);
    SetActive(screen_.scene().VideoImage, false);
    SetActive(screen_.scene().FreePanel, false);
    screen_.ShowCrazyParticle(true);
    screen_.SetManagerActiveOrInActive(true);
    screen_.Mode7ShowNewChess();
    // Cleared last, since the stock key and the reported content above both depend on it.
    gm.SelectTool = Tool::None;
}

void ToolBar::ShowToolStocks() {
    auto& prefs = screen_.engine().prefs();
    SetText(screen_.scene().TotalScciorTxt, std::to_string(prefs.GetInt(GlobalManager::Sccior)));
    SetText(screen_.scene().TotalFreashTxt, std::to_string(prefs.GetInt(GlobalManager::Freash)));
    SetText(screen_.scene().TotalNextOneTxt, std::to_string(prefs.GetInt(GlobalManager::NextOne)));
}

void ToolBar::ShowToolState() {
    const auto* keys = GlobalManager::KeysOf(GlobalManager::Instance().SelectMode);
    // A mode without tool keys has no per-game counts to show.
    if (!keys) return;
    auto& prefs = screen_.engine().prefs();
    const bool chinese = Chinese();
    const auto show = [&](engine::Button* button, engine::Text* left, const char* key,
                          const std::string& onSprite, const std::string& offSprite) {
        const int uses = prefs.GetInt(key);
        // The text is set before the button is checked, so it is kept current even where the
        // button is missing.
        SetTextIfChanged(left, play_screen::ToolUsesLeft(chinese, uses));
        if (!button) return;
        auto* picture = button->gameObject().GetComponent<engine::Image>();
        const std::string& sprite = uses > 0 ? onSprite : offSprite;
        // An empty picture name leaves the present picture in place instead of blanking the
        // button.
        if (picture && !sprite.empty() && picture->sprite != sprite) picture->sprite = sprite;
    };
    show(screen_.scene().ScciorBtn, screen_.scene().ScciorLeftTxt, keys->Sccior, _scciorOnSprite,
         _sccoirOffSprite);
    show(screen_.scene().FreashBtn, screen_.scene().FreashLeftTxt, keys->Freash, _freashOnSprite,
         _freashOffSprite);
}

void ToolBar::CountWatchVideoTime() {
    auto& prefs = screen_.engine().prefs();
    const int now = UIUtility::GetSecFrom2018();
    const tools::CooldownView view =
        tools::Cooldown(prefs.GetInt(GlobalManager::WatchVideoToGetTools), now);
    // When the rules ask for a new stamp, later calls measure the wait from this moment.
    if (view.restamp) prefs.SetInt(GlobalManager::WatchVideoToGetTools, now);
    SetActive(screen_.scene().VideoImage, view.videoOffered);
    if (screen_.scene().FreePanelTimeTxt) {
        // Clock and video picture exclude each other: the clock shows exactly while no video is
        // offered.
        screen_.scene().FreePanelTimeTxt->gameObject().SetActive(!view.videoOffered);
        if (!view.videoOffered) screen_.scene().FreePanelTimeTxt->text = view.clock;
    }
    if (screen_.scene().WatchVideoBtn)
        screen_.scene().WatchVideoBtn->interactable = view.videoOffered;
    // The "mm:ss" text moves with the wall clock while the free panel shows it.
    if (!view.videoOffered && screen_.scene().FreePanel &&
        screen_.scene().FreePanel->activeInHierarchy()) {
        // Asks for a frame by the next full second, 0.75 s ahead at 12.25 s, so the clock text
        // does not lag on a still screen. Unscaled, because a slowed or paused game does not slow
        // the wall clock.
        screen_.engine().WakeWithin(SecondsToNextWallSecond(), engine::WakeClock::Unscaled);
    }
}

// Only switches buttons off; a tool with uses left keeps the state its button already has.
void ToolBar::IfToolUse(int ssciorCount, int freashCount) {
    if (tools::ToolButtonOff(ssciorCount) && screen_.scene().ScciorBtn)
        screen_.scene().ScciorBtn->interactable = false;
    if (tools::ToolButtonOff(freashCount) && screen_.scene().FreashBtn)
        screen_.scene().FreashBtn->interactable = false;
}

// ------------------------------------------------------------------ idle hint

ToolBar::IdleClock ToolBar::Idle() const {
    // The app frame counts game time from the last release; our own measure
    // counts frame time.
    if (const VelkoLib::ApplicationMonitor* monitor = VelkoLib::ApplicationMonitor::instance()) {
        return {monitor->idleStart, VelkoLib::ApplicationMonitor::IdleTime(),
                engine::WakeClock::Scaled};
    }
    // Before the first release there is nothing to measure: the default record has counting false
    // and 0 seconds.
    if (!toolIdleCounting) return {};
    return {true, std::max(0.0, screen_.engine().time().unscaledTime - toolIdleSince),
            engine::WakeClock::Unscaled};
}

// Rounded down, so 19.9 s still counts as 19 and a hint due at 20 does not come early.
int ToolBar::IdleSeconds() const { return static_cast<int>(std::floor(Idle().seconds)); }

void ToolBar::ToolShakeTipCheck() {
    // Without the app frame, measure from the last release ourselves.
    const engine::Input& input = screen_.engine().input();
    // Our own measure is kept up to date even while the app frame supplies the time. With several
    // touches in one frame, the last one that begins or ends decides.
    for (int t = 0; t < input.touchCount(); ++t) {
        const engine::TouchPhase phase = input.GetTouch(t).phase;
        if (phase == engine::TouchPhase::Began) {
            toolIdleCounting = false;
        } else if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) {
            toolIdleCounting = true;
            toolIdleSince = screen_.engine().time().unscaledTime;
        }
    }
    // Asked every frame: the next pulse is due at the next multiple of 20 idle seconds.
    if (const IdleClock idle = Idle(); idle.counting) {
        // At 13.5 idle seconds the wake-up is due in 6.5 s. It must run on the clock the idle time
        // was measured with, or the two drift apart when game time is scaled.
        screen_.engine().WakeWithin(tools::SecondsToNextShakeTip(idle.seconds), idle.clock);
    }
    // The whole idle second stays the same for many frames; the flag keeps the hint from starting
    // again in each of them.
    if (!tools::ShakeTipDue(IdleSeconds(), CommonUIManager::shakeTipStart)) return;
    spdlog::info("--tool shake tip start!");
    CommonUIManager::shakeTipStart = true;
    // The flag holds for 5 s, longer than the pulse itself. The callback touches only a static
    // flag, so it does not depend on this tool bar still existing.
    VelkoLib::Timer::createTimer("ShakeTipTimer")
        .startTiming(
            5.0f, [] { CommonUIManager::shakeTipStart = false; }, nullptr);
    for (engine::Button* button : {screen_.scene().ScciorBtn, screen_.scene().FreashBtn}) {
        // A button behind a panel is out of the player's reach: no hint there.
        if (!presentation::ClickReaches(screen_.engine(), button)) continue;
        engine::GameObject& object = button->gameObject();
        // One round takes 0.5 + 0.5 = 1 s and ends at scale 1, so the button is back at its normal
        // size after the loops.
        engine::NewSequence(object)
            .Append(engine::ScaleTo(object, engine::Vec3{1.2f, 1.2f, 1.0f}, 0.5f)
                        .SetEase(engine::Ease::InOutSine))
            .Append(engine::ScaleTo(object, engine::Vec3{1.0f, 1.0f, 1.0f}, 0.5f)
                        .SetEase(engine::Ease::InOutSine))
            .SetLoops(2);
    }
}

// The flag is static and outlives a single screen; left set, it would hold back the next hint.
void ToolBar::ResetShakeTip() { CommonUIManager::shakeTipStart = false; }
