#pragma once
// A fresh engine per test with the game's singletons reset, tiles built as
// the modes build them, and the analytics events recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chess.hpp"
#include "core/chess_grid.hpp"
#include "core/common_init_manager.hpp"
#include "core/global_manager.hpp"
#include "platform/analytics/analytics_clients.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"

namespace core_test {

constexpr float kFrame = 1.0f / 60.0f;

class CoreTest : public ::testing::Test {
  protected:
    CoreTest() {
        GlobalManager::ResetInstance();
        engine::ResetAnalyticsClients();
    }
    ~CoreTest() override {
        GlobalManager::ResetInstance();
        engine::ResetAnalyticsClients();
    }

    // A tile as the modes build one: Chess, a picture child and a number child.
    engine::GameObject& MakeTile(const std::string& name = "tile",
                                 engine::GameObject* parent = nullptr) {
        engine::GameObject& tile = e.CreateObject(name, parent);
        tile.AddComponent<Chess>();
        e.CreateObject("Sprite", &tile).AddComponent<engine::SpriteRenderer>();
        e.CreateObject("Text", &tile).AddComponent<engine::TextMesh>();
        return tile;
    }

    // A 5 x 5 board at the standard cell centres, under a builder object.
    ChessGrid MakeBoard() {
        engine::GameObject& builder = e.CreateObject("Builder");
        board = &builder.AddComponent<CommonInitManager>();
        for (int i = 0; i < kBoardColumns; ++i) {
            for (int j = 0; j < kBoardRows; ++j) {
                engine::GameObject& tile = MakeTile("t", &builder);
                tile.SetPosition(CommonInitManager::StandardCellCenter(i, j));
                board->ChessArray[i][j] = &tile;
            }
        }
        return board->ChessArray;
    }

    // Gives tile [i, j] a number, a picture and its text.
    static void SetTile(const ChessGrid& grid, int i, int j, int number, int sprite,
                        bool picture = true) {
        Chess* chess = ChessOf(grid[i][j]);
        chess->RealNum = number;
        chess->SpriteNumber = sprite;
        PictureOf(grid[i][j])->sprite =
            picture ? "Sprites/MyAtlas/Chessatlas/" + std::to_string(sprite) : "";
        NumberTextOf(grid[i][j])->text = number ? std::to_string(number) : "";
    }

    void Step(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int k = 0; k < frames; ++k) e.Step(kFrame);
    }

    engine::SettingsStore& prefs() { return e.prefs(); }

    engine::Engine e;
    CommonInitManager* board = nullptr;
};

// Records every analytics event while it lives.
struct EventLog {
    std::vector<engine::AnalyticsEvent> events;
    engine::AnalyticsObserver observer{
        [this](const engine::AnalyticsEvent& ev) { events.push_back(ev); }};
    // "service:event=value" of events, value being the only parameter's value.
    std::vector<std::string> Summary() const {
        std::vector<std::string> out;
        for (const auto& ev : events) {
            std::string s = ev.service + ":" + ev.event;
            if (ev.parameters.size() == 1) s += "=" + ev.parameters.begin()->second;
            out.push_back(s);
        }
        return out;
    }
};

}  // namespace core_test
