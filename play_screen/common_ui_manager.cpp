#include "play_screen/common_ui_manager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "core/chess.hpp"
#include "core/common_init_manager.hpp"
#include "core/fresh_game.hpp"
#include "core/game_singletons.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/pool.hpp"
#include "core/round_state.hpp"
#include "core/ui_utility.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/pop_up_panel.hpp"
#include "play_screen/praise_banner.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/music_manager.hpp"
#include "presentation/optional_ui.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/cloud/leaderboard.hpp"
#include "velkolib/frame/common.hpp"

bool CommonUIManager::shakeTipStart = false;

namespace {
// The idle hint's flag belongs to the run like the game's singletons.
const bool kShakeTipResets =
    (GameSingletons::OnReset([] { CommonUIManager::shakeTipStart = false; }), true);
}  // namespace

namespace {

using presentation::SetActive;
using presentation::SetText;

struct LanguageTexts {
    const char* score;
    const char* best;
    const char* newGame;
    const char* returnMain;
    const char* restartQuestion;
    const char* tool;
    const char* crazyContent;
    const char* crazyWatch;
    const char* crazyTitle;
};

constexpr LanguageTexts kChinese{"得分",
                                 "最佳",
                                 "重新开始",
                                 "返回主页",
                                 "确定重新开始吗？",
                                 "使用此道具剩余次数: ",
                                 "每次合成得分将翻倍！\n观看视频广告立即进入？",
                                 "观看",
                                 "疯狂时刻"};
constexpr LanguageTexts kEnglish{"Score",
                                 "Best",
                                 "Restart",
                                 "Return",
                                 "Are you sure to restart?",
                                 "Times left for this item: ",
                                 "The score will double.\nWatch a video AD to enter?",
                                 "Watch",
                                 "Crazy Time"};

// A stored score plus points, kept within the stored 32-bit range.
std::int32_t AddClamped(std::int32_t value, std::int64_t add) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + add;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int64_t ShownNumber(const engine::Text* text) {
    if (!text) return 0;
    return UIUtility::ParseInteger(text->text).value_or(0);
}

void ReportBest(std::int64_t score, const std::string& leaderboardId) {
    if (leaderboardId.empty()) return;
    VelkoLib::Leaderboard::ReportScore(score, leaderboardId);
}

}  // namespace

CommonUIManager::CommonUIManager() = default;
CommonUIManager::~CommonUIManager() = default;

void CommonUIManager::SetPoptipPool(std::unique_ptr<Pool> pool) { _poptipPool = std::move(pool); }

void CommonUIManager::SetScene(PlaySceneRefs refs) { scene_ = std::move(refs); }

void CommonUIManager::Awake() {
    GlobalManager::Instance().SelectTool = GlobalManager::ToolSelect::None;
    registration_.Register(*this);
}

void CommonUIManager::OnDestroy() {
    registration_.Release();
    // Hooks into this screen must not outlive it.
    VelkoLib::InterTiming::SetAdBreakBefore({});
    VelkoLib::InterTiming::SetAdBreakAfter({});
}

void CommonUIManager::Start() {
    if (GlobalManager::Instance().IsTotorialDone()) {
        VelkoLib::AdBridge::UnlockAding();
        VelkoLib::InterTiming::InterShowTiming(GlobalManager::interTiming);
    }
    StartMode();
    CountWatchVideoTime();
    ResetShakeTip();
}

void CommonUIManager::Update() {
    if (!UpdateMode()) return;
    if (engine().input().GetKeyDown(engine::Key::Escape)) HandleBackKey();
    CountWatchVideoTime();
    SetGoodInactive(scene().Good);
    ToolShakeTipCheck();
    CrazyTimeCheck();
    CrazyTimeLogShow();
    if (GlobalManager::Instance().CrazyTimeTime > 0.0f) {
        CrazyTimeProgressUpdate();
        if (!(scene().ScciorCamera && scene().ScciorCamera->enabled())) GenScrollBlock();
    }
}

