/*
 * Handles the play screen's score, pop-ups and panels through the object references in
 * screen_.scene(), with scores and records kept in the engine's prefs. Opening a panel hides the
 * Crazy Time particles and switches the managers off, and the matching close method turns both
 * back on, so the calls belong in pairs. Floating points come from a pool that has to be handed
 * over first, and the praise banner is hidden by polling its animation.
 */
#include "play_screen/score_panels.hpp"

#include <algorithm>
#include <cstdint>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "core/ui_utility.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/pop_up_panel.hpp"
#include "play_screen/praise_banner.hpp"
#include "play_screen/stored_score.hpp"
#include "presentation/btn_music_manager.hpp"
#include "presentation/optional_ui.hpp"
#include "presentation/sound_setting.hpp"
#include "velkolib/frame/common.hpp"

namespace {

using play_screen::AddClamped;
using play_screen::ReportBest;
using presentation::SetActive;
using presentation::SetText;

}  // namespace

ScorePanels::ScorePanels(CommonUIManager& screen) : screen_(screen) {}
// Defined here because the header only declares Pool, and unique_ptr needs the complete type to
// delete it.
ScorePanels::~ScorePanels() = default;

void ScorePanels::SetPoptipPool(std::unique_ptr<Pool> pool) { _poptipPool = std::move(pool); }

// Continue undoes these switches one by one, so whatever is turned off here has to be turned on
// there as well.
void ScorePanels::ReStartBtn() {
    if (!GlobalManager::Instance().CanPressUI) return;
    BtnMusicManager::PlayBtn();
    SetActive(screen_.scene().RestartPanel, true);
    screen_.ShowCrazyParticle(false);
    screen_.SetManagerActiveOrInActive(false);
    screen_.SetRotateControlShown(false);
}

void ScorePanels::Continue() {
    BtnMusicManager::PlayBtn();
    SetActive(screen_.scene().RestartPanel, false);
    screen_.ShowCrazyParticle(true);
    screen_.SetManagerActiveOrInActive(true);
    screen_.SetRotateControlShown(true);
}

// The click comes after the toggle, so it is played under the new setting.
void ScorePanels::PressSound(const std::string& onSprite, const std::string& offSprite) {
    if (!GlobalManager::Instance().CanPressUI) return;
    const bool nowOn = presentation::ToggleSound(screen_.engine().prefs());
    if (screen_.scene().SoundBtn) screen_.scene().SoundBtn->sprite = nowOn ? onSprite : offSprite;
    BtnMusicManager::PlayBtn();
}

// Unlike ReStartBtn, this leaves the rotate control as it is, and CloseTeach does not touch it
// either.
void ScorePanels::OpenTeach() {
    if (!GlobalManager::Instance().CanPressUI) return;
    BtnMusicManager::PlayBtn();
    SetActive(screen_.scene().TeachPanel, true);
    screen_.ShowCrazyParticle(false);
    screen_.SetManagerActiveOrInActive(false);
}

void ScorePanels::CloseTeach() {
    BtnMusicManager::PlayBtn();
    SetActive(screen_.scene().TeachPanel, false);
    screen_.ShowCrazyParticle(true);
    screen_.SetManagerActiveOrInActive(true);
}

// Works from the stored score, not from the text on screen. With 90 stored, a best of 100 and 20
// points added, 110 is written to both keys and reported; a score that only equals the best is
// neither stored again nor reported.
void ScorePanels::SaveScore(const std::string& scoreKey, const std::string& bestKey,
                            const std::string& bestKeyId, int addValue) {
    auto& prefs = screen_.engine().prefs();
    const std::int32_t score = AddClamped(prefs.GetInt(scoreKey), addValue);
    prefs.SetInt(scoreKey, score);
    SetText(screen_.scene().ScoreTxt, std::to_string(score));
    if (prefs.GetInt(bestKey) < score) {
        prefs.SetInt(bestKey, score);
        SetText(screen_.scene().BestScoreTxt, std::to_string(score));
        ReportBest(score, bestKeyId);
    }
    // Runs last, when both texts already hold their new values.
    if (screen_.scene().ScoreTxt && screen_.scene().BestScoreTxt)
        UIUtility::ChangePlayUI(*screen_.scene().ScoreTxt, *screen_.scene().BestScoreTxt);
}

void ScorePanels::SaveNumber(const ChessGrid& chessArray, const std::string& numberKey) {
    // Stays -1 when no tile has a number other than 0, so an empty board cannot beat a record of 0
    // or more.
    int largest = -1;
    for (const auto& column : chessArray) {
        for (engine::GameObject* tile : column) {
            const Chess* chess = ChessOf(tile);
            if (chess && chess->RealNum != 0) largest = std::max(largest, chess->RealNum);
        }
    }
    auto& prefs = screen_.engine().prefs();
    if (largest > prefs.GetInt(numberKey)) prefs.SetInt(numberKey, largest);
}

// popValue already includes the factor: 60 with valueTimes 2 shows "30×2" in yellow, while 60 with
// valueTimes 1 shows "60" in half-transparent white. Without a pool, or when it yields no object,
// nothing is shown.
void ScorePanels::MovePoptips(engine::GameObject& targetObject, int popValue, int valueTimes) {
    if (!_poptipPool) return;
    const engine::Vec3 at = targetObject.position();
    engine::GameObject* pop = _poptipPool->GetObjectFromPool({at.x, at.y, at.z - 2.0f});
    if (!pop) return;
    if (auto* text = pop->GetComponent<engine::TextMesh>()) {
        text->fontSize = screen_.TileFontSize(targetObject);
        if (valueTimes > 1) {
            text->text = std::to_string(popValue / valueTimes) + "×" + std::to_string(valueTimes);
            text->color = engine::Color(232 / 255.0f, 194 / 255.0f, 67 / 255.0f, 1.0f);
        } else {
            text->text = std::to_string(popValue);
            text->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
        }
    }
    engine::GameObject* popPtr = pop;
    // The text rises one unit in half a second and is then switched off, not destroyed, since it
    // belongs to the pool.
    engine::MoveYTo(*pop, pop->position().y + 1.0f, 0.5f).OnComplete([popPtr] {
        popPtr->SetActive(false);
    });
}

// Has to be called repeatedly while the banner shows, as each call only reads the current
// progress. A banner object without a PraiseBanner counts as finished and is hidden at once.
void ScorePanels::SetGoodInactive(engine::GameObject* good) {
    if (!good || !good->activeSelf()) return;
    const auto* banner = good->GetComponent<PraiseBanner>();
    AniInfo = banner ? banner->normalizedTime() : 1.0f;
    if (AniInfo >= 1.0f) good->SetActive(false);
}

void ScorePanels::PopTip(const std::string& tip_en, const std::string& tip_cn) {
    if (!screen_.scene().popUp) return;
    screen_.scene().popUp->text =
        VelkoLib::Common::instance().isChineseLanguge() == 1 ? tip_cn : tip_en;
    engine::GameObject* panel = screen_.scene().popUp->gameObject().parent();
    if (!panel) return;
    // Show restarts the hold and fade even when a message is already up; a parent without a
    // PopUpPanel is just switched on and does not fade from here.
    if (auto* fade = panel->GetComponent<PopUpPanel>()) {
        fade->Show();
    } else {
        panel->SetActive(true);
    }
}
