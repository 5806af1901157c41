// The one play-scene builder: a mode's hook is called in its documented
// order and adds only its own objects; the shell's objects come from the
// mode table, and the screen wakes with every reference set.
#include "play_screen/play_scene_builder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_singletons.hpp"
#include "core/mode_table.hpp"
#include "core/play_mode.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/text.hpp"
#include "play_screen/common_ui_manager.hpp"
#include "velkolib/ads/inter_timing.hpp"

namespace {

// A screen that sees whether its references were set before it woke.
class ProbeScreen : public CommonUIManager {
  public:
    void Awake() override {
        CommonUIManager::Awake();
        wokeWithBoard = scene().InitManager != nullptr && scene().ScoreTxt != nullptr;
    }
    bool wokeWithBoard = false;
};

class RecordingHook : public play_screen::PlaySceneHook {
  public:
    std::string ScreenName() const override { return "ProbeUIManager"; }
    void AddTemplates(play_screen::PlayScene& s) override {
        calls.push_back("templates");
        s.engine.CreateObject("ProbeTile", &s.templates);
    }
    void AddBoard(play_screen::PlayScene& s) override {
        calls.push_back("board");
        engine::GameObject& board = s.engine.CreateObject("ProbeBoard");
        board.SetActive(false);
        s.refs.InitManager = &board;
    }
    CommonUIManager& AddScreen(engine::GameObject& object) override {
        calls.push_back("screen");
        screen = &object.AddComponent<ProbeScreen>();
        return *screen;
    }
    void AddStatus(play_screen::PlayScene& s) override {
        calls.push_back("status");
        canvasSeen = s.canvas != nullptr;
    }
    void AddPanels(play_screen::PlayScene&) override { calls.push_back("panels"); }
    void Finish(play_screen::PlayScene& s) override {
        calls.push_back("finish");
        s.refs.ClipArray = {"Audio/probe"};
    }
    std::vector<std::string> calls;
    ProbeScreen* screen = nullptr;
    bool canvasSeen = false;
};

// The full path of an object, "Canvas/ScoreTxt".
std::string PathOf(const engine::GameObject& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
}

class PlaySceneBuilder : public ::testing::Test {
  protected:
    PlaySceneBuilder() {
        GameSingletons::Reset();
        VelkoLib::InterTiming::ResetClassState();
    }
    ~PlaySceneBuilder() override {
        GameSingletons::Reset();
        VelkoLib::InterTiming::ResetClassState();
    }
    // Whether an object (active or not) has this full path.
    bool Has(const std::string& path) const {
        bool found = false;
        e.ForEachObject([&](engine::GameObject& o) { found = found || PathOf(o) == path; }, true);
        return found;
    }
    engine::Engine e;
};

TEST_F(PlaySceneBuilder, AHookAddsOnlyItsOwnObjectsToTheWholeShell) {
    const mode_table::ModeEntry& mode = *mode_table::FindMode(GlobalManager::Mode::MatchTwo);
    RecordingHook hook;
    play_screen::BuildPlayScene(e, mode, hook);
    EXPECT_EQ(hook.calls, (std::vector<std::string>{"templates", "board", "screen", "status",
                                                    "panels", "finish"}));
    EXPECT_TRUE(hook.canvasSeen);
    ASSERT_NE(hook.screen, nullptr);
    EXPECT_TRUE(hook.screen->wokeWithBoard);
    EXPECT_EQ(ActivePlayMode(), hook.screen);
    EXPECT_EQ(hook.screen->scene().ClipArray, std::vector<std::string>{"Audio/probe"});
    // The shell's objects, named as the game looks them up.
    for (const char* path :
         {"Main Camera", "Templates/ProbeTile", "Templates/PopTips", "MusicManager",
          "CrazyParticle", "ScciorCamera", "Canvas/ScoreTxt", "Canvas/ProgressRoot",
          "Canvas/PressScciorBtn", "Canvas/Restart_panel", "Canvas/Teach_Panel",
          "Canvas/Tool_panel", "Canvas/Free_panel", "Canvas/Crazy_panel", "ProbeUIManager"}) {
        EXPECT_TRUE(Has(path)) << path;
    }
    // The title comes from the mode table.
    engine::GameObject* title = e.Find("Canvas/ModeEn");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "Match Two");
    EXPECT_EQ(e.Find("Canvas/ModeCh")->GetComponent<engine::Text>()->text, "配二");
}

}  // namespace
