#pragma once
// The stored settings of the running engine.
namespace engine {
class SettingsStore;
}

// The current engine's settings store; without an engine (a programming
// error) an in-memory store, with an error line, so play never crashes.
engine::SettingsStore& StoredSettings();