const ChessGrid* CommonUIManager::Board() const {
    const CommonInitManager* board = CommonInitManager::Current();
    return board ? &board->ChessArray : nullptr;
}

bool CommonUIManager::IsGameOver() const { return false; }

bool CommonUIManager::IsSccioring() const {
    return scene().ScciorBackground && scene().ScciorBackground->activeInHierarchy();
}

void CommonUIManager::LanguageSetting(const std::string& onSprite, const std::string& offSprite) {
    const bool chinese = GlobalManager::Instance().Language == 1;
    SetActive(scene().ModeCh, chinese);
    SetActive(scene().ModeEn, !chinese);
    const LanguageTexts& t = chinese ? kChinese : kEnglish;
    SetText(scene().ScoreLanguageTxt, t.score);
    SetText(scene().BestScoreLanguageTxt, t.best);
    SetText(scene().NewGameTxt, t.newGame);
    SetText(scene().ReturnMainTxt, t.returnMain);
    SetText(scene().RestartPanelTxt, t.restartQuestion);
    _toolTxt = t.tool;
    SetText(scene().crazyTimeContent, t.crazyContent);
    SetText(scene().crazyTimeWatch, t.crazyWatch);
    SetText(scene().crazyTitle, t.crazyTitle);

    if (scene().SoundBtn) scene().SoundBtn->sprite = presentation::SoundOn() ? onSprite : offSprite;
    if (scene().playingBackground) scene().playingBackground->color = flashNormalColor;

    _scciorOnSprite = ScciorOnPath;
    _freashOnSprite = FreashOnPath;
    _sccoirOffSprite = ScciorOffPath;
    _freashOffSprite = FreashOffPath;
    _nextOneOffSprite = NextOneOffPath;

    auto& common = VelkoLib::Common::instance();
    crazyRolling = {common.FindObject("BG0", "BG1"), common.FindObject("BG0", "BG2"),
                    common.FindObject("BG0", "BG3")};

    if (scene().PopTips) {
        _poptipPool = std::make_unique<Pool>(*scene().PopTips, 3, "PoptipPool");
    } else {
        spdlog::warn("play screen without a floating-text template");
    }

    VelkoLib::InterTiming::SetAdBreakBefore([this] { AdBreakBefore(); });
    VelkoLib::InterTiming::SetAdBreakAfter([this] { AdBreakAfter(); });
}

void CommonUIManager::HandleBackKey() {
    if (scene().RestartPanel && scene().RestartPanel->activeSelf()) {
        Continue();
    } else if (scene().ToolPanel && scene().ToolPanel->activeSelf()) {
        CloseToolPanel();
    } else if (scene().FreePanel && scene().FreePanel->activeSelf()) {
        CloseFreePanel();
    } else if (scene().TeachPanel && scene().TeachPanel->activeSelf()) {
        CloseTeach();
    } else {
        ReturnMainBtn();
    }
}

void CommonUIManager::ShowCrazyParticle(bool show) {
    if (scene().crazyParticle) scene().crazyParticle->gameObject().SetActive(show);
}

bool CommonUIManager::CrazyParticleShown() const {
    return scene().crazyParticle && scene().crazyParticle->gameObject().activeSelf();
}

void CommonUIManager::ReturnMainBtn() {
    if (!GlobalManager::Instance().CanPressUI) return;
    CrazyTimeQuit();
    BtnMusicManager::PlayBtn();
    engine().scenes().LoadScene("Start");
}

void CommonUIManager::ReStartBtn() {
    if (!GlobalManager::Instance().CanPressUI) return;
    BtnMusicManager::PlayBtn();
    SetActive(scene().RestartPanel, true);
    ShowCrazyParticle(false);
    SetManagerActiveOrInActive(false);
    SetRotateControlShown(false);
}

void CommonUIManager::Continue() {
    BtnMusicManager::PlayBtn();
    SetActive(scene().RestartPanel, false);
    ShowCrazyParticle(true);
    SetManagerActiveOrInActive(true);
    SetRotateControlShown(true);
}

