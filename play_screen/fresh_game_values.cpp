/*
 * Puts a mode's values back to those of a fresh game, if the mode has a table entry, and shows
 * score 0.
 */
#include "play_screen/fresh_game_values.hpp"

#include "core/fresh_game.hpp"
#include "core/mode_table.hpp"
#include "platform/ui/text.hpp"

namespace play_screen {

void ShowFreshGameValues(const PlaySceneRefs& scene, GlobalManager::Mode mode) {
    if (const mode_table::ModeEntry* entry = mode_table::FindMode(mode)) {
        WriteFreshGameValues(*entry);
    }
    if (scene.ScoreTxt) scene.ScoreTxt->text = "0";
}

}  // namespace play_screen
