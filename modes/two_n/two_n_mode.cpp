/*
 * Puts 2N into the mode catalog and builds its board from a start object: the builder gets its own
 * object, the controller goes on the play ground.
 */
#include "modes/two_n/two_n_mode.hpp"

#include "core/init_manager.hpp"
#include "modes/two_n/two_n_ctrl_manager.hpp"
#include "modes/two_n/two_n_init_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "play_screen/mode_catalog.hpp"

namespace two_n {

void RegisterMode(play_screen::ModeCatalog& catalog) {
    catalog.AddBoard(GlobalManager::Mode::TwoN, AddTwoNBoard);
}

void AddTwoNBoard(InitManager& start) {
    // Checked first, so without a play ground no builder is left behind without a controller.
    if (!start.PlayGround) return;
    engine::GameObject& object = start.CreateInitObject(InitManager::TwNInitName);
    object.AddComponent<TwoNInitManager>().TakeFrom(start);
    auto& ctrl = start.PlayGround->AddComponent<TwoNCtrlManager>();
    ctrl._chessPrefab = start.chessPrefab;
    ctrl._particle = start.particlePrefab;
}

}  // namespace two_n
