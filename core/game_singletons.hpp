#pragma once
// The game's own singletons (GlobalManager, CrazyTimeManager, ...) live in
// one registry: each is made on first use, and one Reset drops them all (and
// runs the resets registered for state kept elsewhere), so that a test or a
// new engine starts from fresh ones.
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class GameSingletons {
  public:
    // The one T, made by make on first use.
    template <class T, class Make>
    static T& Get(Make make) {
        auto& slot = Items()[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(make());
        return *static_cast<T*>(slot.get());
    }
    // The one T, made on first use (T must be default-constructible here).
    template <class T>
    static T& Get() {
        return Get<T>([] { return std::make_unique<T>(); });
    }
    // Adds a reset for game state that is not an object of the registry.
    static void OnReset(std::function<void()> reset);
    // Drops every singleton and runs the registered resets.
    static void Reset();

  private:
    static std::map<std::type_index, std::shared_ptr<void>>& Items();
    static std::vector<std::function<void()>>& Resets();
};
