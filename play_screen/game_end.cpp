/*
 * Closes a finished game in two halves. GameOver writes the result to the settings store and
 * leaves the score texts alone; OverAnimation pulses the tiles and sends up a copy of each number,
 * which MoveCallBack adds to the texts when its flight ends. The stored score is built from the
 * tiles' RealNum, the shown one from TileNumberForEnd. gameOverPoptipNum ties the animation
 * together: it counts the numbers still to land, and when it reaches zero the End scene is loaded
 * half a second later.
 */
#include "play_screen/game_end.hpp"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/ui_utility.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "play_screen/stored_score.hpp"
#include "presentation/optional_ui.hpp"
#include "presentation/sound_setting.hpp"

namespace {

using play_screen::AddClamped;
using play_screen::ReportBest;
using presentation::SetText;

// A null text, or one that ParseInteger rejects, counts as 0.
std::int64_t ShownNumber(const engine::Text* text) {
    if (!text) return 0;
    return UIUtility::ParseInteger(text->text).value_or(0);
}

}  // namespace

void GameEnd::GameOver(const std::string& initKey, const std::string& maxNumberKey,
                       const std::string& scoreKey, const std::string& bestKey,
                       const ChessGrid& chessArray, const std::string& bestScoreId) {
    screen_.CrazyTimeQuit();
    auto& global = GlobalManager::Instance();
    GlobalManager::StatTimerReport(global.SelectMode, static_cast<int>(global.currModeStatTimer),
                                   true);
    global.gameOver4CrazyTime = true;
    global.CanPressUI = false;
    auto& prefs = screen_.engine().prefs();
    prefs.SetInt(initKey, 0);
    std::int64_t sum = 0;
    for (const auto& column : chessArray) {
        for (engine::GameObject* tile : column) {
            const Chess* chess = ChessOf(tile);
            if (!chess) continue;
            // The stored maximum is read afresh for each tile, so it climbs through the board:
            // from 16, the tiles 8, 64 and 32 leave 64.
            if (chess->RealNum > prefs.GetInt(maxNumberKey))
                prefs.SetInt(maxNumberKey, chess->RealNum);
            sum += chess->RealNum;
        }
    }
    // The sum is kept in 64 bits so that large tiles do not overflow it before the total is
    // narrowed to the 32-bit stored score.
    const std::int32_t score = AddClamped(prefs.GetInt(scoreKey), sum);
    prefs.SetInt(scoreKey, score);
    // A score that merely equals the best is neither stored nor reported.
    if (score > prefs.GetInt(bestKey)) {
        prefs.SetInt(bestKey, score);
        ReportBest(score, bestScoreId);
    }
}

void GameEnd::OverAnimation(const ChessGrid& chessArray) {
    gameOverPoptipNum = 0;
    std::set<int> distinct;
    for (const auto& column : chessArray) {
        for (engine::GameObject* tile : column) {
            if (tile) distinct.insert(screen_.TileNumberForEnd(*tile));
        }
    }
    // A tile's delay step is its number's rank among the distinct numbers.
    const std::vector<int> sorted(distinct.begin(), distinct.end());
    for (const auto& column : chessArray) {
        for (engine::GameObject* tile : column) {
            if (!tile) continue;
            // For the tiles 2, 2, 8 and 32 the ranks are 0, 0, 1 and 2, so equal numbers start
            // together and each larger one half a second after the last.
            const auto rank =
                std::lower_bound(sorted.begin(), sorted.end(), screen_.TileNumberForEnd(*tile));
            // Counted before the call, because Poptips takes the tile off the count again when
            // there is no text template.
            ++gameOverPoptipNum;
            Poptips(*tile, static_cast<int>(rank - sorted.begin()));
        }
    }
    // Without a single tile nothing would ever land: go on to the end screen.
    if (gameOverPoptipNum == 0) screen_.Invoke("SkipEndScene", 0.5f, [this] { SkipEndScene(); });
}

void GameEnd::Poptips(engine::GameObject& tile, int delayTime) {
    if (!screen_.scene().PopTips) {
        --gameOverPoptipNum;
        if (gameOverPoptipNum == 0)
            screen_.Invoke("SkipEndScene", 0.5f, [this] { SkipEndScene(); });
        return;
    }
    auto& e = screen_.engine();
    engine::GameObject& text = e.Instantiate(*screen_.scene().PopTips);
    const engine::Vec3 at = tile.position();
    text.SetPosition({at.x, at.y, at.z - 2.0f});
    text.SetLocalScale(tile.localScale());
    if (auto* mesh = text.GetComponent<engine::TextMesh>()) {
        mesh->text = std::to_string(screen_.TileNumberForEnd(tile));
        mesh->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
        mesh->fontSize = screen_.TileFontSize(tile);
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
    // The text appears once the tile has shrunk, 0.2 s into the pulse. The raw pointer relies on
    // the text living until MoveCallBack destroys it at the end of the sequence.
    seq.InsertCallback(0.2f, [this, textPtr] {
        textPtr->SetActive(true);
        presentation::PlayClip(screen_.scene().OprationMusicManager, "Audio/over");
    });
    seq.OnComplete([this, textPtr] { MoveCallBack(*textPtr); });
}

void GameEnd::MoveCallBack(engine::GameObject& text) {
    std::int64_t add = 0;
    if (auto* mesh = text.GetComponent<engine::TextMesh>()) {
        add = UIUtility::ParseInteger(mesh->text).value_or(0);
    }
    // The running score is read back from the text itself: 120 on display and a tile of 8 give
    // 128. The best text follows once it is passed.
    const std::int64_t shown = ShownNumber(screen_.scene().ScoreTxt) + add;
    SetText(screen_.scene().ScoreTxt, std::to_string(shown));
    if (shown > ShownNumber(screen_.scene().BestScoreTxt))
        SetText(screen_.scene().BestScoreTxt, std::to_string(shown));
    screen_.engine().Destroy(text);
    --gameOverPoptipNum;
    if (gameOverPoptipNum == 0) {
        // Stops every tween the manager runs, not just this animation's, before the scene changes.
        screen_.engine().tweens().KillAll();
        screen_.Invoke("SkipEndScene", 0.5f, [this] { SkipEndScene(); });
    }
}

void GameEnd::SkipEndScene() { screen_.engine().scenes().LoadScene("End"); }
