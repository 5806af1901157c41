/*
 * Keeps the registry in function-local statics, so a static initialiser elsewhere can register a
 * reset before main runs.
 */
#include "core/game_singletons.hpp"

std::map<std::type_index, std::shared_ptr<void>>& GameSingletons::Items() {
    static std::map<std::type_index, std::shared_ptr<void>> items;
    return items;
}

std::vector<std::function<void()>>& GameSingletons::Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

void GameSingletons::OnReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void GameSingletons::Reset() {
    // Objects go first; the resets stay registered for the next call.
    Items().clear();
    for (const auto& reset : Resets()) reset();
}