void CommonUIManager::PressSound(const std::string& onSprite, const std::string& offSprite) {
    if (!GlobalManager::Instance().CanPressUI) return;
    const bool nowOn = presentation::ToggleSound(engine().prefs());
    if (scene().SoundBtn) scene().SoundBtn->sprite = nowOn ? onSprite : offSprite;
    BtnMusicManager::PlayBtn();
}

void CommonUIManager::PrssSoundBtn() { PressSound(GlobalManager::OnPath, GlobalManager::OffPath); }

void CommonUIManager::PressRestart() {
    const mode_table::ModeEntry* entry = mode_table::Selected();
    if (!entry) {
        spdlog::error("restart without a mode");
        return;
    }
    if (GlobalManager::Instance().CrazyTimeTime > 0.0f && MusicManager::Instance) {
        MusicManager::Instance->PlayMusic(0, true, 0.5f, 0.5f);
    }
    Restart(entry->keys.Init, entry->keys.Count, GlobalManager::Count);
}

void CommonUIManager::OpenTeach() {
    if (!GlobalManager::Instance().CanPressUI) return;
    BtnMusicManager::PlayBtn();
    SetActive(scene().TeachPanel, true);
    ShowCrazyParticle(false);
    SetManagerActiveOrInActive(false);
}

void CommonUIManager::CloseTeach() {
    BtnMusicManager::PlayBtn();
    SetActive(scene().TeachPanel, false);
    ShowCrazyParticle(true);
    SetManagerActiveOrInActive(true);
}

void CommonUIManager::Restart(const std::string& key, const std::string& countKey,
                              const std::string& totalKey) {
    GlobalManager::interTiming = "PlayReStart";
    BtnMusicManager::PlayBtn();
    auto& prefs = engine().prefs();
    prefs.SetInt(key, 0);
    prefs.SetInt(countKey, AddClamped(prefs.GetInt(countKey), 1));
    prefs.SetInt(totalKey, AddClamped(prefs.GetInt(totalKey), 1));
    const mode_table::ModeEntry* entry = mode_table::FindByInitKey(key);
    if (!entry) return;
    if (entry->freshValuesBeforeNextGame) WriteFreshGameValues(*entry);
    GlobalManager::ModeEntryTrack(entry->keys.Index);
    engine().scenes().LoadScene(std::string(entry->scene));
    if (entry->restartClearsRoundState) {
        RoundState round = RoundState::Load(prefs);
        round.End = 0;
        round.RealEnd = 0;
        round.Store(prefs, RoundState::kEnd | RoundState::kRealEnd);
    }
}

void CommonUIManager::SetManagerActiveOrInActive(bool active) {
    SetActive(scene().InitManager, active);
    SetActive(scene().CtrlManager, active);
}

void CommonUIManager::SetBoardTouchEnabled(bool enabled) {
    if (!scene().CtrlManager) return;
    if (auto* area = scene().CtrlManager->GetComponent<engine::TouchArea>())
        area->SetEnabled(enabled);
}

void CommonUIManager::SaveScore(const std::string& scoreKey, const std::string& bestKey,
                                const std::string& bestKeyId, int addValue) {
    auto& prefs = engine().prefs();
    const std::int32_t score = AddClamped(prefs.GetInt(scoreKey), addValue);
    prefs.SetInt(scoreKey, score);
    SetText(scene().ScoreTxt, std::to_string(score));
    if (prefs.GetInt(bestKey) < score) {
        prefs.SetInt(bestKey, score);
        SetText(scene().BestScoreTxt, std::to_string(score));
        ReportBest(score, bestKeyId);
    }
    if (scene().ScoreTxt && scene().BestScoreTxt)
        UIUtility::ChangePlayUI(*scene().ScoreTxt, *scene().BestScoreTxt);
}

