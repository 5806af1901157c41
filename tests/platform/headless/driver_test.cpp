// The headless driver against a small test scene: every command family, the
// dump's fields, settle, and the error contract (line number, status 2).
#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/headless/driver.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace {

using namespace engine;

// Counts presses on a board-like area and slides a marker when pressed.
struct Pad : Component {
    int downs = 0, ups = 0, drags = 0;
    Text* label = nullptr;
    void OnTouchDown() override {
        ++downs;
        MoveXTo(gameObject().GetChild(0), 3.0f, 0.5f);
        Invoke("Note", 0.25f, [this] { label->text = "pressed " + std::to_string(downs); });
    }
    void OnTouchDrag() override { ++drags; }
    void OnTouchUp() override { ++ups; }
};

void BuildTestScene(Engine& e) {
    GameObject& cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    GameObject& pad = e.CreateObject("Pad");
    pad.AddComponent<TouchArea>(Vec2{4, 4});
    e.CreateObject("Marker", &pad);
    auto& logic = pad.AddComponent<Pad>();

    GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& label = e.CreateObject("Label", &canvas);
    label.SetLocalPosition({0, 400, 0});
    logic.label = &label.AddComponent<Text>("idle", 40);
    GameObject& panel = e.CreateObject("Restart_panel", &canvas);
    panel.SetActive(false);
    GameObject& button = e.CreateObject("ShowPanel", &canvas);
    button.SetLocalPosition({0, -500, 0});
    button.AddComponent<Image>("", Vec2{200, 80});
    GameObject* panelPtr = &panel;
    button.AddComponent<Button>().AddListener([panelPtr] { panelPtr->SetActive(true); });
}

class DriverFixture : public ::testing::Test {
protected:
    DriverFixture() {
        e.scenes().Register("Test", BuildTestScene);
        hooks.setMode = [this](const std::string& name) {
            if (name != "PlusOne" && name != "MatchTwo") return false;
            mode = name;
            return true;
        };
        hooks.cellCenter = [](int i, int j) -> std::optional<Vec2> {
            if (i < 0 || i > 4 || j < 0 || j > 4) return std::nullopt;
            return Vec2{-4.2f + 2.1f * i, 2.2f - 2.1f * j};
        };
        hooks.dumpGame = [this](nlohmann::json& j) { j["mode"] = mode; };
    }
    int Run(const std::string& script) {
        Driver d(e, hooks, out, err);
        std::istringstream in(script);
        return d.Run(in);
    }
    nlohmann::json LastJson() const {
        std::istringstream lines(out.str());
        std::string line, last;
        while (std::getline(lines, line)) {
            if (!line.empty()) last = line;
        }
        return nlohmann::json::parse(last);
    }
    Engine e;
    DriverHooks hooks;
    std::string mode = "None";
    std::ostringstream out, err;
};

TEST_F(DriverFixture, DumpCarriesTheDocumentedFields) {
    ASSERT_EQ(Run("scene Test\nmode PlusOne\ndump\n"), 0) << err.str();
    const auto j = LastJson();
    for (const char* field : {"scene", "mode", "board", "canPressUI", "selectTool", "crazyTimeTime",
                              "texts", "active"}) {
        EXPECT_TRUE(j.contains(field)) << field;
    }
    EXPECT_EQ(j["scene"], "Test");
    EXPECT_EQ(j["mode"], "PlusOne");
    EXPECT_EQ(j["texts"]["Label"], "idle");
    const auto& active = j["active"];
    EXPECT_NE(std::find(active.begin(), active.end(), "Canvas/ShowPanel"), active.end());
    EXPECT_EQ(std::find(active.begin(), active.end(), "Canvas/Restart_panel"), active.end());
}

TEST_F(DriverFixture, TapSettleAndClickDriveTheScene) {
    ASSERT_EQ(Run("scene Test\n"
                  "tap 0 0   # on the pad\n"
                  "settle\n"
                  "click ShowPanel\n"
                  "dump\n"),
              0)
        << err.str();
    auto* pad = e.FindObjectOfType<Pad>();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->downs, 1);
    EXPECT_EQ(pad->ups, 1);
    // settle waited for the tween and the delayed call
    EXPECT_FLOAT_EQ(pad->gameObject().GetChild(0).position().x, 3.0f);
    const auto j = LastJson();
    EXPECT_EQ(j["texts"]["Label"], "pressed 1");
    const auto& active = j["active"];
    EXPECT_NE(std::find(active.begin(), active.end(), "Canvas/Restart_panel"), active.end());
}

