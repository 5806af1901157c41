#pragma once
// A fresh engine with the shared scene "OtherMode" (and empty stand-ins for
// the scenes it leads to), prepared positions written as board files, and
// presses, drags and releases on cells in simulated time.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/mode_table.hpp"
#include "core/saving.hpp"
#include "modes/make_ten/other_mode_scene.hpp"
#include "modes/make_ten/two_mode_ui_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/store/settings_store.hpp"
#include "presentation/crazy_time_manager.hpp"
#include "tests/game/play_scene_test.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/frame/application_monitor.hpp"

namespace other_mode_test {

using scene_test::kFrame;
using scene_test::ResetSingletons;

// Numbers as seen on screen: rows top to bottom, columns left to right.
using Rows = std::array<std::array<int, 5>, 5>;
// A board as the rules hold it: [column][row] (both modes' Numbers).
using Columns = std::array<std::array<int, 5>, 5>;

inline Columns ToNumbers(const Rows& rows) {
    Columns n{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) n[i][j] = rows[j][i];
    return n;
}

inline Rows ToRows(const Columns& n) {
    Rows r{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) r[j][i] = n[i][j];
    return r;
}

class OtherModeScene : public scene_test::PlaySceneTest {
  protected:
    // boards: the board makers the scene offers (Make Ten's, and 2N's in its tests).
    explicit OtherModeScene(GlobalManager::Mode mode, make_ten::BoardMakers boards)
        : PlaySceneTest(
              7, "OtherMode",
              [boards](engine::Engine& en) { make_ten::BuildOtherModeScene(en, boards); }, mode),
          mode_(mode) {}

    const GlobalManager::ModeKeys& keys() const { return mode_table::FindMode(mode_)->keys; }
    TwoModeUIManager& ui() { return *TwoModeUIManager::Instance; }

    // Writes a running game to disk: the board file and the stored keys
    // that say a game is on (teaching panel seen, board saved).
    void PrepareSavedGame(const Rows& rows, int score = 0) {
        std::string json = "{\"Items\":[";
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                if (i + j > 0) json += ",";
                json +=
                    "{\"ChessNumber\":\"" + std::to_string(rows[j][i]) + "\",\"chessSpriteNum\":1}";
            }
        }
        json += "]}";
        ASSERT_TRUE(Saving::Save(keys().File, json));
        Saving::ForgetBoardCopy(keys().File);  // a position prepared from outside
        prefs().SetInt(keys().Init, 1);
        prefs().SetInt(keys().First, 1);
        prefs().SetInt(keys().Score, score);
        prefs().SetInt(keys().Sccior, 2);
        prefs().SetInt(keys().Freash, 2);
    }

    void Enter() {
        e.scenes().LoadScene("OtherMode");
        Frames(3);
    }

    const ChessGrid& Tiles() { return *ui().Board(); }
    int Number(int i, int j) {
        const Chess* c = ChessOf(Tiles()[i][j]);
        return c ? c->RealNum : -1;
    }
    // The board as the player sees it: 0 for a hidden or empty cell.
    Rows Seen() {
        Rows r{};
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) r[j][i] = Tiles()[i][j]->activeSelf() ? Number(i, j) : 0;
        return r;
    }
    bool InputOn() {
        const auto* area = ui().scene().CtrlManager->GetComponent<engine::TouchArea>();
        return global().CanPressUI && area && area->enabled();
    }
    bool Active(const std::string& path) {
        engine::GameObject* o = e.Find(path);
        return o && o->activeInHierarchy();
    }
    std::string SceneName() const { return e.scenes().activeScene(); }
    // Runs until input is back, at most 60 s.
    void Settle() {
        for (int k = 0; k < 3600 && !InputOn(); ++k) e.Step(kFrame);
    }

    engine::Vec2 ScreenAt(float x, float y) {
        return e.mainCamera()->WorldToScreenPoint({x, y, 0.0f});
    }
    engine::Vec2 ScreenOf(int i, int j) {
        const engine::Vec3 c = CommonInitManager::StandardCellCenter(i, j);
        return ScreenAt(c.x, c.y);
    }
    void PressAt(engine::Vec2 screen) {
        e.input().PointerDown(screen);
        e.Step(kFrame);
    }
    void MoveTo(engine::Vec2 screen) {
        e.input().PointerMove(screen);
        e.Step(kFrame);
    }
    void Release() {
        e.input().PointerUp();
        e.Step(kFrame);
    }
    // Press on the first cell, move over the others, release.
    void Trace(const std::vector<std::array<int, 2>>& cells) {
        PressAt(ScreenOf(cells.front()[0], cells.front()[1]));
        for (std::size_t k = 1; k < cells.size(); ++k) MoveTo(ScreenOf(cells[k][0], cells[k][1]));
        Release();
    }

    GlobalManager::Mode mode_;
};

}  // namespace other_mode_test
