/*
 * Runs the screen around the board for two modes, picking titles, teaching pictures, stored keys
 * and praise by the mode being played. Awake registers the screen and chooses its pictures, while
 * StartMode loads or resets the stored values through Init and InitSet. Questions about the board
 * and tool presses are forwarded to board_, which is set through PlugBoard, so the forwarding
 * methods also cover the time when no board is plugged in.
 */
#include "modes/make_ten/two_mode_ui_manager.hpp"

#include <climits>

#include "core/mode_table.hpp"
#include "core/pool.hpp"
#include "core/ui_utility.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/stored_values.hpp"
#include "play_screen/praise_show.hpp"
#include "presentation/optional_ui.hpp"
#include "presentation/sound_setting.hpp"

TwoModeUIManager* TwoModeUIManager::Instance = nullptr;

namespace {

using GM = GlobalManager;
using make_ten::Praise;

// Praise by the number of tiles of a move, inclusive ranges.
struct PraiseRow {
    GM::Mode mode;
    int from;
    int to;
    Praise praise;
};
// Ranges of one mode must not overlap, because PraiseFor takes the first row that fits. In Make
// Ten a move of 4 tiles fits no row and gets None, 6 gives Cool and 20 gives Wonderful; in 2N
// praise starts at 7 tiles.
constexpr PraiseRow kPraise[] = {
    {GM::Mode::MakeTen, 5, 5, Praise::Good},
    {GM::Mode::MakeTen, 6, 6, Praise::Cool},
    {GM::Mode::MakeTen, 7, INT_MAX, Praise::Wonderful},
    {GM::Mode::TwoN, 7, 8, Praise::Good},
    {GM::Mode::TwoN, 9, 10, Praise::Cool},
    {GM::Mode::TwoN, 11, INT_MAX, Praise::Wonderful},
};

// The teaching pictures by mode and language.
struct TeachRow {
    GM::Mode mode;
    const char* chineseOne;
    const char* chineseTwo;
    const char* englishOne;
    const char* englishTwo;
};
constexpr TeachRow kTeach[] = {
    {GM::Mode::MakeTen, TwoModeUIManager::TenOneChPath, TwoModeUIManager::TenTwoChPath,
     TwoModeUIManager::TenOneEnPath, TwoModeUIManager::TenTwoEnPath},
    {GM::Mode::TwoN, TwoModeUIManager::TwoNOneChPath, TwoModeUIManager::TwoNTwoChPath,
     TwoModeUIManager::TwoNOneEnPath, TwoModeUIManager::TwoNTwoEnPath},
};

// The shared screen plays only these two modes.
const mode_table::ModeEntry* PlayedMode() {
    const mode_table::ModeEntry* entry = mode_table::Selected();
    if (!entry) return nullptr;
    // Another selected mode is treated like no mode at all, so callers need a single null check.
    return entry->mode == GM::Mode::MakeTen || entry->mode == GM::Mode::TwoN ? entry : nullptr;
}

}  // namespace

make_ten::Praise TwoModeUIManager::PraiseFor(GM::Mode mode, int count) {
    for (const PraiseRow& row : kPraise) {
        if (row.mode == mode && count >= row.from && count <= row.to) return row.praise;
    }
    return Praise::None;
}

void TwoModeUIManager::Awake() {
    CommonUIManager::Awake();
    Instance = this;
    // Instance serves code that knows this class; SetInstance registers the same object as the
    // TwoModeScreen that a board looks up.
    SetInstance(this);
    engine().time().targetFrameRate = 60;
    _onSprite = GM::OnPath;
    _offSprite = GM::OffPath;
    const bool chinese = GM::Instance().Language == 1;
    // Without a played mode the titles keep their text and the two teaching paths stay unchanged.
    if (const mode_table::ModeEntry* entry = PlayedMode()) {
        // Both titles are filled, whichever language is set.
        for (engine::GameObject* title : {scene().ModeCh, scene().ModeEn}) {
            if (!title) continue;
            if (auto* text = title->GetComponent<engine::Text>()) {
                text->text =
                    std::string(title == scene().ModeCh ? entry->chineseName : entry->englishName);
            }
        }
        for (const TeachRow& row : kTeach) {
            if (row.mode != entry->mode) continue;
            _oneSprite = chinese ? row.chineseOne : row.englishOne;
            _twoSprite = chinese ? row.chineseTwo : row.englishTwo;
        }
    }
    LanguageSetting(_onSprite, _offSprite);
    // Has to follow the table lookup above, which fills the two paths.
    if (scene().TeachOnePic) scene().TeachOnePic->sprite = _oneSprite;
    if (scene().TeachTwoPic) scene().TeachTwoPic->sprite = _twoSprite;
    ShowToolStocks();
}

void TwoModeUIManager::OnDestroy() {
    // Each registration is cleared only while it still points here, so a screen that has already
    // replaced this one stays registered.
    if (Instance == this) Instance = nullptr;
    if (TwoModeScreen::Instance() == this) SetInstance(nullptr);
    CommonUIManager::OnDestroy();
}

