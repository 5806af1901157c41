#pragma once
// A fresh engine with the scene "Model3" (and empty stand-ins for the scenes
// it leads to), prepared games written as board files, and swipes by key and
// by touch in simulated time.
#include <gtest/gtest.h>

#include <string>

#include "add_three_fixture.hpp"
#include "core/chess.hpp"
#include "core/game_singletons.hpp"
#include "core/global_manager.hpp"
#include "core/saving.hpp"
#include "modes/add_three/add_three_scene.hpp"
#include "modes/add_three/three_ctrl_manager.hpp"
#include "modes/add_three/three_init_manager.hpp"
#include "modes/add_three/three_ui_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/store/settings_store.hpp"
#include "tests/game/play_scene_test.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/frame/application_monitor.hpp"

namespace add_three_test {

using scene_test::kFrame;
using scene_test::ResetSingletons;

// The board file of a board ([column][row], 0 = empty cell).
inline std::string BoardFile(const Numbers& board) {
    std::string json = "{\"Items\":[";
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            const int n = board[i][j];
            if (i + j > 0) json += ",";
            const int picture = add_three::LookOf(n).spriteNumber;
            json += "{\"ChessNumber\":\"" + (n == 0 ? std::string() : std::to_string(n)) +
                    "\",\"chessSpriteNum\":" + std::to_string(picture) + "}";
        }
    }
    return json + "]}";
}

class AddThreeScene : public scene_test::PlaySceneTest {
  protected:
    AddThreeScene()
        : PlaySceneTest(7, "Model3", add_three::BuildModel3Scene, GlobalManager::Mode::AddThree) {}

    ThreeUIManager& ui() { return *ThreeUIManager::Instance; }
    ThreeCtrlManager& ctrl() { return *ThreeCtrlManager::Instance; }
    ThreeInitManager& init() { return *ThreeInitManager::Instance; }

    // Until the board takes input again, at most 10 s.
    void Settle() {
        for (int k = 0; k < 600 && !Idle(); ++k) e.Step(kFrame);
    }
    bool Idle() {
        return ThreeCtrlManager::Instance && global().CanPressUI && ctrl().TouchEnabled() &&
               !ctrl().Busy();
    }

    // A running game on disk: the board file and the keys that say a game is on.
    void PrepareSavedGame(const Numbers& board, int score = 0) {
        ASSERT_TRUE(Saving::Save("panel3.json", BoardFile(board)));
        Saving::ForgetBoardCopy("panel3.json");  // a position prepared from outside
        prefs().SetInt("SaveModel3Panel", 1);
        prefs().SetInt("FirstEnterModel3", 1);
        prefs().SetInt("Model3Score", score);
        prefs().SetInt("Model3PutoffCount", 2);
        prefs().SetInt("Model3FreashCount", 2);
    }
    // Opens the scene and waits until the board takes input.
    void Enter() {
        e.scenes().LoadScene("Model3");
        Frames(2);
        Settle();
    }
    // Opens a prepared game with next announced.
    void Play(const Numbers& board, int next = 3, int score = 0) {
        PrepareSavedGame(board, score);
        Enter();
        ui().ShowNextValue(next);
    }

    Numbers Board() { return init().Numbers(); }
    engine::GameObject* Cell(int i, int j) { return init().ChessArray[i][j]; }

    // One key press (down this frame, up the next).
    void PressKey(engine::Key k) {
        e.input().KeyDown(k);
        e.Step(kFrame);
        e.input().KeyUp(k);
        e.Step(kFrame);
    }
    engine::Vec2 ScreenOf(engine::Vec3 world) { return e.mainCamera()->WorldToScreenPoint(world); }
    // A drag of (dx, dy) screen pixels from the board's centre, in four moves.
    void Drag(float dx, float dy) {
        const engine::Vec2 from = ScreenOf(CommonInitManager::StandardCellCenter(2, 2));
        e.input().PointerDown(from);
        e.Step(kFrame);
        for (int k = 1; k <= 4; ++k) {
            e.input().PointerMove({from.x + dx * k / 4.0f, from.y + dy * k / 4.0f});
            e.Step(kFrame);
        }
        e.input().PointerUp();
        e.Step(kFrame);
    }
    void TapCell(int i, int j) {
        e.input().PointerDown(ScreenOf(CommonInitManager::StandardCellCenter(i, j)));
        e.Step(kFrame);
        e.input().PointerUp();
        e.Step(kFrame);
    }
    bool Active(const std::string& path) {
        engine::GameObject* o = e.Find(path);
        return o && o->activeInHierarchy();
    }
    std::string SceneName() const { return e.scenes().activeScene(); }
};

}  // namespace add_three_test
