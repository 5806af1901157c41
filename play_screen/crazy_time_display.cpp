// Crazy Time on the play screen: the ten-segment bar, the offer panel and its
// buttons, the 30 seconds with their flashing, stripes, rising blocks,
// particle rain and music, the forced end, and the play-time counting.
#include "play_screen/crazy_time_display.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "core/global_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/tween/tween_timing.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/crazy_time/crazy_offer_guard.hpp"
#include "play_screen/crazy_time/crazy_time_rules.hpp"
#include "play_screen/crazy_time/plain_sprite.hpp"
#include "play_screen/state_texts.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/crazy_time_manager.hpp"
#include "presentation/music_manager.hpp"
#include "presentation/optional_ui.hpp"
#include "presentation/progress_flash.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/analytics/track_event.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"

namespace {

using presentation::SetActive;

using Mode = GlobalManager::Mode;

constexpr int kNormalMusic = 0;
// About 0.235, the opacity the stripes get back at each start, because the end of a Crazy Time
// fades them to 0.
constexpr float kStripeAlpha = 60.0f / 255.0f;

Mode CurrentMode() { return GlobalManager::Instance().SelectMode; }

// The time left is also the running flag. Code that sets CrazyTimeTime therefore switches the bar
// colours, the burst tint and ReturnBackground at that moment, so the order around such a write
// matters.
bool Running() { return GlobalManager::Instance().CrazyTimeTime > 0.0f; }

void PlayMusic(int id, bool loop, float fadeOut, float fadeIn) {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(id, loop, fadeOut, fadeIn);
}

// The answered-offer key of a mode ("CrazyTimeMode_1_ShowFirst" …), "" for None.
std::string ShowFirstKey(Mode mode) {
    // The mode's numeric value is the index into CrazyTimeShowFirst, so the two must keep the same
    // order. A value outside the array gives the empty key, which callers treat as "nothing to
    // remember".
    const int v = static_cast<int>(mode);
    if (v < 0 || v >= static_cast<int>(CrazyTimeManager::CrazyTimeShowFirst.size())) return "";
    return CrazyTimeManager::CrazyTimeShowFirst[static_cast<std::size_t>(v)];
}

void MarkAnswered(engine::SettingsStore& prefs, Mode mode) {
    const std::string key = ShowFirstKey(mode);
    // Only the presence of the key counts when it is read back, so a key already stored is left as
    // it is.
    if (!key.empty() && !prefs.HasKey(key)) prefs.SetInt(key, 1);
}

// The segments of the bar, in hierarchy order; empty without a bar.
std::vector<engine::Image*> Segments(engine::Engine& e) {
    // The position in this list is the segment's number: the callers light the first ones and
    // darken the rest, so reordering the children under the root changes which end of the bar
    // fills first.
    engine::GameObject* root = e.Find("ProgressRoot");
    if (!root) return {};
    return root->GetComponentsInChildren<engine::Image>(true);
}

ProgressFlash* FlashOf(engine::Image* segment) {
    return segment ? segment->gameObject().GetComponent<ProgressFlash>() : nullptr;
}

// Alpha of a stripe or block, whichever drawable it has.
void SetAlpha(engine::GameObject& object, float alpha) {
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->color.a = alpha;
    if (auto* image = object.GetComponent<engine::Image>()) image->color.a = alpha;
}

engine::Tween FadeObject(engine::GameObject& object, float alpha, float duration) {
    // A sprite wins over an image when an object has both. With neither, the result is an empty
    // tween handle.
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
        return engine::FadeTo(*sprite, alpha, duration);
    }
    if (auto* image = object.GetComponent<engine::Image>()) {
        return engine::FadeTo(*image, alpha, duration);
    }
    return engine::Tween{};
}

engine::GameObject* PanelPart(engine::GameObject* panel, std::string_view name) {
    return panel ? panel->FindDescendant(name, true) : nullptr;
}

