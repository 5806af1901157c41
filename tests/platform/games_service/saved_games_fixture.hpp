#pragma once
// Runs of the program over one data folder for tests of the saved games:
// Restart() makes a fresh engine on the same folder with the games service
// forgotten, as a new launch would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/games_service/games_service.hpp"
#include "platform/games_service/saved_games.hpp"

class SavedGamesRun : public ::testing::Test {
  protected:
    SavedGamesRun() { std::filesystem::create_directories(dir); }
    ~SavedGamesRun() override {
        e.reset();
        ForgetService();
        std::filesystem::remove_all(dir);
    }
    static void ForgetService() {
        engine::GamesService::Get().Reset();
        engine::SavedGames::Get().Reset();
    }
    // A new launch: what lives only in memory is gone, the folder stays.
    void Restart() {
        e.reset();
        ForgetService();
        e = std::make_unique<engine::Engine>();
        e->SetDataFolder(engine::DataFolder(dir));
    }
    void Step(int frames) {
        for (int k = 0; k < frames; ++k) e->Step(1.0f / 60.0f);
    }
    void SignIn() {
        engine::GamesService::Get().SetBehaviour(true, 0.0f);
        engine::GamesService::Get().Authenticate({});
        Step(3);
        ASSERT_TRUE(engine::GamesService::Get().IsAuthenticated());
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("nb_saved_games_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<engine::Engine> e;
};
