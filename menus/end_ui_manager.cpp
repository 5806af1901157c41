/*
 * Runs the end screen from the values the finished game left in the settings store. Awake sets the
 * wording, then Start schedules the rating prompt, reports to the ad and analytics libraries and
 * fills the labels for the selected mode. The buttons and keys lead back to the same mode's scene
 * or to the start menu. The mode table entry names the stored keys, so without a selected mode the
 * values stay unfilled and playing again does nothing.
 */
#include "menus/end_ui_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/fresh_game.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/ui_utility.hpp"
#include "menus/menu_rules.hpp"
#include "menus/play_counts.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kit_style.hpp"
#include "platform/ui/text.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/key_buttons.hpp"
#include "presentation/optional_ui.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/analytics/track_event.hpp"
#include "velkolib/frame/back_key.hpp"
#include "velkolib/frame/rate.hpp"

using presentation::SetActive;
using presentation::SetText;

void EndUIManager::Awake() {
    engine().time().targetFrameRate = 60;
    const bool chinese = GlobalManager::Instance().Language == 1;
    // Only the matching label is switched on; the one for the other language keeps the state the
    // scene gave it.
    SetActive(chinese ? MaxCh : MaxEn, true);
    SetActive(chinese ? CountCn : CountEn, true);
    SetText(BestLanguageTxt, chinese ? "最佳" : "Best");
    SetText(OverTxt, chinese ? "游戏结束" : "Game Over");
    SetText(AgainTxt, chinese ? "重试" : "Again");
    if (New) {
        New->sprite = chinese ? NewChPath : NewEnPath;
        // The badge stays hidden until NewImgActive has compared the score with the best.
        New->gameObject().SetActive(false);
    }
    SetActive(chinese ? CommentChTxt : CommentEnTxt, true);
}

void EndUIManager::Start() {
    auto& prefs = engine().prefs();
    if (menus::ShouldAskForRating(prefs.HasKey(GlobalManager::Count),
                                  prefs.GetInt(GlobalManager::Count),
                                  prefs.HasKey(GlobalManager::ShowComment))) {
        // The player sees the score land first; the prompt follows.
        Invoke("ShowCommentPanel", kRatingPromptDelay, [this] { SetActive(CommentPanel, true); });
    }

    VelkoLib::AdBridge::UnlockAding();
    // Both ad break callbacks are cleared before InterShowTiming, so ones set earlier are no
    // longer in place at this point.
    VelkoLib::InterTiming::SetAdBreakBefore(nullptr);
    VelkoLib::InterTiming::SetAdBreakAfter(nullptr);
    VelkoLib::InterTiming::InterShowTiming("EndStart");

    const auto* entry = mode_table::Selected();
    if (!entry) return;
    TrackScore(entry->keys.Index, prefs.GetInt(entry->keys.Score));
    // The results must reach the labels before WriteFreshGameValues below, which stores the next
    // game's starting values.
    AssignValue(entry->keys.Score, entry->keys.Best, entry->keys.Number, entry->keys.Count);

    // A board that saves a fresh game at once starts its next game from
    // these values rather than resetting them itself.
    if (entry->freshValuesBeforeNextGame) WriteFreshGameValues(*entry);
}

void EndUIManager::Update() {
    if (engine().input().GetKeyDown(engine::Key::Enter)) {
        presentation::PressButtonByKey(engine(), AgainBtn);
    }
    if (!engine().input().GetKeyDown(engine::Key::Escape)) return;
    // The frame library is asked first; when it takes the back key, this screen must not act on
    // the same press.
    if (VelkoLib::FrameTakesBackKey(engine())) return;
    if (CommentPanel && CommentPanel->activeInHierarchy()) {
        // Escape with the prompt open counts as declining it, with the same stored effect as the
        // button, and does not leave the screen.
        PressNotComment();
    } else {
        PressHome();
    }
}

void EndUIManager::TrackScore(std::string_view mode, int score) {
    VelkoLib::TrackEvent::Track("Score_Mode" + std::string(mode), "Score", std::to_string(score));
}