// A button popping in: from twice its size to 0.8 in 0.25 s with a slight overshoot.
void PopIn(engine::GameObject* button) {
    if (!button) return;
    button->SetActive(true);
    button->SetLocalScale({2.0f, 2.0f, 1.0f});
    engine::ScaleTo(*button, engine::Vec3{0.8f, 0.8f, 1.0f}, 0.25f).SetEase(engine::Ease::OutBack);
}

// The cancel button's beat: to 1.2 and back to 0.8, 0.25 s each.
void Beat(engine::GameObject* button) {
    if (!button) return;
    button->SetActive(true);
    // Starts from whatever scale the button has at that moment, as none is set here, and ends at
    // 0.8, the same resting size as PopIn.
    engine::NewSequence(*button)
        .Append(engine::ScaleTo(*button, engine::Vec3{1.2f, 1.2f, 1.0f}, 0.25f)
                    .SetEase(engine::Ease::InOutSine))
        .Append(engine::ScaleTo(*button, engine::Vec3{0.8f, 0.8f, 1.0f}, 0.25f)
                    .SetEase(engine::Ease::InOutSine));
}

}  // namespace

// ------------------------------------------------------------------ the bar

int CrazyTimeDisplay::GetCurrentProgressNum() {
    // Computed afresh from the global state at each call, so CrazyTimeTime and SelectMode must be
    // up to date before the bar is redrawn or its flash started.
    GlobalManager& gm = GlobalManager::Instance();
    return crazy_time::LitSegments(gm.CrazyTimeTime, gm.GetCrazyTimeReadyProgress(gm.SelectMode));
}

void CrazyTimeDisplay::CrazyTimeProgressUpdate() {
    const int lit = GetCurrentProgressNum();
    const bool running = Running();
    int i = 0;
    for (engine::Image* segment : Segments(screen_.engine())) {
        segment->size.y = i < lit ? crazy_time::kLitSegmentHeight : crazy_time::kDarkSegmentHeight;
        if (i < lit) {
            // While Crazy Time runs the lit segments are flashing.
            if (!running) segment->color = colorCrazyTime;
        } else {
            ProgressFlash* flash = FlashOf(segment);
            // The flash is stopped before the plain colour is written below; a flash still running
            // would paint over it. This is how segments drop out one by one as the time runs down.
            if (flash && !flash->IsTweenNull() && flash->IsActive()) flash->StopFlash(false);
            segment->color = colorNormal;
        }
        ++i;
    }
}

void CrazyTimeDisplay::ProgressFlashStart(float duaration) {
    const int lit = GetCurrentProgressNum();
    int i = 0;
    for (engine::Image* segment : Segments(screen_.engine())) {
        // Lit segments come first, so the loop can end at the first dark one: with 3 lit, segments
        // 0, 1 and 2 flash and the fourth pass breaks.
        if (i++ >= lit) break;
        if (ProgressFlash* flash = FlashOf(segment)) CrazyProgressFlash(*flash, duaration);
    }
}

void CrazyTimeDisplay::CrazyProgressFlash(ProgressFlash& flash, float duration) {
    engine::Color crazy = colorCrazyTime;
    engine::Color normal = colorNormal;
    // The flash swings between two opaque colours whatever alpha the palette values carry.
    crazy.a = normal.a = 1.0f;
    flash.SetCrazyColor(crazy);
    flash.SetEndColor(normal);
    // An active flash is stopped first, so a phase change replaces the old rhythm and does not run
    // a second one beside it.
    if (!flash.IsTweenNull() && flash.IsActive()) flash.StopFlash(false);
    flash.StartFlash(duration);
}

void CrazyTimeDisplay::ProgressFlashStop(bool complete) {
    for (engine::Image* segment : Segments(screen_.engine())) {
        if (ProgressFlash* flash = FlashOf(segment)) flash->StopFlash(complete);
    }
}