// Writes its label only when it starts, as the game's screens fill their texts.
struct StartLabel : Component {
    void Start() override { gameObject().GetComponent<Text>()->text = "started"; }
};

TEST_F(DriverFixture, SettleWaitsForTheStartsOfAJustOpenedScene) {
    e.scenes().Register("Late", [](Engine& engine) {
        GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& label = engine.CreateObject("Label", &canvas);
        label.AddComponent<Text>("built", 40);
        label.AddComponent<StartLabel>();
    });
    ASSERT_EQ(Run("scene Late\nsettle\ndump\n"), 0) << err.str();
    EXPECT_EQ(LastJson()["texts"]["Label"], "started");
}

TEST_F(DriverFixture, DragPressMoveReleaseAndCell) {
    ASSERT_EQ(Run("scene Test\ndrag 0 0 5 5 0.1\npress 1 1\nmove 1.5 1\nrelease\ncell 2 1\n"), 0)
        << err.str();
    auto* pad = e.FindObjectOfType<Pad>();
    EXPECT_EQ(pad->downs, 3);  // the cell [2, 1] is (0, 0.1): on the pad
    EXPECT_EQ(pad->ups, 3);
    EXPECT_GE(pad->drags, 6);
}

TEST_F(DriverFixture, PrefsRoundTripWithTypes) {
    ASSERT_EQ(Run("pref set Model1Score 120\npref set Ratio 0.5\npref set Name \"two words\"\n"
                  "pref get Model1Score\npref get Ratio\npref get Name\npref del Name\npref get Name\n"),
              0)
        << err.str();
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> got;
    for (std::string line; std::getline(lines, line);) got.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], (nlohmann::json{{"pref", "Model1Score"}, {"value", 120}}));
    EXPECT_EQ(got[1]["value"], 0.5);
    EXPECT_EQ(got[2]["value"], "two words");
    EXPECT_TRUE(got[3]["value"].is_null());
}

TEST_F(DriverFixture, WaitAdvancesSimulatedTime) {
    ASSERT_EQ(Run("wait 2.5\n"), 0);
    EXPECT_NEAR(e.time().time, 2.5, 1e-3);
}

TEST_F(DriverFixture, BackgroundStopsFramesUntilForeground) {
    ASSERT_EQ(Run("scene Test\nbackground\nwait 1\n"), 0);
    EXPECT_TRUE(e.applicationPaused());
    ASSERT_EQ(Run("foreground\n"), 0);
    EXPECT_FALSE(e.applicationPaused());
}

struct BadLine {
    const char* script;
    int line;
    const char* reason;
};
void PrintTo(const BadLine& c, std::ostream* os) { *os << "line " << c.line << ": " << c.reason; }

class DriverErrors : public DriverFixture, public ::testing::WithParamInterface<BadLine> {};

TEST_P(DriverErrors, ReportLineAndExitTwo) {
    const BadLine& c = GetParam();
    EXPECT_EQ(Run(c.script), 2);
    EXPECT_NE(err.str().find("line " + std::to_string(c.line) + ":"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverErrors,
    ::testing::Values(BadLine{"fly 1 2\n", 1, "unknown command"},
                      BadLine{"# fine\nwait x\n", 2, "not a number"},
                      BadLine{"scene Test\nscene Nowhere\n", 2, "unknown scene"},
                      BadLine{"mode Chess\n", 1, "unknown mode"},
                      BadLine{"scene Test\nclick NoSuchButton\n", 2, "no active button"},
                      BadLine{"scene Test\nclick Restart_panel\n", 2, "no active button"},
                      BadLine{"release\n", 1, "without press"},
                      BadLine{"scene Test\ncell 5 0\n", 2, "no board cell"},
                      BadLine{"tap 1\n", 1, "argument"},
                      BadLine{"key f9\n", 1, "unknown key"},
                      BadLine{"pref set K 1x\n", 1, "not a value"},
                      BadLine{"place 0 0\n", 1, "no piece"}),
    // Named after the expected reason, so a failure says which case broke.
    [](const ::testing::TestParamInfo<BadLine>& info) {
        std::string name = std::to_string(info.index) + "_";
        for (char ch : std::string_view(info.param.reason)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(DriverWords, QuotesAndComments) {
    auto w = SplitCommand("pref set  Key \"a # b\"  # trailing");
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[3].text, "a # b");
    EXPECT_TRUE(w[3].quoted);
    EXPECT_FALSE(w[2].quoted);
    EXPECT_TRUE(SplitCommand("   # only a comment").empty());
}

}  // namespace
