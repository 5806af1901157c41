#pragma once
// The rules' random draws from the engine's one random source, so that a
// seed replays a game.
#include "modes/match_two/match_two_rules.hpp"
#include "platform/engine/engine.hpp"

namespace match_two {

inline Draw EngineDraw(engine::Engine& e) {
    return [&e](int a, int b) { return e.random().Range(a, b); };
}

}  // namespace match_two
