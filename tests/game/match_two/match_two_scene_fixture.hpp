#pragma once
// A fresh engine with the scene "Model2" (and empty stand-ins for the scenes
// it leads to), prepared positions written as board files, and gestures on
// cells in simulated time.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/chess.hpp"
#include "core/common_init_manager.hpp"
#include "core/global_manager.hpp"
#include "core/saving.hpp"
#include "match_two_fixture.hpp"
#include "modes/match_two/match_two_scene.hpp"
#include "modes/match_two/two_ctrl_manager.hpp"
#include "modes/match_two/two_init_manager.hpp"
#include "modes/match_two/two_ui_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "presentation/crazy_time_manager.hpp"
#include "tests/game/play_scene_test.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/frame/application_monitor.hpp"

namespace match_two_test {

using scene_test::kFrame;
using scene_test::ResetSingletons;

class MatchTwoScene : public scene_test::PlaySceneTest {
  protected:
    explicit MatchTwoScene(std::uint64_t seed = 7)
        : PlaySceneTest(seed, "Model2", match_two::BuildModel2Scene,
                        GlobalManager::Mode::MatchTwo) {}

    match_two::TwoUIManager& ui() { return *match_two::TwoUIManager::Instance; }
    match_two::TwoCtrlManager& ctrl() { return *match_two::TwoCtrlManager::Instance; }
    match_two::TwoInitManager& init() { return *match_two::TwoInitManager::Instance; }

    bool InputOn() { return global().CanPressUI && ctrl().TouchEnabled(); }

    // Writes a running game to disk: the board file and the stored keys
    // that say a game is on (teaching panel seen, board saved).
    void PrepareSavedGame(const Numbers& board, int score = 0) {
        std::string json = "{\"Items\":[";
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                const int n = board[i][j];
                if (i + j > 0) json += ",";
                json += "{\"ChessNumber\":\"" + std::to_string(n) +
                        "\",\"chessSpriteNum\":" + std::to_string(match_two::SpriteNumberOf(n)) +
                        "}";
            }
        }
        json += "]}";
        ASSERT_TRUE(Saving::Save("panel2.json", json));
        Saving::ForgetBoardCopy("panel2.json");  // a position prepared from outside
        prefs().SetInt("SaveModel2Panel", 1);
        prefs().SetInt("FirstEnterModel2", 1);
        prefs().SetInt("Model2Score", score);
        prefs().SetInt("Model2PutoffCount", 2);
        prefs().SetInt("Model2FreashCount", 2);
    }

    // The board as "panel2.json" holds it (all 0 when it cannot be read).
    Numbers SavedBoard() {
        std::vector<ChessSave> cells;
        std::string error;
        Numbers b{};
        if (!Saving::ParseBoard(Saving::Load("panel2.json"), cells, error)) {
            ADD_FAILURE() << error;
            return b;
        }
        for (int k = 0; k < 25; ++k) {
            b[k / 5][k % 5] = std::stoi(cells[static_cast<std::size_t>(k)].ChessNumber);
        }
        return b;
    }

    void Enter() {
        e.scenes().LoadScene("Model2");
        Frames(2);
    }

    Numbers Board() { return init().BoardNumbers(); }
    engine::GameObject& TileAt(Cell c) { return *init().ChessArray[c.i][c.j]; }
    bool Highlighted(Cell c) {
        const engine::SpriteRenderer* picture = PictureOf(&TileAt(c));
        return picture && picture->sprite == match_two::TwoCtrlManager::FirstClickSpritePath;
    }
    float Scale(Cell c) { return TileAt(c).localScale().x; }
    // The announced next number as the screen shows it.
    std::string Announced() { return ui().twoScene().NextNumberTxt->text; }
    void Announce(int n) { ui().twoScene().NextNumberTxt->text = std::to_string(n); }

    engine::Vec2 ScreenOf(engine::Vec3 world) { return e.mainCamera()->WorldToScreenPoint(world); }
    engine::Vec2 ScreenOf(Cell c) {
        return ScreenOf(CommonInitManager::StandardCellCenter(c.i, c.j));
    }
    void Press(Cell c) {
        e.input().PointerDown(ScreenOf(c));
        e.Step(kFrame);
    }
    void PressAt(engine::Vec3 world) {
        e.input().PointerDown(ScreenOf(world));
        e.Step(kFrame);
    }
    void MoveTo(Cell c) {
        e.input().PointerMove(ScreenOf(c));
        e.Step(kFrame);
    }
    void Release() {
        e.input().PointerUp();
        e.Step(kFrame);
    }
    // Press, pass over every cell of the path, release.
    void Gesture(Cell pressed, const std::vector<Cell>& path) {
        Press(pressed);
        for (Cell c : path) MoveTo(c);
        Release();
    }
};

}  // namespace match_two_test