void TwoModeUIManager::StartMode() { Init(); }

void TwoModeUIManager::Init() {
    const mode_table::ModeEntry* entry = PlayedMode();
    if (!entry) return;
    const GM::ModeKeys& k = entry->keys;
    // The scissors and refresh keys are passed twice: InitSet writes a new game's counts through
    // the first pair and reads a stored game's counts through the second, so both pairs must name
    // the same entries.
    InitSet(k.First, k.Best, k.Init, k.Score, k.Sccior, k.Freash, k.Sccior, k.Freash);
}

void TwoModeUIManager::InitSet(const std::string& first, const std::string& bestScore,
                               const std::string& init, const std::string& score,
                               const std::string& sccior, const std::string& freash,
                               const std::string& scciorKey, const std::string& freashKey) {
    auto& prefs = engine().prefs();
    // The first visit shows the teaching panel and switches the managers off. The flag is stored
    // right away, so the next visit goes straight to the board.
    if (prefs.GetInt(first) == 1) {
        SetManagerActiveOrInActive(true);
    } else {
        presentation::SetActive(scene().TeachPanel, true);
        SetManagerActiveOrInActive(false);
        prefs.SetInt(first, 1);
    }
    presentation::SetText(scene().BestScoreTxt, std::to_string(prefs.GetInt(bestScore)));
    // With the flag at 1 the stored score and tool counts are taken up again. Otherwise the score
    // is stored as 0 and both tools as 2, so neither carries over from the previous game.
    if (prefs.GetInt(init) == 1) {
        presentation::SetText(scene().ScoreTxt, std::to_string(prefs.GetInt(score)));
        IfToolUse(prefs.GetInt(scciorKey), prefs.GetInt(freashKey));
        GM::Instance().CrazyTimeInit(GM::Instance().SelectMode);
    } else {
        prefs.SetInt(score, 0);
        presentation::SetText(scene().ScoreTxt, "0");
        prefs.SetInt(sccior, 2);
        prefs.SetInt(freash, 2);
        GM::Instance().CrazyTimeReset(GM::Instance().SelectMode);
    }
    // Placed after both branches so that the call sees the final score and best score texts.
    if (scene().ScoreTxt && scene().BestScoreTxt)
        UIUtility::ChangePlayUI(*scene().ScoreTxt, *scene().BestScoreTxt);
    CrazyTimeProgressUpdate();
}

void TwoModeUIManager::ResetGameValues() {
    const mode_table::ModeEntry* entry = PlayedMode();
    if (!entry) return;
    play_screen::ShowFreshGameValues(scene(), entry->mode);
    CrazyTimeProgressUpdate();
}

void TwoModeUIManager::PrssSoundBtn() { PressSound(_onSprite, _offSprite); }

void TwoModeUIManager::ClickMusic(int index) {
    // An index outside the scene's clips plays nothing. The test for negative values also matters
    // for the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(scene().ClipArray.size())) return;
    presentation::PlayClip(scene().OprationMusicManager,
                           scene().ClipArray[static_cast<std::size_t>(index)]);
}

void TwoModeUIManager::ScoreMusic(int count) {
    // The count is the number of tiles in the move, not its points, and the selected mode decides
    // its worth: 7 tiles are Wonderful in Make Ten but only Good in 2N.
    play_screen::ShowPraise(scene(), PraiseFor(GM::Instance().SelectMode, count));
}

void TwoModeUIManager::ShowSumArea(int addValue, const std::string& sprite) {
    if (twoScene_.SumNumberImg) {
        // The content is set before the object is activated, so the sum of an earlier selection
        // does not reappear.
        twoScene_.SumNumberImg->sprite = sprite;
        twoScene_.SumNumberImg->gameObject().SetActive(true);
    }
    if (twoScene_.SumNumberTxt) {
        twoScene_.SumNumberTxt->text = std::to_string(addValue);
        twoScene_.SumNumberTxt->gameObject().SetActive(true);
    }
}

void TwoModeUIManager::HideTheSumArea() {
    if (twoScene_.SumNumberImg) twoScene_.SumNumberImg->gameObject().SetActive(false);
    if (twoScene_.SumNumberTxt) twoScene_.SumNumberTxt->gameObject().SetActive(false);
}

const ChessGrid* TwoModeUIManager::Board() const { return board_ ? board_->Board() : nullptr; }

// Without a board the game does not count as over.
bool TwoModeUIManager::IsGameOver() const { return board_ && board_->IsOver(); }

void TwoModeUIManager::StartScissors() {
    if (board_) board_->StartScissors();
}

void TwoModeUIManager::Refresh() {
    if (board_) board_->Refresh();
}

void TwoModeUIManager::StopComboParticle() {
    // A plugged board stops its own effects; without one the pool is recycled directly.
    if (board_) {
        board_->StopComboParticle();
    } else if (Pool* pool = poptipPool()) {
        pool->Recycle();
    }
}
