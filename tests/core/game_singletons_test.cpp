// The game's singletons: one of each until the one reset, which also runs
// the resets registered for state kept elsewhere.
#include "core/game_singletons.hpp"

#include <gtest/gtest.h>

#include "core/global_manager.hpp"

namespace {

struct Counter {
    int value = 0;
};

bool flag = false;

TEST(GameSingletons, OneOfEachUntilReset) {
    GameSingletons::Reset();
    Counter& a = GameSingletons::Get<Counter>();
    a.value = 3;
    EXPECT_EQ(&GameSingletons::Get<Counter>(), &a);
    EXPECT_EQ(GameSingletons::Get<Counter>().value, 3);
    GameSingletons::Reset();
    EXPECT_EQ(GameSingletons::Get<Counter>().value, 0);
    GameSingletons::Reset();
}

TEST(GameSingletons, ResetRunsTheRegisteredResetsAndRenewsTheGameState) {
    GameSingletons::OnReset([] { flag = false; });
    flag = true;
    GlobalManager::Instance().SelectMode = GlobalManager::Mode::AddThree;
    GlobalManager::interTiming = "MainStart";
    GameSingletons::Reset();
    EXPECT_FALSE(flag);
    EXPECT_EQ(GlobalManager::Instance().SelectMode, GlobalManager::Mode::None);
    EXPECT_TRUE(GlobalManager::interTiming.empty());
}

}  // namespace