void CrazyTimeDisplay::PlayingBackgroundFlash(float duration) {
    if (!screen_.scene().playingBackground) return;
    screen_.scene().playingBackground->color = colorCrazyTime;
    // The tween loops endlessly and would never finish by itself. It has to be killed before the
    // handle is overwritten, or nothing here could stop it later and two tweens would write the
    // same colour.
    if (flashTweener.IsActive()) flashTweener.Kill();
    flashTweener = engine::ColorTo(*screen_.scene().playingBackground, flashNormalColor, duration)
                       .SetEase(engine::Ease::InOutSine)
                       .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
}

// ------------------------------------------------------------------ the offer

void CrazyTimeDisplay::OnCrazyTimeOfferScheduled() {
    auto* guard = screen_.gameObject().GetComponent<CrazyOfferGuard>();
    // One guard component per screen object: it is added at the first offer and reused by later
    // ones, which just hold again.
    if (!guard) guard = &screen_.gameObject().AddComponent<CrazyOfferGuard>(screen_);
    guard->Hold();
}

void CrazyTimeDisplay::CrazyTimePanelClosed() {
    GlobalManager::Instance().CanPressUI = true;
    screen_.SetBoardTouchEnabled(true);
}

// Opens the offer as a chain: the background widens for 0.5 s, OnCrazyPanelScaleComplete grows the
// title for 0.5 s, then CrazyTitleScaleComplete chooses the buttons. When the background or title
// is absent its step is skipped by a direct call, so the chain still reaches the buttons. The
// board stays covered until CrazyTimeStart or CrazyTimeCancel undoes what is set here.
void CrazyTimeDisplay::ShowCrazyTimerPanel() {
    GlobalManager& gm = GlobalManager::Instance();
    if (gm.gameOver4CrazyTime) return;
    CrazyTimeManager& sounds = CrazyTimeManager::instance();
    sounds.PlaySound(sounds.crazySoundIndex, screen_.scene().crazyTimeAudio);
    screen_.SetManagerActiveOrInActive(false);
    SetActive(screen_.scene().crazyTimePanel, true);
    screen_.Mode7HideNewChess();
    // The round number rises only when the offer is answered, in CrazyTimeRoundSet, so the event
    // adds 1 itself: with 2 as the current number it reports "3".
    VelkoLib::TrackEvent::Track("CrazyTime_" + std::string(GlobalManager::ModeName(gm.SelectMode)),
                                "Times", std::to_string(gm.CurrCrazyTimeRoundNum + 1));
    // The panel is reused, so buttons and title left visible by the previous offer are hidden
    // before the animation starts.
    for (const char* name : {"watch_Btn", "nowatch_Btn", "cancel_Btn", "Crazy_title"}) {
        SetActive(PanelPart(screen_.scene().crazyTimePanel, name), false);
    }
    engine::GameObject* bg = PanelPart(screen_.scene().crazyTimePanel, "Crazy_bg");
    if (engine::GameObject* txt = PanelPart(bg, "Crazy_txt")) {
        // Made invisible here and faded in by CrazyTitleScaleComplete, once the text fitting the
        // chosen buttons has been set.
        if (auto* text = txt->GetComponent<engine::Text>()) text->color.a = 0.0f;
    }
    if (!bg) {
        OnCrazyPanelScaleComplete();
        return;
    }
    bg->SetLocalScale({0.4f, 1.0f, 1.0f});
    engine::ScaleTo(*bg, engine::Vec3{1.0f, 1.0f, 1.0f}, 0.5f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(engine::WhileAlive(screen_, [this] { OnCrazyPanelScaleComplete(); }));
}

void CrazyTimeDisplay::OnCrazyPanelScaleComplete() {
    engine::GameObject* title = PanelPart(screen_.scene().crazyTimePanel, "Crazy_title");
    if (!title) {
        CrazyTitleScaleComplete();
        return;
    }
    title->SetActive(true);
    title->SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::ScaleTo(*title, engine::Vec3{1.0f, 1.0f, 1.0f}, 0.5f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(engine::WhileAlive(screen_, [this] { CrazyTitleScaleComplete(); }));
}

void CrazyTimeDisplay::CrazyTitleScaleComplete() {
    auto& prefs = screen_.engine().prefs();
    CrazyTimeManager& history = CrazyTimeManager::instance();
    bool first = false;
    // The very first offer is used up by being shown: the flag is set in memory and stored at
    // once. The per-mode key read below differs, as it is written only when the player presses a
    // button.
    if (history.crazyTimeFirstTime == 0) {
        history.crazyTimeFirstTime = 1;
        prefs.SetInt(history.crazyTimeFirstTimeKey, 1);
        first = true;
    }
    const std::string seenKey = ShowFirstKey(CurrentMode());
    const bool seen = !seenKey.empty() && prefs.HasKey(seenKey);
    const crazy_time::OfferButtons buttons = crazy_time::OfferState(first, seen);
    const bool chinese = VelkoLib::Common::instance().isChineseLanguge() == 1;

    engine::GameObject* watch = PanelPart(screen_.scene().crazyTimePanel, "watch_Btn");
    engine::GameObject* enter = PanelPart(screen_.scene().crazyTimePanel, "nowatch_Btn");
    engine::GameObject* cancel = PanelPart(screen_.scene().crazyTimePanel, "cancel_Btn");
    // Exactly one of the watch and enter buttons is shown. In the other branch the cancel button
    // appears only for EnterNowAndCancel; otherwise it stays hidden as ShowCrazyTimerPanel left
    // it.
    if (buttons == crazy_time::OfferButtons::WatchAndCancel) {
        PopIn(watch);
        Beat(cancel);
        SetActive(enter, false);
    } else {
        PopIn(enter);
        if (engine::GameObject* label = PanelPart(enter, "Text")) {
            if (auto* text = label->GetComponent<engine::Text>()) {
                text->text = crazy_time::EnterNowText(chinese);
            }
        }
        if (buttons == crazy_time::OfferButtons::EnterNowAndCancel) Beat(cancel);
        SetActive(watch, false);
    }
    if (screen_.scene().crazyTimeContent) {
        screen_.scene().crazyTimeContent->text = crazy_time::OfferContent(buttons, chinese);
    }
    if (engine::GameObject* txt =
            PanelPart(PanelPart(screen_.scene().crazyTimePanel, "Crazy_bg"), "Crazy_txt")) {
        if (auto* text = txt->GetComponent<engine::Text>()) engine::FadeTo(*text, 1.0f, 0.5f);
    }
}

void CrazyTimeDisplay::CrazyTimeNoAds() {
    BtnMusicManager::PlayBtn();
    // Marked before the start, so the next offer in this mode already counts as seen when
    // CrazyTitleScaleComplete picks its buttons.
    MarkAnswered(screen_.engine().prefs(), CurrentMode());
    CrazyTimeStart();
}

void CrazyTimeDisplay::WatchVideoForCrazyTime() {
    BtnMusicManager::PlayBtn();
    MarkAnswered(screen_.engine().prefs(), CurrentMode());
    // With no video ready the player gets just a tip. The panel stays open, because hiding it is
    // left to CrazyTimeStart and CrazyTimeCancel, and the offer already counts as answered.
    if (!VelkoLib::VideoAD::VideoReady()) {
        screen_.PopTip("No resources", "暂无广告资源");
        return;
    }
    // Both callbacks are set before the video is shown, so its result finds them in place. The
    // round starts from the reward callback alone; the empty fail callback replaces any earlier
    // one and leaves the panel as it is.
    VelkoLib::VideoAD::SetRewardCallback(engine::WhileAlive(screen_, [this] { CrazyTimeStart(); }));
    VelkoLib::VideoAD::SetFailCallback({});
    VelkoLib::VideoAD::ShowADVideo("RewardedCrazyTime");
}

void CrazyTimeDisplay::CrazyTimeCancel() {
    SetActive(screen_.scene().crazyTimePanel, false);
    // The round is closed before the bar is redrawn further down, so the bar is computed from the
    // new round's values. A refused offer uses up a round just as an accepted one does.
    CrazyTimeRoundSet();
    screen_.SetManagerActiveOrInActive(true);
    screen_.Mode7ShowNewChess();
    CrazyTimePanelClosed();
    CrazyTimeProgressUpdate();
    auto& prefs = screen_.engine().prefs();
    const std::string key = ShowFirstKey(CurrentMode());
    // The first answer given in a mode ends here, so refusing that offer never leads to the
    // interstitial check below.
    if (!key.empty() && !prefs.HasKey(key)) {
        prefs.SetInt(key, 1);
        return;
    }
    const VelkoLib::InterTiming* timing = VelkoLib::InterTiming::Instance();
    // Without a timing object the ad clock counts as 0.
    const float adClock = timing ? timing->GetCurrTime() : 0.0f;
    // The round number passed here is the one CrazyTimeRoundSet has just raised, not the number of
    // the offer that was refused.
    if (crazy_time::CancelShowsInterstitial(true, GlobalManager::Instance().CurrCrazyTimeRoundNum,
                                            VelkoLib::Configuration::CrazyFirstCheck, adClock,
                                            VelkoLib::Configuration::InterShowPeriod,
                                            VelkoLib::Configuration::CrazyAdWaitTimes)) {
        VelkoLib::InterTiming::InterShowTiming("CrazyTime");
    }
}

void CrazyTimeDisplay::CrazyTimeRoundSet() {
    GlobalManager& gm = GlobalManager::Instance();
    gm.CurrCrazyTimeRoundScore = 0;
    GlobalManager::SaveCrazyTimeRoundScore(gm.SelectMode, 0);
    // The next number comes from the stored value, not from the one in memory: with 4 stored, both
    // become 5. Score and number are kept per mode, so SelectMode must not change between an offer
    // and its answer.
    gm.CurrCrazyTimeRoundNum = GlobalManager::GetCrazyTimeRoundNum(gm.SelectMode) + 1;
    GlobalManager::SaveCrazyTimeRoundNum(gm.SelectMode, gm.CurrCrazyTimeRoundNum);
}

// ------------------------------------------------------------------ the 30 seconds

void CrazyTimeDisplay::CrazyTimeStart() {
    GlobalManager& gm = GlobalManager::Instance();
    SetActive(screen_.scene().crazyTimePanel, false);
    CrazyTimeRoundSet();
    // Set before the visual steps: ProgressFlashStart derives the lit segments from it, and the
    // seconds label and ReturnBackground test it to tell whether Crazy Time runs.
    gm.CrazyTimeTime = static_cast<float>(GlobalManager::CrazyTimeTotal);
    screen_.SetManagerActiveOrInActive(true);
    screen_.Mode7ShowNewChess();
    CrazyTimePanelClosed();

    // The lent flag is only ever raised here. If a new round starts while the last one is still
    // fading out, the plain picture is still in place and LendPlainSprite returns false; clearing
    // the flag then would leave that picture on the background for good.
    if (screen_.scene().playingBackground) {
        // A background without a picture would flash unseen: it gets a plain one meanwhile.
        if (crazy_time::LendPlainSprite(screen_.engine(), screen_.scene().playingBackground))
            crazyBackgroundLent = true;
        screen_.scene().playingBackground->color = colorCrazyTime;
    }
    // The phase handed to NextPhase on the first frame. The opening flash of 0.4 s is started by
    // hand below, as CrazyTimeCheck starts one only when NextPhase returns a new duration.
    crazyTimePhase = 3;
    crazyTimeFrame = 0;
    crazyScrollFrame = 0;
    PlayingBackgroundFlash(0.4f);
    ProgressFlashStart(0.4f);
    CrazyScrollScale();
    if (screen_.scene().crazyParticle) {
        screen_.scene().crazyParticle->emissionEnabled = true;
        // The end of a round switches off only the emission, so the system may still be playing
        // and is started only if it is not.
        if (!screen_.scene().crazyParticle->isPlaying()) screen_.scene().crazyParticle->Play();
    }
    // Played once, without looping; the looping normal track takes over when the round ends or is
    // quit.
    PlayMusic(crazyMusicId, false, 0.1f, 0.1f);
    ShowCrazyTimeState();
}

// Does two jobs per frame. Play time is counted first, whether or not Crazy Time runs; then a
// running countdown is advanced, its phase changes restart the flashing, and on reaching zero the
// look is faded out.
void CrazyTimeDisplay::CrazyTimeCheck() {
    GlobalManager& gm = GlobalManager::Instance();
    const float dt = screen_.engine().time().deltaTime;

    // Play time, summed in double: a float sum of 1/60 s lands just below each
    // whole second and drifts by minutes over a long game.
    if (!statTimerSynced || std::abs(statTimerExact - gm.currModeStatTimer) > 0.5) {
        // A gap above half a second means the timer was set from elsewhere, and the exact sum
        // follows it. With 125.3 summed and the timer reset to 0, counting goes on from 0. Smaller
        // gaps are float rounding and are ignored, which keeps the precision of the double.
        statTimerExact = gm.currModeStatTimer;
        statTimerSecond = crazy_time::PlayedSecond(statTimerExact, 0.0);
        statTimerSynced = true;
    }
    ++statTimerFrame;
    statTimerExact += dt;
    // Written back each frame, both for other readers and for the comparison above on the next
    // frame.
    gm.currModeStatTimer = static_cast<float>(statTimerExact);
    // Once per second of play time: at 60 frames a second that is every 60th
    // frame, and the long steps that make up a sleep pass each second too.
    const int seconds = crazy_time::PlayedSecond(statTimerExact, dt);
    if (seconds != statTimerSecond) {
        statTimerSecond = seconds;
        // statTimerSecond is updated first, so a second is looked at once however many frames fall
        // into it. Modes without keys are neither saved nor reported.
        if (GlobalManager::KeysOf(gm.SelectMode) && crazy_time::ReportsPlayTime(seconds)) {
            GlobalManager::SaveStatTimer(gm.SelectMode, seconds);
            GlobalManager::StatTimerReport(gm.SelectMode, seconds, false);
        }
    }

    // This return also makes the ending below run once: with 0.01 s left and a step of 0.016 the
    // time falls below 0, is set to 0 and the look is ended; the next frame stops here.
    if (gm.CrazyTimeTime <= 0.0f) return;
    gm.CrazyTimeTime -= dt;
    ShowCrazyTimeState();
    ++crazyTimeFrame;
    const crazy_time::PhaseChange change = crazy_time::NextPhase(gm.CrazyTimeTime, crazyTimePhase);
    // A positive duration signals a new phase. Background and bar are restarted together with the
    // same duration, so they keep flashing in step.
    if (change.flashDuration > 0.0f) {
        crazyTimePhase = change.phase;
        PlayingBackgroundFlash(change.flashDuration);
        ProgressFlashStart(change.flashDuration);
    }
    // Exactly 0 ends it too, or the look would stay with Crazy Time over.
    if (gm.CrazyTimeTime > 0.0f) {
        // Asks for a frame no later than the next change of the seconds label. At 12.3 s left it
        // reads 13 and has to turn to 12 after 0.3 s.
        screen_.engine().WakeWithin(crazy_time::SecondsToNextWholeSecond(gm.CrazyTimeTime),
                                    engine::WakeClock::Scaled);
        return;
    }
    // Cuts off the overshoot of the last step. It must come before CrazyTimeProgressUpdate and
    // ReturnBackground, which act differently while time is left.
    gm.CrazyTimeTime = 0.0f;
    ShowCrazyTimeState();
    if (screen_.scene().playingBackground) {
        // A lent picture stays on until this fade is complete; taking it away sooner would make
        // the background vanish in the middle of it.
        engine::ColorTo(*screen_.scene().playingBackground, flashNormalColor, 0.5f)
            .OnComplete(engine::WhileAlive(screen_, [this] { ReturnBackground(); }));
    }
    CrazyTimeProgressUpdate();
    flashTweener.Kill(true);
    CrazyScrollDisappearing();
    // These tweens loop endlessly, so they have to be killed by hand. The stripes themselves stay
    // visible during their one-second fade.
    for (engine::Tween& tween : crazyScrollScaleTweener) tween.Kill(true);
    ProgressFlashStop(true);
    if (screen_.scene().crazyParticle) screen_.scene().crazyParticle->emissionEnabled = false;
    PlayMusic(kNormalMusic, true, 1.0f, 0.5f);
}

// The abrupt counterpart of the ending in CrazyTimeCheck: stripes are hidden at once instead of
// fading. The round score is dropped, but the round number stays as CrazyTimeStart raised it.
void CrazyTimeDisplay::CrazyTimeQuit() {
    GlobalManager& gm = GlobalManager::Instance();
    if (gm.CrazyTimeTime > 0.0f) {
        gm.CrazyTimeTime = 0.0f;
        gm.CurrCrazyTimeRoundScore = 0;
        GlobalManager::SaveCrazyTimeRoundScore(gm.SelectMode, 0);
        CrazyTimeProgressUpdate();
        flashTweener.Kill(false);
        for (engine::Tween& tween : crazyScrollScaleTweener) tween.Kill(false);
        ProgressFlashStop(false);
        for (engine::GameObject* stripe : crazyRolling) SetActive(stripe, false);
        if (screen_.scene().crazyParticle) screen_.scene().crazyParticle->emissionEnabled = false;
        PlayMusic(kNormalMusic, true, 0.5f, 0.5f);
    }
    // Done even when no Crazy Time was running, so a quit during the closing fade, when the time
    // is already 0, still gives the lent picture back and refreshes the labels.
    if (screen_.scene().playingBackground)
        screen_.scene().playingBackground->color = flashNormalColor;
    ReturnBackground();
    ShowCrazyTimeState();
}

void CrazyTimeDisplay::ShowCrazyTimeState() {
    const float left = GlobalManager::Instance().CrazyTimeTime;
    const bool running = left > 0.0f;
    const bool chinese = GlobalManager::Instance().Language == 1;
    const auto set = [](engine::Text* text, const std::string& value) {
        // This runs each frame of a countdown, so a text is assigned only when it differs; the
        // seconds change about once a second.
        if (text && text->text != value) text->text = value;
    };
    set(screen_.scene().CrazyTimeBarTxt, play_screen::CrazyBarLabel(chinese, running));
    engine::Text* seconds = screen_.scene().CrazyTimeSecondsTxt;
    if (!seconds) return;
    seconds->gameObject().SetActive(running);
    // Counted up to the next whole second: 30 at the start, 1 in the last second.
    if (running)
        set(seconds, play_screen::CrazySecondsLeft(chinese, static_cast<int>(std::ceil(left))));
}

void CrazyTimeDisplay::ReturnBackground() {
    if (!crazyBackgroundLent || Running()) return;
    crazyBackgroundLent = false;
    // Only the lent picture is removed; one set in the meantime is kept. Clearing the path makes
    // the sprite count as having no picture, so the next start can lend it again.
    if (screen_.scene().playingBackground &&
        screen_.scene().playingBackground->sprite == crazy_time::kPlainSprite) {
        screen_.scene().playingBackground->sprite.clear();
    }
}

// ------------------------------------------------------------------ stripes and blocks

void CrazyTimeDisplay::CrazyScrollScale() {
    // Stripes and tween handles share the index, so both arrays must keep the same length.
    for (std::size_t i = 0; i < crazyRolling.size(); ++i) {
        engine::GameObject* stripe = crazyRolling[i];
        if (!stripe) continue;
        crazy_time::LendPlainSprite(screen_.engine(),
                                    stripe->GetComponent<engine::SpriteRenderer>());
        stripe->SetActive(true);
        SetAlpha(*stripe, kStripeAlpha);
        // The old tween has to go before the width is reset, or it would go on writing the scale.
        crazyScrollScaleTweener[i].Kill();
        // From its own width each time, so repeated rounds do not widen it further.
        engine::Vec3 scale = stripe->localScale();
        scale.x = 1.0f;
        stripe->SetLocalScale(scale);
        // The width swings from 1.0 to 1.3 and back, 0.1 s each way, while height and depth keep
        // their values.
        crazyScrollScaleTweener[i] =
            engine::ScaleTo(*stripe, engine::Vec3{1.3f, scale.y, scale.z}, 0.1f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
    }
}

void CrazyTimeDisplay::CrazyScrollDisappearing() {
    // Counts finished fades. It starts at 0 for each ending, so that
    // OnCrazyScrollDisappearComplete can recognise the last one.
    rollingDisappearinNum = 0;
    for (engine::GameObject* stripe : crazyRolling) {
        if (!stripe) continue;
        FadeObject(*stripe, 0.0f, 1.0f).OnComplete(engine::WhileAlive(screen_, [this] {
            OnCrazyScrollDisappearComplete();
        }));
    }
}

void CrazyTimeDisplay::OnCrazyScrollDisappearComplete() {
    ++rollingDisappearinNum;
    // Empty slots got no fade and must not be waited for. With all three stripes set, the first
    // two calls return at 1 and 2 and the third goes on to hide them.
    const auto stripes = static_cast<int>(
        std::count_if(crazyRolling.begin(), crazyRolling.end(), [](auto* s) { return s; }));
    if (rollingDisappearinNum < stripes) return;
    // A new Crazy Time may have shown them again meanwhile.
    if (Running()) return;
    for (engine::GameObject* stripe : crazyRolling) SetActive(stripe, false);
}

void CrazyTimeDisplay::GenScrollBlock() {
    // Blocks are scheduled by call count, not by time. CrazyTimeStart resets the counter, so the
    // first call of a round asks for frame 1. It advances even without a prefab.
    ++crazyScrollFrame;
    if (!screen_.scene().scrollPrefab) return;
    engine::Random& random = screen_.engine().random();
    for (const crazy_time::BlockSpawn& spawn : crazy_time::BlocksAt(crazyScrollFrame)) {
        // A spawn either brings its own column or takes a random one between -5 and 5.
        const float x = spawn.randomX ? random.RangeFloat(-5.0f, 5.0f) : spawn.x;
        const float scaleX = random.RangeFloat(0.05f, 0.1f);
        const float scaleY = random.RangeFloat(spawn.minScaleY, spawn.maxScaleY);
        engine::GameObject& block = screen_.engine().Instantiate(*screen_.scene().scrollPrefab);
        block.SetName("CrazyBlock");
        block.SetTag("CrazyBlock");
        // Each block begins at the same height and depth; only its column and size vary.
        block.SetPosition({x, -10.0f, 90.5f});
        block.SetLocalScale({scaleX, scaleY, 1.0f});
        crazy_time::LendPlainSprite(screen_.engine(), block.GetComponent<engine::SpriteRenderer>());
        block.SetActive(true);
    }
}

void CrazyTimeDisplay::SetParticleColor(engine::ParticleSystem& ps) {
    engine::Color color = Running() ? colorCrazyTime : engine::Color::White();
    // Both tints are half transparent, replacing whatever alpha the colour had.
    color.a = 0.5f;
    ps.startColor = color;
}

// ------------------------------------------------------------------ debug line

void CrazyTimeDisplay::CrazyTimeLogShow() {
    if (!VelkoLib::Common::instance().logOpen) return;
    // The counter moves only while the log is on, and every 30th call refreshes the line, which
    // also keeps the lookup by name below from running each frame.
    if (++frame_count % 30 != 0) return;
    engine::GameObject* log = screen_.engine().Find("CrazyTimeLog");
    auto* text = log ? log->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    GlobalManager& gm = GlobalManager::Instance();
    const Mode mode = gm.SelectMode;
    text->text =
        crazy_time::LogLine(gm.CurrCrazyTimeRoundScore, GlobalManager::GetCrazyTimeRoundLimit(mode),
                            gm.CurrCrazyTimeRoundNum, gm.CrazyTimeTime, gm.currModeStatTimer,
                            GlobalManager::GetCrazyTimeLimitRate(mode));
}
