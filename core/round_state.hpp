#pragma once
// How a round stands around its end, as one value. It is stored under the
// game-wide keys ("End", "RealEnd", "StayRevive", "WatchCount") so that an
// offer survives leaving the scene; a value is loaded, decided on, and only
// the fields a step sets are written back.
namespace engine {
class SettingsStore;
}

struct RoundState {
    int End = 0;                  // 1: health ran out, the game is ending
    int RealEnd = 0;              // 1: the revive of this game was used
    int StayRevive = 0;           // 1: the revive offer is open
    int WatchVideoToRevival = 0;  // 1: the revive offer is still to be decided

    // Bits of the fields a step sets.
    enum Field : unsigned {
        kEnd = 1u,
        kRealEnd = 2u,
        kStayRevive = 4u,
        kWatchVideoToRevival = 8u,
    };

    // The stored round (absent keys read 0).
    static RoundState Load(const engine::SettingsStore& prefs);
    // Writes the fields named in fields.
    void Store(engine::SettingsStore& prefs, unsigned fields) const;

    friend bool operator==(const RoundState&, const RoundState&) = default;
};
