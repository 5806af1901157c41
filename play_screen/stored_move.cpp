#include "play_screen/stored_move.hpp"

#include "platform/store/settings_store.hpp"

namespace play_screen {

void StoredMove::Begin(engine::SettingsStore& store) {
    if (open_) return;
    open_ = true;
    store.BeginMove();
}

bool StoredMove::Adopt(engine::SettingsStore& store) {
    if (!open_ && store.InMove()) open_ = true;
    return open_;
}

void StoredMove::End(engine::SettingsStore& store) {
    if (!open_) return;
    open_ = false;
    // A rollback elsewhere (a quit that timed out) may have closed it already.
    if (store.InMove()) store.CommitMove();
}

void StoredMove::Abandon(engine::SettingsStore& store) {
    if (!open_) return;
    open_ = false;
    if (store.InMove()) store.RollbackMove();
}

}  // namespace play_screen