void CommonUIManager::SaveNumber(const ChessGrid& chessArray, const std::string& numberKey) {
    int largest = -1;
    for (const auto& column : chessArray) {
        for (engine::GameObject* tile : column) {
            const Chess* chess = ChessOf(tile);
            if (chess && chess->RealNum != 0) largest = std::max(largest, chess->RealNum);
        }
    }
    auto& prefs = engine().prefs();
    if (largest > prefs.GetInt(numberKey)) prefs.SetInt(numberKey, largest);
}

int CommonUIManager::TileFontSize(const engine::GameObject& tile) {
    const engine::TextMesh* text = NumberTextOf(const_cast<engine::GameObject*>(&tile));
    return text ? text->fontSize : 60;
}

void CommonUIManager::MovePoptips(engine::GameObject& targetObject, int popValue, int valueTimes) {
    if (!_poptipPool) return;
    const engine::Vec3 at = targetObject.position();
    engine::GameObject* pop = _poptipPool->GetObjectFromPool({at.x, at.y, at.z - 2.0f});
    if (!pop) return;
    if (auto* text = pop->GetComponent<engine::TextMesh>()) {
        text->fontSize = TileFontSize(targetObject);
        if (valueTimes > 1) {
            text->text = std::to_string(popValue / valueTimes) + "×" + std::to_string(valueTimes);
            text->color = engine::Color(232 / 255.0f, 194 / 255.0f, 67 / 255.0f, 1.0f);
        } else {
            text->text = std::to_string(popValue);
            text->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
        }
    }
    engine::GameObject* popPtr = pop;
    engine::MoveYTo(*pop, pop->position().y + 1.0f, 0.5f).OnComplete([popPtr] {
        popPtr->SetActive(false);
    });
}

void CommonUIManager::GameOver(const std::string& initKey, const std::string& maxNumberKey,
                               const std::string& scoreKey, const std::string& bestKey,
                               const ChessGrid& chessArray, const std::string& bestScoreId) {
    CrazyTimeQuit();
    auto& global = GlobalManager::Instance();
    GlobalManager::StatTimerReport(global.SelectMode, static_cast<int>(global.currModeStatTimer),
                                   true);
    global.gameOver4CrazyTime = true;
    global.CanPressUI = false;
    auto& prefs = engine().prefs();
    prefs.SetInt(initKey, 0);
    std::int64_t sum = 0;
    for (const auto& column : chessArray) {
        for (engine::GameObject* tile : column) {
            const Chess* chess = ChessOf(tile);
            if (!chess) continue;
            if (chess->RealNum > prefs.GetInt(maxNumberKey))
                prefs.SetInt(maxNumberKey, chess->RealNum);
            sum += chess->RealNum;
        }
    }
    const std::int32_t score = AddClamped(prefs.GetInt(scoreKey), sum);
    prefs.SetInt(scoreKey, score);
    if (score > prefs.GetInt(bestKey)) {
        prefs.SetInt(bestKey, score);
        ReportBest(score, bestScoreId);
    }
}

void CommonUIManager::OverAnimation(const ChessGrid& chessArray) {
    gameOverPoptipNum = 0;
    std::set<int> distinct;
    for (const auto& column : chessArray) {
        for (engine::GameObject* tile : column) {
            if (tile) distinct.insert(TileNumberForEnd(*tile));
        }
    }
    // A tile's delay step is its number's rank among the distinct numbers.
    const std::vector<int> sorted(distinct.begin(), distinct.end());
    for (const auto& column : chessArray) {
        for (engine::GameObject* tile : column) {
            if (!tile) continue;
            const auto rank =
                std::lower_bound(sorted.begin(), sorted.end(), TileNumberForEnd(*tile));
            ++gameOverPoptipNum;
            Poptips(*tile, static_cast<int>(rank - sorted.begin()));
        }
    }
    // Without a single tile nothing would ever land: go on to the end screen.
    if (gameOverPoptipNum == 0) Invoke("SkipEndScene", 0.5f, [this] { SkipEndScene(); });
}

