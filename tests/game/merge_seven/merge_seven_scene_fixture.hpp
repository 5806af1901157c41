#pragma once
// A fresh engine with the scene "Model7" (and empty stand-ins for the scenes
// it leads to), prepared positions written as board files, forced offers,
// and the finger on the piece in simulated time.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/game_singletons.hpp"
#include "core/global_manager.hpp"
#include "core/saving.hpp"
#include "merge_seven_fixture.hpp"
#include "modes/merge_seven/merge_seven_move.hpp"
#include "modes/merge_seven/merge_seven_scene.hpp"
#include "modes/merge_seven/seven_ctrl_manager.hpp"
#include "modes/merge_seven/seven_init_manager.hpp"
#include "modes/merge_seven/seven_ui_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/store/settings_store.hpp"
#include "tests/game/play_scene_test.hpp"
#include "velkolib/ads/ad_bridge.hpp"
#include "velkolib/ads/inter_timing.hpp"
#include "velkolib/ads/video_ad.hpp"
#include "velkolib/frame/application_monitor.hpp"

namespace merge_seven_test {

using merge_seven::Form;
using merge_seven::Offer;
using merge_seven::Point;
using scene_test::kFrame;
using scene_test::ResetSingletons;
using Rows = std::array<std::array<int, 5>, 5>;

// Board-file text of a board given as rows (top row first).
inline std::string BoardFile(const Rows& rows) {
    std::string json = "{\"Items\":[";
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            const int n = rows[j][i];
            if (i + j > 0) json += ",";
            json += "{\"ChessNumber\":\"" + (n ? std::to_string(n) : std::string()) +
                    "\",\"chessSpriteNum\":" + std::to_string(n < 7 ? n : 0) + "}";
        }
    }
    return json + "]}";
}

class MergeSevenScene : public scene_test::PlaySceneTest {
  protected:
    MergeSevenScene()
        : PlaySceneTest(7, "Model7", merge_seven::BuildModel7Scene,
                        GlobalManager::Mode::MergeSeven) {
        prefs().SetInt("ModeSevenFirst", 1);
    }

    SevenUIManager& ui() { return *SevenUIManager::Instance; }
    SevenCtrlManager& ctrl() { return *SevenCtrlManager::Instance; }
    SevenInitManager& init() { return *SevenInitManager::Instance; }

    bool InputOn() { return global().CanPressUI && ctrl().TouchEnabled(); }
    // Runs until the board takes input again, at most 60 s.
    void Settle() {
        for (int k = 0; k < 3600 && !InputOn(); ++k) e.Step(kFrame);
    }

    // A game in progress on disk.
    void PrepareSavedGame(const Rows& rows, int score = 0) {
        ASSERT_TRUE(Saving::Save("panel7.json", BoardFile(rows)));
        Saving::ForgetBoardCopy("panel7.json");  // a position prepared from outside
        prefs().SetInt("ModeSevenInit", 1);
        prefs().SetInt("ModeSevenScore", score);
        prefs().SetInt("ModeSevenSccior", 2);
        prefs().SetInt("ModeSevenFreash", 2);
    }
    void Enter() {
        e.scenes().LoadScene("Model7");
        Frames(3);
    }
    // Makes offer the waiting piece (the board is waiting for a drop).
    void Deal(merge_seven::Offer offer) {
        ASSERT_TRUE(ctrl().TakesPiece());
        init().ShowOffer(offer);
    }

    Numbers Shown() { return init().BoardNumbers(); }
    int Score() { return prefs().GetInt("ModeSevenScore"); }
    bool Active(const std::string& path) {
        engine::GameObject* o = e.Find(path);
        return o && o->activeInHierarchy();
    }
    std::string LastMoveClip() { return ui().scene().OprationMusicManager->clip; }

    // --- the finger, in world points ---
    engine::Vec2 ScreenOf(Point p) { return e.mainCamera()->WorldToScreenPoint({p.x, p.y, 0.0f}); }
    void Press(Point p) {
        e.input().PointerDown(ScreenOf(p));
        e.Step(kFrame);
    }
    void Drag(Point p) {
        e.input().PointerMove(ScreenOf(p));
        e.Step(kFrame);
    }
    void Release() {
        e.input().PointerUp();
        e.Step(kFrame);
    }
    Point Holder(int index) {
        const engine::Vec3 p = init().NewChessArray[static_cast<std::size_t>(index)]->position();
        return {p.x, p.y};
    }
    // Carries the single tile so that its copy's centre ends at `tile`.
    void DropSingleAt(Point tile) {
        Press(Holder(0));
        Drag({tile.x, tile.y - merge_seven::kFingerDelta});
        Seconds(0.2f);
        Release();
    }
    // Carries the pair so that the copy's centre ends at `copy`.
    void DropPairAt(Point copy) {
        const Point h = Holder(1);
        Press(h);
        Drag({h.x, h.y + 2.0f});
        Drag({copy.x, copy.y - merge_seven::kFingerDelta});
        Seconds(0.4f);
        Release();
    }
    // The driver's place: child 0 of the waiting piece on [i, j].
    void Place(int i, int j) {
        std::string error;
        ASSERT_TRUE(ui().Place(i, j, error)) << error;
    }
    // Where child 0 of the pair holder sits (an index into kRotPos), -1 elsewhere.
    int HolderPlace(int child) {
        const engine::Vec3 p =
            init().NewChessArray[1]->GetChild(static_cast<std::size_t>(child)).localPosition();
        for (int k = 0; k < 4; ++k) {
            if (p.x == merge_seven::kRotPos[static_cast<std::size_t>(k)].x &&
                p.y == merge_seven::kRotPos[static_cast<std::size_t>(k)].y)
                return k;
        }
        return -1;
    }
};

}  // namespace merge_seven_test
