#pragma once
// A fresh engine with the scene "Model1" (and empty stand-ins for the scenes
// it leads to), prepared positions written as board files, and taps on cells
// in simulated time.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/saving.hpp"
#include "modes/plus_one/one_ctrl_manager.hpp"
#include "modes/plus_one/one_init_manager.hpp"
#include "modes/plus_one/one_ui_manager.hpp"
#include "modes/plus_one/plus_one_scene.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "presentation/crazy_time_manager.hpp"
#include "tests/game/play_scene_test.hpp"

namespace plus_one_test {

using scene_test::kFrame;
using scene_test::ResetSingletons;

// Numbers as seen on screen: rows top to bottom, columns left to right.
using Rows = std::array<std::array<int, 5>, 5>;

// A board on which no tap can merge: 1s and 5s in a checkerboard.
inline Rows Checker() {
    Rows r{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) r[j][i] = (i + j) % 2 == 0 ? 1 : 5;
    return r;
}

class PlusOneScene : public scene_test::PlaySceneTest {
  protected:
    PlusOneScene()
        : PlaySceneTest(7, "Model1", plus_one::BuildModel1Scene, GlobalManager::Mode::PlusOne) {}

    OneUI::OneUIManager& ui() { return *OneUI::OneUIManager::Instance; }
    OneCtrlManager& ctrl() { return *OneCtrlManager::Instance; }
    OneInitManager& init() { return *OneInitManager::Instance; }

    // Runs until the board has come to rest (cascades may chain), at most 60 s.
    void Settle() {
        for (int k = 0; k < 3600 && !(GlobalManager::Instance().CanPressUI &&
                                      OneCtrlManager::Instance->TouchEnabled());
             ++k) {
            e.Step(kFrame);
        }
    }

    // Writes a running game to disk: the board file and the stored keys
    // that say a game is on (teaching panel seen, board saved).
    void PrepareSavedGame(const Rows& rows, int health = 5, int score = 0) {
        std::string json = "{\"Items\":[";
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                const int n = rows[j][i];
                if (i + j > 0) json += ",";
                json += "{\"ChessNumber\":\"" + std::to_string(n) +
                        "\",\"chessSpriteNum\":" + std::to_string(n % 10) + "}";
            }
        }
        json += "]}";
        ASSERT_TRUE(Saving::Save("panel1.json", json));
        Saving::ForgetBoardCopy("panel1.json");  // a position prepared from outside
        prefs().SetInt("SaveModel1Panel", 1);
        prefs().SetInt("FirstEnterModel1", 1);
        prefs().SetInt("Model1Health", health);
        prefs().SetInt("Model1Score", score);
        prefs().SetInt("Model1PutoffCount", 2);
        prefs().SetInt("Model1FreashCount", 2);
    }

    void Enter() {
        e.scenes().LoadScene("Model1");
        Frames(2);
    }

    int Number(int i, int j) {
        const Chess* c = ChessOf(init().ChessArray[i][j]);
        return c ? c->RealNum : -1;
    }
    bool Shown(int i, int j) { return init().ChessArray[i][j]->activeSelf(); }
    engine::GameObject* Find(const std::string& path) { return e.Find(path); }
    bool Active(const std::string& path) {
        engine::GameObject* o = e.Find(path);
        return o && o->activeInHierarchy();
    }
    std::string SceneName() const { return e.scenes().activeScene(); }

    engine::Vec2 ScreenOf(int i, int j) {
        const engine::Vec3 c = CommonInitManager::StandardCellCenter(i, j);
        return e.mainCamera()->WorldToScreenPoint(c);
    }
    void Press(int i, int j) {
        e.input().PointerDown(ScreenOf(i, j));
        e.Step(kFrame);
    }
    void Release() {
        e.input().PointerUp();
        e.Step(kFrame);
    }
    void Tap(int i, int j) {
        Press(i, j);
        Release();
    }
};

}  // namespace plus_one_test