void EndUIManager::AssignValue(std::string_view scorekey, std::string_view bestKey,
                               std::string_view numberKey, std::string_view countKey) {
    const auto& prefs = engine().prefs();
    const int score = prefs.GetInt(scorekey);
    const int best = prefs.GetInt(bestKey);
    SetText(ScoreTxt, std::to_string(score));
    SetText(BestTxt, std::to_string(best));
    SetText(MaxNumTxt, std::to_string(prefs.GetInt(numberKey)));
    SetText(CountTxt, std::to_string(prefs.GetInt(countKey)));
    NewImgActive(score, best);
    if (BestTxt && MaxNumTxt) {
        // The sizes are chosen from the label texts, so this has to follow the SetText calls.
        // OnTypeScale then converts each size from its own step base to the shared value size.
        UIUtility::ChangeMainUIFontsize(*BestTxt, *MaxNumTxt);
        // The records share the value size, as on the start menu.
        BestTxt->fontSize =
            menus::OnTypeScale(BestTxt->fontSize, menus::kBestStepBase, engine::kit::kValueSize);
        MaxNumTxt->fontSize = menus::OnTypeScale(MaxNumTxt->fontSize, menus::kLargestStepBase,
                                                 engine::kit::kValueSize);
    }
    ChangeScore(score);
    PlayScoreLanding();
}

void EndUIManager::PlayScoreLanding() {
    if (!ScoreTxt) return;
    engine::GameObject& score = ScoreTxt->gameObject();
    // The score starts at 0.6 of its size and grows to 1 in 0.4 s; OutBack carries it slightly
    // past full size before it settles.
    score.SetLocalScale({kScoreLandingFrom, kScoreLandingFrom, 1.0f});
    engine::ScaleTo(score, 1.0f, kScoreLandingSeconds).SetEase(engine::Ease::OutBack);
}

void EndUIManager::NewImgActive(std::int64_t score, std::int64_t best) {
    if (New) New->gameObject().SetActive(menus::ShowNewBadge(score, best));
}

void EndUIManager::ChangeScore(std::int64_t score) {
    if (ScoreTxt) ScoreTxt->fontSize = menus::ScoreFontSize(score);
}

void EndUIManager::AddCount(std::string_view countKey) {
    menus::AddCount(engine().prefs(), countKey);
}

void EndUIManager::PressAgain() {
    GlobalManager::interTiming = "EndPressAgain";
    BtnMusicManager::PlayBtn();
    const auto* entry = mode_table::Selected();
    if (!entry) return;
    const std::string scene(entry->scene);
    // Tested before anything is stored, so a missing scene does not add to the play count.
    if (!engine().scenes().IsRegistered(scene)) {
        spdlog::warn("cannot play again: no scene '{}'", scene);
        return;
    }
    // The count and the new game's first save are stored together: the
    // play screen commits this once the new board is dealt.
    auto& prefs = engine().prefs();
    // A move that is already open belongs to whoever began it; only one opened here may be
    // committed here.
    const bool opened = !prefs.InMove();
    if (opened) prefs.BeginMove();
    AddCount(entry->keys.Count);
    GlobalManager::ModeEntryTrack(entry->keys.Index);
    // When the scene does not load, no play screen will commit the move, so it is closed at once.
    // On success it is left open on purpose.
    if (!engine().scenes().LoadScene(scene) && opened) prefs.CommitMove();
}

void EndUIManager::PressHome() {
    BtnMusicManager::PlayBtn();
    engine().scenes().LoadScene("Start");
}

void EndUIManager::PressComment() {
    BtnMusicManager::PlayBtn();
    // Start passes the presence of this key to the rating rule, so the answer is stored even when
    // the scene has no rating button.
    engine().prefs().SetInt(GlobalManager::ShowComment, 1);
    CloseCommentPanel();
    if (auto* rate = VelkoLib::Rate::instance) {
        rate->RateStar();
    } else {
        spdlog::warn("no rating button in this scene");
    }
}

void EndUIManager::PressNotComment() {
    BtnMusicManager::PlayBtn();
    // Declining sets the count that the rating rule reads back to 0 and leaves ShowComment
    // untouched.
    engine().prefs().SetInt(GlobalManager::Count, 0);
    CloseCommentPanel();
}

void EndUIManager::CloseCommentPanel() { SetActive(CommentPanel, false); }