void CommonUIManager::Poptips(engine::GameObject& tile, int delayTime) {
    if (!scene().PopTips) {
        --gameOverPoptipNum;
        if (gameOverPoptipNum == 0) Invoke("SkipEndScene", 0.5f, [this] { SkipEndScene(); });
        return;
    }
    auto& e = engine();
    engine::GameObject& text = e.Instantiate(*scene().PopTips);
    const engine::Vec3 at = tile.position();
    text.SetPosition({at.x, at.y, at.z - 2.0f});
    text.SetLocalScale(tile.localScale());
    if (auto* mesh = text.GetComponent<engine::TextMesh>()) {
        mesh->text = std::to_string(TileNumberForEnd(tile));
        mesh->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
        mesh->fontSize = TileFontSize(tile);
    }
    text.SetActive(false);
    const mode_table::ModeEntry* entry = mode_table::Selected();
    const float down = entry ? entry->endPulseDown : 0.9f;
    const float up = entry ? entry->endPulseUp : 1.0f;
    engine::GameObject* textPtr = &text;
    engine::Sequence seq = engine::NewSequence(text);
    seq.SetDelay(static_cast<float>(delayTime) * 0.5f);
    seq.Append(engine::ScaleTo(tile, down, 0.2f));
    seq.Append(engine::ScaleTo(tile, up, 0.2f));
    seq.Join(engine::MoveYTo(text, text.position().y + 1.0f, 0.5f));
    seq.InsertCallback(0.2f, [this, textPtr] {
        textPtr->SetActive(true);
        presentation::PlayClip(scene().OprationMusicManager, "Audio/over");
    });
    seq.OnComplete([this, textPtr] { MoveCallBack(*textPtr); });
}

void CommonUIManager::MoveCallBack(engine::GameObject& text) {
    std::int64_t add = 0;
    if (auto* mesh = text.GetComponent<engine::TextMesh>()) {
        add = UIUtility::ParseInteger(mesh->text).value_or(0);
    }
    const std::int64_t shown = ShownNumber(scene().ScoreTxt) + add;
    SetText(scene().ScoreTxt, std::to_string(shown));
    if (shown > ShownNumber(scene().BestScoreTxt))
        SetText(scene().BestScoreTxt, std::to_string(shown));
    engine().Destroy(text);
    --gameOverPoptipNum;
    if (gameOverPoptipNum == 0) {
        engine().tweens().KillAll();
        Invoke("SkipEndScene", 0.5f, [this] { SkipEndScene(); });
    }
}

void CommonUIManager::SkipEndScene() { engine().scenes().LoadScene("End"); }

void CommonUIManager::SetGoodInactive(engine::GameObject* good) {
    if (!good || !good->activeSelf()) return;
    const auto* banner = good->GetComponent<PraiseBanner>();
    AniInfo = banner ? banner->normalizedTime() : 1.0f;
    if (AniInfo >= 1.0f) good->SetActive(false);
}

void CommonUIManager::PopTip(const std::string& tip_en, const std::string& tip_cn) {
    if (!scene().popUp) return;
    scene().popUp->text = VelkoLib::Common::instance().isChineseLanguge() == 1 ? tip_cn : tip_en;
    engine::GameObject* panel = scene().popUp->gameObject().parent();
    if (!panel) return;
    if (auto* fade = panel->GetComponent<PopUpPanel>()) {
        fade->Show();
    } else {
        panel->SetActive(true);
    }
}

void CommonUIManager::AdBreakBefore() {
    spdlog::info("--ad break before");
    adBreakCrazyParticleBackup = CrazyParticleShown();
    ShowCrazyParticle(false);
    Mode7HideNewChess();
}

void CommonUIManager::AdBreakAfter() {
    spdlog::info("--ad break after");
    if (adBreakCrazyParticleBackup) ShowCrazyParticle(true);
    Mode7ShowNewChess();
}

void CommonUIManager::Mode7HideNewChess() { SetExtrasShown(false); }
void CommonUIManager::Mode7ShowNewChess() { SetExtrasShown(true); }
