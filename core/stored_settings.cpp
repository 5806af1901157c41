/*
 * Gives callers one settings store to read and write: the current engine's, or a single in-memory
 * fallback whose error line is logged on first use only.
 */
#include "core/stored_settings.hpp"

#include <spdlog/spdlog.h>

#include "platform/engine/engine.hpp"
#include "platform/store/settings_store.hpp"

engine::SettingsStore& StoredSettings() {
    if (engine::Engine* e = engine::Engine::Current()) return e->prefs();
    static engine::SettingsStore fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        spdlog::error("stored settings used without an engine; keeping them in memory");
    }
    return fallback;
}
